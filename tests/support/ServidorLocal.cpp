/*
 * Shared machinery of the local FTP servers: a temporary work folder with a served root, a spawned
 * server process whose output goes to a log, and polling until its port accepts connections.
 * Derived constructors call Lanzar and then EsperarPuerto. puerto_ is set only when a connection
 * succeeds, so Activo turns true only after that. Fallar records the reason, stops the process and
 * clears the port; the destructor also runs Detener. Vivo and Detener share pid_ and reset it to
 * -1 once the child is reaped.
 */
#include "support/ServidorLocal.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace teso::prueba {
namespace {

/// A socket closed with the object.
class Enchufe {
public:
    // fd_ is -1 when socket fails; the destructor then closes nothing, and connect or bind on it
    // fail.
    Enchufe() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {}
    ~Enchufe() {
        if (fd_ >= 0) close(fd_);
    }
    Enchufe(const Enchufe&) = delete;
    Enchufe& operator=(const Enchufe&) = delete;
    [[nodiscard]] int Fd() const { return fd_; }

private:
    int fd_;
};

// Port 0 lets bind choose any free port. htons stores the port in network byte order, e.g. 2121 is
// 0x0849 with 0x08 first.
sockaddr_in Local(int puerto) {
    sockaddr_in direccion{};
    direccion.sin_family = AF_INET;
    direccion.sin_port = htons(static_cast<std::uint16_t>(puerto));
    direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return direccion;
}

}  // namespace

ServidorLocal::ServidorLocal(std::string usuario, std::string clave)
    : raiz_(carpeta_.Sub("raiz")), usuario_(std::move(usuario)), clave_(std::move(clave)) {
    CrearCarpetas();
}

ServidorLocal::~ServidorLocal() { Detener(); }

void ServidorLocal::Reponer() const {
    std::error_code ec;
    // Removes only the two top institute folders (TESOTRF holds VERSION); ec makes a missing
    // folder harmless.
    std::filesystem::remove_all(raiz_ / "TESOTRF", ec);
    std::filesystem::remove_all(raiz_ / "BK-TESOTRF-PROC", ec);
    CrearCarpetas();
    // Puts an empty file with this name into the version folder.
    PonerArchivo("/TESOTRF/VERSION", "TESO DDJJ v 141.REF");
}

void ServidorLocal::CrearCarpetas() const {
    std::error_code ec;
    // Creating TESOTRF/VERSION also creates TESOTRF. Without ec, a failure here throws.
    for (const char* carpeta : {"TESOTRF/VERSION", "BK-TESOTRF-PROC"})
        std::filesystem::create_directories(raiz_ / carpeta);
    // A server that drops its privileges writes as another user.
    for (const char* carpeta : {"TESOTRF", "TESOTRF/VERSION", "BK-TESOTRF-PROC"})
        std::filesystem::permissions(raiz_ / carpeta, std::filesystem::perms::all, ec);
}

bool ServidorLocal::Lanzar(const std::vector<std::string>& argumentos, const std::vector<std::string>& entornoExtra) {
    std::vector<std::string> entorno;
    for (char** e = environ; *e != nullptr; ++e) entorno.emplace_back(*e);
    entorno.insert(entorno.end(), entornoExtra.begin(), entornoExtra.end());
    // argumentos is const, so it is copied to give argv writable buffers that live until the spawn
    // returns; the environment strings are likewise copied for envp.
    std::vector<std::string> copia = argumentos;
    std::vector<char*> argv;
    for (auto& a : copia) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : entorno) envp.push_back(e.data());
    envp.push_back(nullptr);

    const auto registro = Trabajo() / "servidor.log";
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 1, registro.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Standard error duplicates the log's descriptor, so both streams land in servidor.log, which
    // Registro reads into failure messages.
    posix_spawn_file_actions_adddup2(&acciones, 1, 2);
    // posix_spawnp writes the child's id straight into pid_.
    const int resultado = posix_spawnp(&pid_, argv[0], &acciones, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&acciones);
    if (resultado != 0) {
        pid_ = -1;
        Fallar("no se pudo iniciar " + argumentos[0]);
        return false;
    }
    return true;
}

bool ServidorLocal::EsperarPuerto(int puerto) {
    // 1500 tries with 20 ms pauses bound the wait to about 30 seconds. Each attempt uses a fresh
    // socket, closed at the end of the iteration.
    for (int intento = 0; intento < 1500; ++intento) {
        const Enchufe enchufe;
        const sockaddr_in direccion = Local(puerto);
        if (connect(enchufe.Fd(), reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion) == 0) {
            puerto_ = puerto;
            return true;
        }
        // A process that ended or was never started stops the wait early.
        if (!Vivo()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Fallar("el servidor FTP no arrancó: " + Registro());
    return false;
}

int ServidorLocal::PuertoLibre() {
    const Enchufe enchufe;
    sockaddr_in direccion = Local(0);
    // The kernel picks a port for port 0, and getsockname reads back the chosen number. 0 is
    // returned when no port could be had.
    if (bind(enchufe.Fd(), reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion) != 0) return 0;
    socklen_t largo = sizeof direccion;
    if (getsockname(enchufe.Fd(), reinterpret_cast<sockaddr*>(&direccion), &largo) != 0) return 0;
    return ntohs(direccion.sin_port);
}

std::string ServidorLocal::Registro() const { return LeerArchivo(Trabajo() / "servidor.log"); }

// The process is stopped before puerto_ is cleared, and error_ keeps the reason for Error().
void ServidorLocal::Fallar(std::string error) {
    error_ = std::move(error);
    Detener();
    puerto_ = 0;
}

bool ServidorLocal::Vivo() {
    if (pid_ <= 0) return false;
    int estado = 0;
    // waitpid returns 0 while the child runs. Any other result, including an error, clears pid_ so
    // Detener will not signal it.
    if (waitpid(pid_, &estado, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
}

void ServidorLocal::Detener() {
    if (pid_ > 0) {
        // SIGTERM, then a blocking wait that reaps the child; its status is discarded.
        kill(pid_, SIGTERM);
        int estado = 0;
        waitpid(pid_, &estado, 0);
        pid_ = -1;
    }
}

std::filesystem::path ServidorLocal::Carpeta(const std::string& carpetaServidor) const {
    // relative_path drops the leading slash, so "/TESOTRF/VERSION" maps to raiz_/TESOTRF/VERSION
    // instead of an absolute path replacing raiz_.
    return raiz_ / std::filesystem::path(carpetaServidor).relative_path();
}

void ServidorLocal::PonerArchivo(const std::string& carpetaServidor, const std::string& nombre,
                                 const std::string& bytes) const {
    EscribirArchivo(Carpeta(carpetaServidor) / nombre, bytes);
}

void ServidorLocal::EscribirIni(const std::filesystem::path& programa, const std::string& tls,
                                const std::string& extra) const {
    // Lines end in CR LF. puerto_ is 0 when the server is not active, so the file then names port
    // 0. extra is appended as is and must carry its own line endings.
    EscribirArchivo(programa / "TESO.INI", "[FTP]\r\nServidor=127.0.0.1\r\nPuerto=" + std::to_string(puerto_) +
                                               "\r\nUsuario=" + usuario_ + "\r\nClave=" + clave_ + "\r\nTLS=" + tls +
                                               "\r\n" + extra);
}

}  // namespace teso::prueba

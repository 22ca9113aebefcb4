#include "support/ServidorFtp.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <thread>

extern char** environ;

namespace teso::prueba {

namespace {

/// Debian's interpreter, which has pyftpdlib; another python3 on the PATH may not.
std::string Interprete() {
    std::error_code ec;
    return std::filesystem::exists("/usr/bin/python3", ec) ? "/usr/bin/python3" : "python3";
}

}  // namespace

ServidorFtp::ServidorFtp() : ServidorFtp(Opciones{}) {}

ServidorFtp::ServidorFtp(Opciones opciones) : raiz_(carpeta_.Sub("raiz")), opciones_(std::move(opciones)) {
    for (const char* carpeta : {"TESOTRF/VERSION", "BK-TESOTRF-PROC"})
        std::filesystem::create_directories(raiz_ / carpeta);
    const auto archivoPuerto = carpeta_.Ruta() / "puerto";
    std::vector<std::string> argumentos{Interprete(), std::string(TESO_TESTS_DIR) + "/support/servidor_ftp.py",
                                        "--raiz",     raiz_.string(),
                                        "--usuario",  opciones_.usuario,
                                        "--puerto",   archivoPuerto.string()};
    if (opciones_.cortarSubida > 0) {
        argumentos.push_back("--cortar-subida");
        argumentos.push_back(std::to_string(opciones_.cortarSubida));
    }
    int numero = 0;
    for (const auto& [carpeta, bytes] : opciones_.mlsdFalso) {
        const auto archivo = carpeta_.Ruta() / ("mlsd" + std::to_string(++numero));
        EscribirArchivo(archivo, bytes);
        argumentos.push_back("--mlsd");
        argumentos.push_back(carpeta + "=" + archivo.string());
    }
    for (const auto& [carpeta, bytes] : opciones_.mlsdEnorme) {
        argumentos.push_back("--mlsd-enorme");
        argumentos.push_back(carpeta + "=" + std::to_string(bytes));
    }

    // The password travels in the environment, not on a command line others can read.
    std::vector<std::string> entorno;
    for (char** e = environ; *e != nullptr; ++e) entorno.emplace_back(*e);
    entorno.push_back("SERVIDOR_FTP_CLAVE=" + opciones_.clave);
    std::vector<char*> argv;
    for (auto& a : argumentos) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : entorno) envp.push_back(e.data());
    envp.push_back(nullptr);

    const auto registro = carpeta_.Ruta() / "servidor.log";
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 1, registro.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&acciones, 1, 2);
    const int resultado = posix_spawnp(&pid_, argv[0], &acciones, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&acciones);
    if (resultado != 0) {
        pid_ = -1;
        error_ = "no se pudo iniciar " + argumentos[0];
        return;
    }
    // Start-up of the interpreter: wait until the port is written or the process ends.
    for (int intento = 0; intento < 1500; ++intento) {
        const std::string puerto = LeerArchivo(archivoPuerto);
        if (!puerto.empty()) {
            puerto_ = std::stoi(puerto);
            return;
        }
        if (!Vivo()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error_ = "el servidor FTP no arrancó: " + LeerArchivo(registro);
    Detener();
}

ServidorFtp::~ServidorFtp() { Detener(); }

bool ServidorFtp::Vivo() {
    if (pid_ <= 0) return false;
    int estado = 0;
    if (waitpid(pid_, &estado, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
}

void ServidorFtp::Detener() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int estado = 0;
        waitpid(pid_, &estado, 0);
        pid_ = -1;
    }
}

std::filesystem::path ServidorFtp::Carpeta(const std::string& carpetaServidor) const {
    return raiz_ / std::filesystem::path(carpetaServidor).relative_path();
}

void ServidorFtp::PonerArchivo(const std::string& carpetaServidor, const std::string& nombre,
                               const std::string& bytes) const {
    EscribirArchivo(Carpeta(carpetaServidor) / nombre, bytes);
}

void ServidorFtp::EscribirIni(const std::filesystem::path& programa) const {
    EscribirArchivo(programa / "TESO.INI", "[FTP]\r\nServidor=127.0.0.1\r\nPuerto=" + std::to_string(puerto_) +
                                               "\r\nUsuario=" + opciones_.usuario + "\r\nClave=" + opciones_.clave +
                                               "\r\nTLS=no\r\n");
}

}  // namespace teso::prueba

/*
 * Runs the build's tesodj as a child process and tracks it until it is reaped. The constructor
 * picks output and error file names from a process-wide counter, builds the argument list and
 * hands it to LanzarProceso. Vivo, Esperar and Matar share pid_, terminado_ and estado_, so the
 * child is reaped once and later calls reuse the saved status. The destructor kills a child that
 * is still running.
 */
#include "support/ProcesoTesodj.h"

#include "support/CarpetaTemporal.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

extern char** environ;

namespace teso::prueba {

namespace {
// Shared by every ProcesoTesodj in the test binary; atomic increments give each object its own
// number, so objects sharing a temporal folder get distinct file names.
std::atomic<int> contador{0};
}

pid_t LanzarProceso(std::vector<std::string> argumentos, const std::filesystem::path& salida,
                    const std::filesystem::path& errores) {
    // argv points into the strings of argumentos, which is taken by value, so those buffers live
    // until posix_spawnp returns.
    std::vector<char*> argv;
    for (auto& a : argumentos) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // With equal paths, standard error becomes a copy of descriptor 1 instead of a second
    // truncating open, so both streams share one file offset rather than overwriting each other.
    if (errores == salida)
        posix_spawn_file_actions_adddup2(&acciones, 1, 2);
    else
        posix_spawn_file_actions_addopen(&acciones, 2, errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    // posix_spawnp searches PATH when argv[0] has no slash; the child inherits this process's
    // environment.
    const int resultado = posix_spawnp(&pid, argv[0], &acciones, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    return resultado == 0 ? pid : -1;
}

ProcesoTesodj::ProcesoTesodj(const std::vector<std::string>& argumentos, const std::filesystem::path& programa,
                             const std::filesystem::path& temporal) {
    // Pre-increment: the first object gets 1, giving salida1.txt and errores1.txt.
    const int numero = ++contador;
    salida_ = temporal / ("salida" + std::to_string(numero) + ".txt");
    errores_ = temporal / ("errores" + std::to_string(numero) + ".txt");
    std::vector<std::string> todos{std::string(TESO_PROGRAMA_DIR) + "/tesodj"};
    todos.insert(todos.end(), argumentos.begin(), argumentos.end());
    todos.emplace_back("--programa");
    todos.push_back(programa.string());
    pid_ = LanzarProceso(std::move(todos), salida_, errores_);
}

ProcesoTesodj::~ProcesoTesodj() {
    if (pid_ > 0 && !terminado_) Matar();
}

bool ProcesoTesodj::Vivo() {
    if (pid_ <= 0 || terminado_) return false;
    int estado = 0;
    // WNOHANG returns 0 while the child runs; a match means it ended, and the status is kept
    // because a reaped pid cannot be waited for again.
    if (::waitpid(pid_, &estado, WNOHANG) == pid_) {
        terminado_ = true;
        estado_ = estado;
        return false;
    }
    return true;
}

int ProcesoTesodj::Esperar() {
    if (pid_ <= 0) return -1;
    if (!terminado_) {
        int estado = 0;
        // Retries only when a signal interrupted the wait.
        while (::waitpid(pid_, &estado, 0) < 0 && errno == EINTR) {}
        estado_ = estado;
        terminado_ = true;
    }
    // A child ended by a signal, such as Matar's SIGKILL, has no exit code and gives -1.
    return WIFEXITED(estado_) ? WEXITSTATUS(estado_) : -1;
}

void ProcesoTesodj::Matar() {
    if (pid_ <= 0 || terminado_) return;
    ::kill(pid_, SIGKILL);
    // Reaps the killed child so its status is stored and no zombie remains.
    Esperar();
}

std::string ProcesoTesodj::Salida() const { return LeerArchivo(salida_); }
std::string ProcesoTesodj::Errores() const { return LeerArchivo(errores_); }

}  // namespace teso::prueba

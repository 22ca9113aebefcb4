#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace teso::prueba {

/// Starts a program found on the PATH (or by its path) with `argumentos` (the first is the
/// program), standard input from /dev/null, standard output to `salida` and standard error to
/// `errores` (the same file when both are equal). The process id, or -1 when it did not start.
pid_t LanzarProceso(std::vector<std::string> argumentos, const std::filesystem::path& salida,
                    const std::filesystem::path& errores);

/// The build's tesodj running as a process of its own, for the tests of what happens while
/// a run works: a second run, a kill. Standard output and error go to files of `temporal`.
/// The destructor kills and waits for a process still running.
class ProcesoTesodj {
public:
    /// Starts `tesodj argumentos... --programa programa`; check `Iniciado`.
    ProcesoTesodj(const std::vector<std::string>& argumentos, const std::filesystem::path& programa,
                  const std::filesystem::path& temporal);
    ~ProcesoTesodj();
    ProcesoTesodj(const ProcesoTesodj&) = delete;
    ProcesoTesodj& operator=(const ProcesoTesodj&) = delete;

    [[nodiscard]] bool Iniciado() const { return pid_ > 0; }
    /// Whether the process has not ended yet.
    [[nodiscard]] bool Vivo();
    /// Waits for the end; the exit code, or -1 when it was killed by a signal.
    int Esperar();
    /// Sends SIGKILL and waits.
    void Matar();

    [[nodiscard]] std::string Salida() const;
    [[nodiscard]] std::string Errores() const;

private:
    pid_t pid_ = -1;
    int estado_ = -1;
    bool terminado_ = false;
    std::filesystem::path salida_;
    std::filesystem::path errores_;
};

}  // namespace teso::prueba

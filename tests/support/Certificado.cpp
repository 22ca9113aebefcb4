#include "support/Certificado.h"

#include "support/CarpetaTemporal.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

namespace teso::prueba {

bool CrearCertificado(const std::filesystem::path& certificado, const std::filesystem::path& clave,
                      std::string& error) {
    const auto registro = certificado.parent_path() / "openssl.log";
    std::vector<std::string> argumentos{
        "openssl", "req",           "-x509",   "-nodes",
        "-newkey", "rsa:2048",      "-days",   "1",
        "-subj",   "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost",
        "-keyout", clave.string(),  "-out",    certificado.string()};
    std::vector<char*> argv;
    for (auto& a : argumentos) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 1, registro.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&acciones, 1, 2);
    pid_t pid = -1;
    const int resultado = posix_spawnp(&pid, argv[0], &acciones, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    int estado = 0;
    if (resultado != 0 || waitpid(pid, &estado, 0) != pid || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
        error = "openssl no hizo el certificado: " + LeerArchivo(registro);
        return false;
    }
    return true;
}

}  // namespace teso::prueba

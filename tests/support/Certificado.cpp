/*
 * Makes a throwaway TLS certificate and key by running openssl as a child process and waiting for
 * it to finish.
 */
#include "support/Certificado.h"

#include "support/CarpetaTemporal.h"
#include "support/ProcesoTesodj.h"

#include <sys/wait.h>

#include <vector>

namespace teso::prueba {

bool CrearCertificado(const std::filesystem::path& certificado, const std::filesystem::path& clave,
                      std::string& error) {
    // openssl's standard output and errors both go to openssl.log beside the certificate, and that
    // log becomes the error text on failure.
    const auto registro = certificado.parent_path() / "openssl.log";
    std::vector<std::string> argumentos{
        "openssl", "req",           "-x509",   "-nodes",
        "-newkey", "rsa:2048",      "-days",   "1",
        "-subj",   "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost",
        "-keyout", clave.string(),  "-out",    certificado.string()};
    const pid_t pid = LanzarProceso(std::move(argumentos), registro, registro);
    int estado = 0;
    // Success needs a started process, a reaped child and a normal exit with status 0; anything
    // else fails.
    if (pid < 0 || waitpid(pid, &estado, 0) != pid || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
        error = "openssl no hizo el certificado: " + LeerArchivo(registro);
        return false;
    }
    return true;
}

}  // namespace teso::prueba

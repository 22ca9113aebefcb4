/*
 * Builds and starts a proftpd instance that needs no system configuration. It checks for the
 * binary, creates a certificate and key, and writes an account file whose one user maps to nobody
 * with the served root as home. It then writes a configuration pointing every path into the work
 * folder. Each failing step calls Fallar and returns, leaving the server inactive. The port comes
 * from PuertoLibre and is written into the configuration before the process starts; EsperarPuerto
 * then waits for it.
 */
#include "support/ServidorProftpd.h"

#include "support/Certificado.h"
#include "support/PruebasZip.h"

#include <grp.h>
#include <pwd.h>

namespace teso::prueba {

ServidorProftpd::ServidorProftpd() : ServidorLocal("fnlyimk", "kvnmwa5") {
    const char* programa = "/usr/sbin/proftpd";
    std::error_code ec;
    if (!std::filesystem::exists(programa, ec)) {
        Fallar("falta proftpd (paquete proftpd-basic)");
        return;
    }
    std::string error;
    if (!CrearCertificado(Certificado(), Trabajo() / "clave.pem", error)) {
        Fallar(error);
        return;
    }
    // The account lives in a file of the server's own, so no system user is needed; the
    // session runs as the unprivileged "nobody".
    const passwd* nadie = getpwnam("nobody");
    // grupo stays null when either the user or its group is missing, so one check covers both.
    const group* grupo = nadie != nullptr ? getgrgid(nadie->pw_gid) : nullptr;
    if (grupo == nullptr) {
        Fallar("no existe el usuario nobody");
        return;
    }
    // openssl passwd -1 prints an MD5-crypt hash followed by a newline; only the first line is
    // kept.
    const auto hash = Capturar("openssl passwd -1 " + Citar(Clave()) + " 2>/dev/null");
    if (hash.codigo != 0 || hash.texto.empty()) {
        Fallar("openssl no hizo la clave");
        return;
    }
    const std::string clave = hash.texto.substr(0, hash.texto.find('\n'));
    // passwd format name:hash:uid:gid:gecos:home:shell, with gecos empty and home set to the
    // served root; /bin/false is accepted because RequireValidShell is off.
    EscribirArchivo(Trabajo() / "passwd", Usuario() + ":" + clave + ":" + std::to_string(nadie->pw_uid) + ":" +
                                              std::to_string(nadie->pw_gid) + "::" + Raiz().string() + ":/bin/false\n");
    // The account file stays readable and writable by its owner only; a failure is ignored.
    std::filesystem::permissions(Trabajo() / "passwd",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
    // The root becomes 0755, so nobody can list and enter it. The institute folders inside were
    // opened to everyone by CrearCarpetas.
    std::filesystem::permissions(Raiz(),
                                 std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                     std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                     std::filesystem::perms::others_exec,
                                 ec);
    const int puerto = PuertoLibre();
    const std::string t = Trabajo().string();
    const std::string conf =
        "ServerName \"prueba\"\nServerType standalone\nDefaultServer on\nPort " + std::to_string(puerto) +
        "\nDefaultAddress 127.0.0.1\nSocketBindTight on\nUseIPv6 off\n"
        "User nobody\nGroup " +
        std::string(grupo->gr_name) + "\nModulePath /usr/lib/proftpd\nLoadModule mod_tls.c\n" + "PidFile " + t +
        "/proftpd.pid\nScoreboardFile " + t + "/scoreboard\nDelayTable none\nWtmpLog off\nSystemLog " + t +
        "/system.log\nTransferLog none\nUseReverseDNS off\nAuthPAM off\n"
        "AuthOrder mod_auth_file.c\nAuthUserFile " +
        t + "/passwd\nRequireValidShell off\nDefaultRoot ~\nAllowOverwrite on\n" +
        "TLSEngine on\nTLSProtocol TLSv1.2 TLSv1.3\nTLSRSACertificateFile " + Certificado().string() +
        "\nTLSRSACertificateKeyFile " + t + "/clave.pem\nTLSRequired on\nTLSVerifyClient off\n" + "TLSLog " + t +
        "/tls.log\n";
    const auto archivoConf = Trabajo() / "proftpd.conf";
    EscribirArchivo(archivoConf, conf);
    // -n keeps proftpd in the foreground, so the pid that Lanzar records is the server that
    // Detener signals; -c names the configuration.
    if (!Lanzar({programa, "-n", "-q", "-c", archivoConf.string()})) return;
    // The result is not checked here; Activo and Error report it.
    EsperarPuerto(puerto);
}

}  // namespace teso::prueba

/*
 * Starts vsftpd for anonymous logins over the served root, optionally requiring TLS on the control
 * and data connections. The constructor finds the binary in one of two places and checks that the
 * ftp user and its home exist. It then writes a configuration with a free port and paths in the
 * work folder, adding a certificate and TLS settings when tls_ is set, and starts the server. Each
 * failed step calls Fallar and returns. Certificado gives an empty path when TLS is off.
 */
#include "support/ServidorVsftpd.h"

#include "support/Certificado.h"

#include <pwd.h>

namespace teso::prueba {

ServidorVsftpd::ServidorVsftpd(bool tlsObligatorio)
    : ServidorLocal("anonymous", "clave-de-prueba"), tls_(tlsObligatorio) {
    // Debian does not install vsftpd beside proftpd: scripts/deps unpacks it apart.
    std::error_code ec;
    std::string programa;
    // The first place found wins; the empty check keeps a later match from replacing it.
    for (const char* lugar : {"/usr/sbin/vsftpd", "/opt/teso-vsftpd/usr/sbin/vsftpd"})
        if (programa.empty() && std::filesystem::exists(lugar, ec)) programa = lugar;
    if (programa.empty()) {
        Fallar("falta vsftpd (scripts/deps lo instala)");
        return;
    }
    // Anonymous sessions run as the system's "ftp" user, whose home must exist.
    const passwd* ftp = getpwnam("ftp");
    // With ec, is_directory returns false on error instead of throwing.
    if (ftp == nullptr || !std::filesystem::is_directory(ftp->pw_dir, ec)) {
        Fallar("vsftpd necesita el usuario ftp con su carpeta (scripts/deps lo crea)");
        return;
    }
    // vsftpd refuses a writable root for anonymous logins; the folders inside are writable.
    std::filesystem::permissions(Raiz(),
                                 std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                     std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                     std::filesystem::perms::others_exec,
                                 ec);
    // An empty folder of its own serves as secure_chroot_dir.
    const auto vacia = Trabajo() / "vacia";
    std::filesystem::create_directories(vacia);
    // The port is chosen before the configuration is written. Passive ports 0 to 0 leave the data
    // port unrestricted.
    const int puerto = PuertoLibre();
    std::string conf =
        "listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\nlisten_port=" + std::to_string(puerto) +
        "\nbackground=NO\nanonymous_enable=YES\nlocal_enable=NO\nno_anon_password=YES\nanon_root=" + Raiz().string() +
        "\nwrite_enable=YES\nanon_upload_enable=YES\nanon_mkdir_write_enable=YES\nanon_other_write_enable=YES\n"
        "anon_world_readable_only=NO\nanon_umask=022\npasv_enable=YES\npasv_min_port=0\npasv_max_port=0\n"
        "seccomp_sandbox=NO\nsecure_chroot_dir=" +
        vacia.string() + "\nxferlog_enable=NO\nvsftpd_log_file=" + (Trabajo() / "vsftpd.log").string() +
        "\nuse_localtime=NO\nhide_ids=YES\n";
    // Without TLS no certificate is made, and Certificado returns an empty path.
    if (tls_) {
        const auto certificado = Certificado();
        std::string error;
        if (!CrearCertificado(certificado, Trabajo() / "clave.pem", error)) {
            Fallar(error);
            return;
        }
        conf +=
            "ssl_enable=YES\nallow_anon_ssl=YES\nforce_anon_logins_ssl=YES\nforce_anon_data_ssl=YES\n"
            "rsa_cert_file=" +
            certificado.string() + "\nrsa_private_key_file=" + (Trabajo() / "clave.pem").string() +
            "\nrequire_ssl_reuse=YES\nssl_ciphers=HIGH\n";
    }
    const auto archivoConf = Trabajo() / "vsftpd.conf";
    EscribirArchivo(archivoConf, conf);
    // background=NO keeps vsftpd in the foreground, so the recorded pid is the server itself.
    if (!Lanzar({programa, archivoConf.string()})) return;
    EsperarPuerto(puerto);
}

std::filesystem::path ServidorVsftpd::Certificado() const {
    // An empty path tells callers that this server presents no certificate.
    return tls_ ? Trabajo() / "certificado.pem" : std::filesystem::path();
}

}  // namespace teso::prueba

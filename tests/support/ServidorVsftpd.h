#pragma once

#include "support/ServidorLocal.h"

namespace teso::prueba {

/// Debian's vsftpd on 127.0.0.1 and a free port: the common FTP server of this platform,
/// without MLSD (listings by LIST, sizes and dates by SIZE and MDTM). It runs with its own
/// configuration in a temporary folder and serves its folder to anonymous logins (no system
/// account is needed; any password is taken). With `tlsObligatorio` it has a certificate
/// for 127.0.0.1, made with openssl at start, and refuses logins without TLS.
class ServidorVsftpd : public ServidorLocal {
public:
    explicit ServidorVsftpd(bool tlsObligatorio = false);

    /// The certificate file (PEM) the server presents; empty without TLS.
    [[nodiscard]] std::filesystem::path Certificado() const;

private:
    bool tls_;
};

}  // namespace teso::prueba

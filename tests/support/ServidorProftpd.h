#pragma once

#include "support/ServidorLocal.h"

namespace teso::prueba {

/// Debian's proftpd on 127.0.0.1 and a free port, with its own configuration, account file
/// and certificate (made with openssl at start) in a temporary folder: FTPS required, TLS
/// 1.2 and 1.3 offered, and the control session's reuse required on every data connection
/// (proftpd's default), as institute servers run it. MLSD, SIZE and MDTM are offered.
class ServidorProftpd : public ServidorLocal {
public:
    ServidorProftpd();

    /// The certificate file (PEM) the server presents.
    [[nodiscard]] std::filesystem::path Certificado() const { return Trabajo() / "certificado.pem"; }
};

}  // namespace teso::prueba

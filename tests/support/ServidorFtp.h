#pragma once

#include "support/CarpetaTemporal.h"

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace teso::prueba {

/// A real FTP server (Debian's python3-pyftpdlib, script tests/support/servidor_ftp.py) on
/// 127.0.0.1 and a free port, serving a temporary folder that holds the institute's three
/// folders "/TESOTRF", "/TESOTRF/VERSION" and "/BK-TESOTRF-PROC". Listings come in name
/// order. Stopped (and its folder removed) with the object. Needs no gtest.
class ServidorFtp {
public:
    struct Opciones {
        std::string usuario = "fnlyimk";
        std::string clave = "kvnmwa5";
        /// The server process dies once an upload has brought this many bytes (0: never).
        long cortarSubida = 0;
        /// MLSD of a folder ("/TESOTRF/VERSION") answers these bytes instead.
        std::vector<std::pair<std::string, std::string>> mlsdFalso;
        /// MLSD of a folder answers this many bytes of well-formed lines.
        std::vector<std::pair<std::string, long long>> mlsdEnorme;
    };

    ServidorFtp();
    explicit ServidorFtp(Opciones opciones);
    ~ServidorFtp();
    ServidorFtp(const ServidorFtp&) = delete;
    ServidorFtp& operator=(const ServidorFtp&) = delete;

    /// Whether the server started and listens; `Error()` says why not.
    [[nodiscard]] bool Activo() const { return puerto_ > 0; }
    [[nodiscard]] const std::string& Error() const { return error_; }
    [[nodiscard]] int Puerto() const { return puerto_; }

    /// The folder served as "/".
    [[nodiscard]] const std::filesystem::path& Raiz() const { return raiz_; }
    /// A server folder ("/TESOTRF/VERSION") as a local path.
    [[nodiscard]] std::filesystem::path Carpeta(const std::string& carpetaServidor) const;
    /// Writes an empty file (or `bytes`) into a server folder.
    void PonerArchivo(const std::string& carpetaServidor, const std::string& nombre,
                      const std::string& bytes = "") const;

    /// Writes TESO.INI into `programa` for this server (its port, user and password).
    void EscribirIni(const std::filesystem::path& programa) const;

    /// Stops the server process and waits for it; the port then refuses connections.
    void Detener();
    /// Whether the server process is still running.
    [[nodiscard]] bool Vivo();

private:
    CarpetaTemporal carpeta_;
    std::filesystem::path raiz_;
    Opciones opciones_;
    pid_t pid_ = -1;
    int puerto_ = 0;
    std::string error_;
};

}  // namespace teso::prueba

#pragma once

#include "support/ServidorLocal.h"

#include <string>
#include <utility>
#include <vector>

namespace teso::prueba {

/// A real FTP server with MLSD (Debian's python3-pyftpdlib, script
/// tests/support/servidor_ftp.py) on 127.0.0.1 and a free port. Listings come in name order.
class ServidorFtp : public ServidorLocal {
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
        /// Changing into this folder is refused once it has succeeded this many times.
        std::string negarCarpeta;
        int negarDespues = 0;
        /// Every upload is refused for lack of space (552).
        bool sinEspacio = false;
        /// MLSD of this folder keeps the server silent for 5 seconds.
        std::string mudo;
    };

    ServidorFtp();
    explicit ServidorFtp(Opciones opciones);
};

}  // namespace teso::prueba

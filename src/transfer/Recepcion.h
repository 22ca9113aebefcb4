#pragma once

#include "common/Fecha.h"

#include <cstdint>
#include <string>

namespace teso {

/// The data of one acknowledgement of receipt: what was sent and what the server holds
/// after the upload. Filled by `FTPCONECT::Recepcion_Ok`, written by `Recibo`.
struct Recepcion {
    std::string NombreArchivo;         ///< the archive's name as sent
    FechaHora fechaCreacionArchivo;    ///< last-modified date and time of the local archive
    FechaHora FechaRecArchivo;         ///< last-write date and time of the file on the server
    std::int64_t AnchoArchivoEnv = 0;  ///< size of the local archive in bytes
    std::int64_t AnchoArchivoRec = 0;  ///< size of the file on the server in bytes
};

}  // namespace teso

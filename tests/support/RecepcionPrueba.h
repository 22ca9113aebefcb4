#pragma once

#include "transfer/Recepcion.h"

#include <cstdint>

namespace teso::prueba {

/// One acknowledgement of receipt of the sample archive: created 2 December 2002 09:05:07,
/// received 15 June 2003 14:32:00, 48213 bytes sent and `recibidos` bytes on the server.
inline Recepcion RecepcionDePrueba(std::int64_t recibidos = 48213) {
    Recepcion r;
    r.NombreArchivo = "P60004_3895_122002_OA.ZIP";
    r.fechaCreacionArchivo = {{2002, 12, 2}, 9, 5, 7};
    r.FechaRecArchivo = {{2003, 6, 15}, 14, 32, 0};
    r.AnchoArchivoEnv = 48213;
    r.AnchoArchivoRec = recibidos;
    return r;
}

}  // namespace teso::prueba

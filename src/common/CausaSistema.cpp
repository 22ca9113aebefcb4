/*
 * Turns a system error number into the user's words for a failed file operation: each listed
 * number has a fixed text passed through T, and any other keeps its figure.
 */
#include "common/CausaSistema.h"

#include "common/Texto.h"

#include <cerrno>

namespace teso {

std::string CausaSistema(int numeroError) {
    switch (numeroError) {
        case 0: return "";
        case ENOSPC: return T("EL DISCO ESTÁ LLENO");
        case EDQUOT: return T("SE AGOTÓ EL ESPACIO DE DISCO PERMITIDO AL USUARIO");
        case EFBIG: return T("EL ARCHIVO SUPERA EL TAMAÑO QUE ADMITE EL DISCO");
        case EACCES:
        case EPERM: return T("NO HAY PERMISO PARA ESCRIBIR EN LA CARPETA");
        case EROFS: return T("LA CARPETA ES DE SOLO LECTURA");
        case ENOENT: return T("LA CARPETA NO EXISTE");
        case EISDIR: return T("EN SU LUGAR HAY UNA CARPETA");
        case EIO: return T("EL DISCO DIO UN ERROR DE LECTURA O ESCRITURA");
        case EMFILE:
        case ENFILE: return T("HAY DEMASIADOS ARCHIVOS ABIERTOS");
        case ENOMEM: return T("FALTA MEMORIA");
        // An unlisted number keeps its figure, e.g. 22 gives "ERROR DEL SISTEMA 22".
        default: return "ERROR DEL SISTEMA " + std::to_string(numeroError);
    }
}

}  // namespace teso

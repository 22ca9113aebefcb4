/*
 * Maps the POSIX error numbers of a failed file operation to Spanish reasons; a code with no match
 * gets a generic reason with its raw number appended.
 */
#include "common/MotivoSistema.h"

#include "common/Texto.h"

#include <cerrno>

namespace teso {

std::string MotivoSistema(const std::error_code& ec) {
    switch (ec.value()) {
        case ENOSPC: return "Disco lleno";
        case EACCES:
        case EPERM: return "Permiso denegado";
        case EROFS: return T("El dispositivo está protegido contra escritura");
        case ENOENT: return "No se ha encontrado la ruta de acceso";
        // A path component that is a file rather than a folder gets the same message as a name
        // already taken.
        case ENOTDIR:
        case EEXIST: return "Existe un archivo con ese nombre";
        case ENOTEMPTY: return T("La carpeta no está vacía");
        case EFBIG: return T("El archivo excede el tamaño permitido");
        case EIO: return "Error de E/S de dispositivo";
        default: break;
    }
    return "Error de acceso a la ruta o el archivo (" + std::to_string(ec.value()) + ")";
}

}  // namespace teso

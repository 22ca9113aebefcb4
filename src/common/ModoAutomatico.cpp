/*
 * Finds the data folder for the automatic mode: the folder the text names, taken relative to the
 * current folder when it is not absolute, if it exists; otherwise a TESO folder at the root of the
 * current folder's mount.
 */
#include "common/ModoAutomatico.h"

#include "common/Texto.h"

#include <sys/stat.h>

namespace teso {

std::filesystem::path RaizDelVolumen(const std::filesystem::path& carpeta) {
    std::error_code ec;
    std::filesystem::path actual = std::filesystem::weakly_canonical(carpeta, ec);
    if (ec) return carpeta;
    struct stat datos {};
    if (::stat(actual.c_str(), &datos) != 0) return carpeta;
    // Climbs while the parent lies on the same device as the starting folder; a parent on another
    // device, or one stat cannot read, ends the walk.
    while (actual.has_parent_path() && actual.parent_path() != actual) {
        const auto padre = actual.parent_path();
        struct stat datosPadre {};
        if (::stat(padre.c_str(), &datosPadre) != 0 || datosPadre.st_dev != datos.st_dev) break;
        actual = padre;
    }
    return actual;
}

std::filesystem::path CarpetaModoAutomatico(std::string_view texto, const std::filesystem::path& actual) {
    const std::string_view nombre = texto::Recortar(texto);
    std::error_code ec;
    if (!nombre.empty()) {
        const std::filesystem::path pedida(nombre);
        if (std::filesystem::is_directory(pedida.is_absolute() ? pedida : actual / pedida, ec))
            return pedida.is_absolute() ? pedida : actual / pedida;
    }
    return RaizDelVolumen(actual) / "TESO";
}

}  // namespace teso

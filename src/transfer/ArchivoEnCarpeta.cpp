/*
 * Looks up a bare file name inside one folder. It tries the exact path first and only then scans
 * the folder comparing names without regard to case.
 */
#include "transfer/ArchivoEnCarpeta.h"

#include "common/Texto.h"

#include <string>
#include <system_error>

namespace teso {

std::optional<std::filesystem::path> ArchivoEnCarpeta(const std::filesystem::path& carpeta, std::string_view nombre) {
    namespace fs = std::filesystem;
    // Rejecting separators and dot names keeps the result inside carpeta.
    if (nombre.empty() || nombre == "." || nombre == ".." || nombre.find_first_of("/\\") != std::string_view::npos)
        return std::nullopt;
    std::error_code ec;
    const fs::path exacto = carpeta / std::string(nombre);
    if (fs::is_regular_file(exacto, ec)) return exacto;
    // A read error sets ec and ends the scan, which then yields nullopt.
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        if (texto::IgualesSinMayusculas(it->path().filename().string(), nombre) && it->is_regular_file(ec))
            return it->path();
    }
    return std::nullopt;
}

}  // namespace teso

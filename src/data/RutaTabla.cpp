/*
 * Maps table names to files in a folder. NombreTabla trims the name, puts it in upper case and
 * drops a trailing .DBF, and ConExtension adds the extension back. Buscar first tries that exact
 * upper-case file name. Only when it is missing does Buscar scan the folder for a regular file
 * whose name matches with letter case ignored. ParaCrear reuses whatever Buscar finds. Carpeta
 * turns backslashes into slashes and drops trailing separators.
 */
#include "data/RutaTabla.h"

#include "common/Texto.h"

namespace teso::ruta_tabla {

namespace {
constexpr std::string_view kExtension = ".DBF";

std::string ConExtension(std::string_view nombre) { return NombreTabla(nombre) + std::string(kExtension); }
}  // namespace

std::string NombreTabla(std::string_view nombre) {
    std::string mayusculas = texto::Mayusculas(texto::Recortar(nombre));
    // The name must be longer than the extension, so a bare ".DBF" stays ".DBF" rather than
    // becoming empty.
    if (mayusculas.size() > kExtension.size() &&
        mayusculas.compare(mayusculas.size() - kExtension.size(), kExtension.size(), kExtension) == 0)
        mayusculas.resize(mayusculas.size() - kExtension.size());
    return mayusculas;
}

std::optional<std::filesystem::path> Buscar(const std::filesystem::path& carpeta, std::string_view nombre) {
    const std::string buscado = ConExtension(nombre);
    std::error_code ec;
    const auto exacta = carpeta / buscado;
    if (std::filesystem::is_regular_file(exacta, ec)) return exacta;
    // Errors are reported through ec, so they end the scan quietly: an unreadable folder gives
    // nullopt instead of throwing.
    for (auto it = std::filesystem::directory_iterator(carpeta, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (texto::IgualesSinMayusculas(it->path().filename().string(), buscado) && it->is_regular_file(ec))
            return it->path();
    }
    return std::nullopt;
}

std::filesystem::path ParaCrear(const std::filesystem::path& carpeta, std::string_view nombre) {
    if (auto existente = Buscar(carpeta, nombre)) return *existente;
    return carpeta / ConExtension(nombre);
}

std::filesystem::path Carpeta(std::string_view texto) {
    std::string ruta(texto::Recortar(texto));
    for (char& c : ruta)
        if (c == '\\') c = '/';
    while (ruta.size() > 1 && ruta.back() == '/') ruta.pop_back();
    return std::filesystem::path(ruta);
}

}  // namespace teso::ruta_tabla

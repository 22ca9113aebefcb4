/*
 * Decides which folder the program works in and, for an installed copy, fills the user's own
 * folder from the shared one. Ubicar tries in turn the command-line folder, the executable's
 * folder when it holds model tables, and the user's XDG folder prepared by Preparar, falling back
 * to the executable's folder. Preparar creates the folder, copies the required files that are
 * missing or differ, then creates the working folders.
 */
#include "common/UbicacionPrograma.h"

#include "common/ArchivosSistema.h"
#include "common/MotivoSistema.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace teso {

namespace fs = std::filesystem;

namespace {

/// Whether two files hold the same bytes (false when either cannot be read).
bool MismoContenido(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    const auto largo = fs::file_size(a, ec);
    // Sizes are compared first, so files of different lengths are never read; a missing
    // destination fails here and is therefore copied.
    if (ec || fs::file_size(b, ec) != largo || ec) return false;
    std::ifstream uno(a, std::ios::binary);
    std::ifstream otro(b, std::ios::binary);
    return uno && otro &&
           std::equal(std::istreambuf_iterator<char>(uno), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(otro));
}

}  // namespace

fs::path UbicacionPrograma::DatosUsuario(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is ignored and HOME is used instead.
    if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) return xdgDataHome;
    // An empty path makes Ubicar skip the user's folder.
    if (home == nullptr || *home == '\0') return {};
    return fs::path(home) / ".local" / "share";
}

fs::path UbicacionPrograma::Compartida(const fs::path& ejecutable) {
    // Example: "/usr/bin" gives "/usr/bin/../share/teso", normalized to "/usr/share/teso".
    return (ejecutable / ".." / "share" / "teso").lexically_normal();
}

bool UbicacionPrograma::TieneTablasModelo(const fs::path& carpeta) {
    // A folder counts as holding the model tables when at least one required file is present
    // there.
    return ArchivosSistema::Faltantes(CarpetaPrograma(carpeta)).size() < ArchivosSistema::Requeridos().size();
}

std::optional<CarpetaPrograma> UbicacionPrograma::Ubicar(const OrigenPrograma& origen, std::string& error) {
    error.clear();
    // The command-line folder is taken without any check.
    if (!origen.opcion.empty()) return CarpetaPrograma(origen.opcion);
    if (TieneTablasModelo(origen.ejecutable)) return CarpetaPrograma(origen.ejecutable);
    const fs::path compartida = Compartida(origen.ejecutable);
    // Without a user data folder, or without tables in the shared folder, the executable's folder
    // is used and its start-up check reports what is missing.
    if (origen.datosUsuario.empty() || !TieneTablasModelo(compartida)) return CarpetaPrograma(origen.ejecutable);
    CarpetaPrograma usuario(origen.datosUsuario / "teso");
    if (!Preparar(compartida, usuario, error)) return std::nullopt;
    return usuario;
}

bool UbicacionPrograma::Preparar(const fs::path& compartida, const CarpetaPrograma& usuario, std::string& error) {
    std::error_code ec;
    fs::create_directories(usuario.Raiz(), ec);
    // A path that exists but is not a folder is reported as an existing file.
    if (!ec && !fs::is_directory(usuario.Raiz(), ec)) ec = std::make_error_code(std::errc::file_exists);
    if (ec) {
        error =
            "No se pudo crear la carpeta del programa '" + usuario.Raiz().string() + "' (" + MotivoSistema(ec) + ").";
        return false;
    }
    // The model tables and the manual are the program's own files: another installation
    // brings its own. Whatever else the user's folder holds is the user's.
    for (const auto& nombre : ArchivosSistema::Requeridos()) {
        const fs::path origen = compartida / nombre;
        const fs::path destino = usuario.Raiz() / nombre;
        // A required file absent from the shared folder is skipped, not reported.
        if (!fs::is_regular_file(origen, ec)) continue;
        if (MismoContenido(origen, destino)) continue;
        fs::copy_file(origen, destino, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            error = "No se pudo copiar '" + nombre + "' en la carpeta del programa '" + usuario.Raiz().string() +
                    "' (" + MotivoSistema(ec) + ").";
            return false;
        }
    }
    // Success rests on the working folders being created as well.
    return usuario.CrearCarpetasTrabajo(error);
}

}  // namespace teso

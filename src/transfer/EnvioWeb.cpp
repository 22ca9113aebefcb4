/*
 * Builds the clipboard path of an ENVIOS archive, using the lower-case folder name only when it
 * reaches the same folder.
 */
#include "transfer/EnvioWeb.h"

#include <filesystem>
#include <system_error>

namespace teso {

std::string TextoEnvioWeb(const CarpetaPrograma& programa, std::string_view archivo) {
    namespace fs = std::filesystem;
    const fs::path minusculas = programa.Raiz() / "envios";
    std::error_code ec;
    // When the lower-case path is missing, ec is set and this is false, so the folder keeps its
    // own name.
    const bool mismaCarpeta = fs::equivalent(minusculas, programa.Envios(), ec) && !ec;
    const fs::path carpeta = mismaCarpeta ? minusculas : programa.Envios();
    return (carpeta / std::string(archivo)).string();
}

}  // namespace teso

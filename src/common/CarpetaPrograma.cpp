#include "common/CarpetaPrograma.h"

#include "common/MotivoSistema.h"

namespace teso {

bool CarpetaPrograma::CrearCarpetasTrabajo(std::string& error) const {
    // Every folder is attempted: one that fails does not keep the others from being there.
    error.clear();
    for (const auto& carpeta : {ReportesOk(), Envios(), ReportesErr(), TablasTransfer(), Recibos(), Trabajo()}) {
        std::error_code ec;
        if (std::filesystem::is_directory(carpeta, ec)) continue;
        std::filesystem::create_directories(carpeta, ec);
        if (!ec && std::filesystem::is_directory(carpeta, ec)) continue;
        if (!ec) ec = std::make_error_code(std::errc::file_exists);
        if (!error.empty()) error += "\r";
        error += "No se pudo crear la carpeta '" + carpeta.string() + "' (" + MotivoSistema(ec) + ").";
    }
    return error.empty();
}

}  // namespace teso

#include "common/CarpetaPrograma.h"

#include "common/Texto.h"

namespace teso {

bool CarpetaPrograma::CrearCarpetasTrabajo(std::string& error) const {
    for (const auto& carpeta : {ReportesOk(), Envios(), ReportesErr(), TablasTransfer(), Recibos(), Trabajo()}) {
        std::error_code ec;
        if (std::filesystem::is_directory(carpeta, ec)) continue;
        if (!std::filesystem::create_directories(carpeta, ec)) {
            error = T("No se pudo crear la carpeta '") + carpeta.string() + "'.";
            return false;
        }
    }
    return true;
}

}  // namespace teso

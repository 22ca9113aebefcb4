#include "declaration/RestosCorrida.h"

#include "common/CandadoCorrida.h"
#include "declaration/PublicacionCorrida.h"

#include <filesystem>
#include <string>
#include <vector>

namespace teso {

namespace {

/// A temporary name of an atomic write: "<name>.tmp" or "<name>.tmp<digits>".
bool EsTemporal(const std::string& nombre) {
    const auto punto = nombre.rfind(".tmp");
    if (punto == std::string::npos || punto == 0) return false;
    return nombre.find_first_not_of("0123456789", punto + 4) == std::string::npos;
}

/// The entries of `carpeta` (none when it cannot be read), listed before anything is removed.
std::vector<std::filesystem::path> Entradas(const std::filesystem::path& carpeta) {
    std::vector<std::filesystem::path> entradas;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec))
        entradas.push_back(it->path());
    return entradas;
}

void BorrarTemporales(const std::filesystem::path& carpeta) {
    for (const auto& ruta : Entradas(carpeta)) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(ruta, ec) && EsTemporal(ruta.filename().string()))
            std::filesystem::remove(ruta, ec);
    }
}

}  // namespace

bool LimpiarRestosCorrida(const CarpetaPrograma& programa) {
    try {
        const CandadoCorrida candado(programa.Raiz());
        if (!candado.Tomado()) return false;
        // An interrupted publication that cannot be completed keeps its list and its files.
        if (PublicacionCorrida::CompletarPendiente(programa)) {
            for (const auto& ruta : Entradas(programa.Trabajo())) {
                std::error_code ec;
                std::filesystem::remove_all(ruta, ec);
            }
        }
        for (const auto& carpeta : {programa.ReportesOk(), programa.Envios(), programa.ReportesErr(),
                                    programa.TablasTransfer(), programa.Recibos()})
            BorrarTemporales(carpeta);
        return true;
    } catch (const std::exception&) {
        // Cleaning is a courtesy: a folder that cannot be read is reported by whoever uses it.
        return false;
    }
}

}  // namespace teso

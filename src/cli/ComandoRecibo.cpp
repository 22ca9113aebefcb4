/*
 * Prints a receipt's values, each on its own line beside the caption with the same index, after
 * Recibo::Leer has checked the file.
 */
#include "cli/ComandoRecibo.h"

#include "cli/ComandosTesodj.h"
#include "cli/DialogosConsola.h"
#include "common/CarpetaPrograma.h"
#include "common/Texto.h"
#include "transfer/Recibo.h"

#include <cstdio>
#include <system_error>

namespace teso::cli {

int ComandoRecibo(const std::filesystem::path& raiz, const std::string& recibo) {
    DialogosConsola dialogos;
    std::filesystem::path ruta = texto::DesdeUtf8(recibo);
    std::error_code ec;
    // A path that is not an existing file is taken as a name in RECIBOS and only its file name is
    // kept, e.g. x/R.REC becomes RECIBOS/R.REC.
    if (!std::filesystem::is_regular_file(ruta, ec)) ruta = CarpetaPrograma(raiz).Recibos() / ruta.filename();
    const auto valores = Recibo::Leer(ruta, dialogos);
    if (!valores) return kSalidaRechazada;
    const auto& titulos = Recibo::Titulos();
    for (std::size_t k = 0; k < valores->size(); ++k)
        std::printf("%s: %s\n", texto::AUtf8(titulos[k]).c_str(), texto::AUtf8((*valores)[k]).c_str());
    return kSalidaOk;
}

}  // namespace teso::cli

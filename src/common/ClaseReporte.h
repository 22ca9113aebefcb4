#pragma once

#include "common/CarpetaPrograma.h"
#include "common/Dialogos.h"

#include <string_view>

namespace teso {

/// What opens an entry of the main screen's report lists.
enum class ClaseReporte {
    Declaracion,  ///< ".DJ": the declaration preview
    Errores,      ///< ".ERR": the report viewer
    Recibo,       ///< ".REC": the receipt window
    Envio,        ///< anything else (the archives): the transfer screen
};

/// The first of ".DJ", ".ERR", ".REC" that the name contains decides; otherwise an archive.
ClaseReporte ClaseDeReporte(std::string_view nombre);

/// The viewer request for an error report of REPORTES_ERR: records of 86 bytes, the name as
/// title, no topic list.
PedidoVisor PedidoReporteErrores(const CarpetaPrograma& programa, std::string_view nombre);

/// The viewer request for the user manual of the program folder: records of 99 bytes, title
/// "MANUAL DE USUARIO", with its topic list.
PedidoVisor PedidoManual(const CarpetaPrograma& programa);

}  // namespace teso

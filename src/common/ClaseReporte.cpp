#include "common/ClaseReporte.h"

#include "common/Texto.h"

#include <string>

namespace teso {

ClaseReporte ClaseDeReporte(std::string_view nombreTal) {
    // The lists match names regardless of letter case, so the window is chosen the same way.
    const std::string nombre = texto::Mayusculas(nombreTal);
    if (nombre.find(".DJ") != std::string_view::npos) return ClaseReporte::Declaracion;
    if (nombre.find(".ERR") != std::string_view::npos) return ClaseReporte::Errores;
    if (nombre.find(".REC") != std::string_view::npos) return ClaseReporte::Recibo;
    return ClaseReporte::Envio;
}

PedidoVisor PedidoReporteErrores(const CarpetaPrograma& programa, std::string_view nombre) {
    return {std::string(nombre), programa.ReportesErr().string() + "/", 86, std::string(nombre), false};
}

PedidoVisor PedidoManual(const CarpetaPrograma& programa) {
    return {"AYUDA_D2003.HLP", programa.Raiz().string() + "/", 99, "MANUAL DE USUARIO", true};
}

}  // namespace teso

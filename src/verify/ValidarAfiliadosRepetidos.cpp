/*
 * Reports agents whose document appears more than once in AFILIADO, reading the grouped work table
 * AFITRANS, whose CANTIDAD gives each document's count.
 */
#include "verify/ValidarAfiliadosRepetidos.h"

namespace teso {

ValidarAfiliadosRepetidos::ValidarAfiliadosRepetidos()
    : ChequeoEtapa2({"VERIFICANDO REPETIDOS EN AFILIADO. ESPERE...", "Documentos repetidos en AFILIADO", 49,
                     Estilo::Normal, Utf8("Tip Nº Documento          Cantidad")}) {}

std::string ValidarAfiliadosRepetidos::Tabla(const std::string& /*carpetaDatos*/) { return "AFITRANS.DBF"; }

void ValidarAfiliadosRepetidos::ImprimirErrores(const Registros& r, ReporteErrores& libre) {
    const Valor cantidad = r.Campo("CANTIDAD");
    // A count of 1 or less is a single record and is not reported.
    if (cantidad.Numero() <= 1) return;
    Informar(libre, " " + Simple(r.Campo("TIPODOC")) + std::string(4, ' ') + Columna(r.Campo("NRODOC"), "########", 8) +
                        std::string(11, ' ') + Columna(cantidad, "######", 6));
}

}  // namespace teso

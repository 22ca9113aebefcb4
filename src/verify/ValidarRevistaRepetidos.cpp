/*
 * Reports posts recorded more than once in REVISTA, reading the grouped work table REVTRANS. Its
 * CANTIDAD counts the records of each document and post number.
 */
#include "verify/ValidarRevistaRepetidos.h"

namespace teso {

ValidarRevistaRepetidos::ValidarRevistaRepetidos()
    : ChequeoEtapa2({"VERIFICANDO CARGOS REPETIDOS EN REVISTA. ESPERE...", "Cargos repetidos en REVISTA", 49,
                     Estilo::Cursiva, Utf8("Tip Nº Documento      Nº de Cargo    Cantidad")}) {}

std::string ValidarRevistaRepetidos::Tabla(const std::string& /*carpetaDatos*/) { return "REVTRANS.DBF"; }

void ValidarRevistaRepetidos::ImprimirErrores(const Registros& r, ReporteErrores& libre) {
    const Valor cantidad = r.Campo("CANTIDAD");
    // A count of 1 or less is a single record and is not reported.
    if (cantidad.Numero() <= 1) return;
    // The post number is printed as it stands, without a column mask.
    Informar(libre, " " + Simple(r.Campo("TIPODOC")) + std::string(4, ' ') + Columna(r.Campo("NRODOC"), "########", 8) +
                        std::string(12, ' ') + Simple(r.Campo("NCARGO")) + std::string(14, ' ') +
                        Columna(cantidad, "######", 6));
}

}  // namespace teso

/*
 * Lists SALARIO posts with no match in REVISTA, keyed by TIPODOC, NRODOC and NCARGO. Each
 * unmatched record becomes one line built by Linea, set out under the column header handed to the
 * base search.
 */
#include "verify/ValidarSalarioRevista.h"

#include "common/Formato.h"

namespace teso {

ValidarSalarioRevista::ValidarSalarioRevista(const CarpetaPrograma& programa, Dialogos& dialogos)
    : ChequeoBusqueda({"VERIFICANDO SALARIO CON REVISTA. ESPERE...", "Cargos existentes en SALARIO y no en REVISTA", 44,
                       Estilo::Cursiva, Utf8("Tip Documento             Nº de Cargo   ")},
                      programa, dialogos, "REVTRANS", "REV", {"TIPODOC", "NRODOC", "NCARGO"}) {}

std::string ValidarSalarioRevista::Linea(const Registros& r) const {
    const std::string documento =
        " " + Simple(r.Campo("TIPODOC")) + "  " + formato::Numero(r.Campo("NRODOC").Numero(), "########");
    return Derecha(documento, 8) + std::string(17, ' ') + Simple(r.Campo("NCARGO"));
}

}  // namespace teso

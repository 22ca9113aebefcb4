/*
 * Lists SALARIO documents with no match in AFILIADO: the base search gets its messages, the
 * AFITRANS and AFI names and the TIPODOC, NRODOC key, and Linea prints each one.
 */
#include "verify/ValidarSalarioAfiliado.h"

namespace teso {

ValidarSalarioAfiliado::ValidarSalarioAfiliado(const CarpetaPrograma& programa, Dialogos& dialogos)
    : ChequeoBusqueda({"VERIFICANDO SALARIO CON AFILIADO. ESPERE...",
                       "Documentos existentes en SALARIO y no en AFILIADO", 49, Estilo::Cursiva, ""},
                      programa, dialogos, "AFITRANS", "AFI", {"TIPODOC", "NRODOC"}) {}

std::string ValidarSalarioAfiliado::Linea(const Registros& r) const {
    return Simple(r.Campo("TIPODOC")) + " " + Simple(r.Campo("NRODOC"));
}

}  // namespace teso

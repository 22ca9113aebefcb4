/*
 * Finds the declaration a data folder holds by opening it through Apertura and reading the first
 * SALARIO record. If Carpeta has not been called, CompletarSA opens a folder with an empty name.
 * Each step leaves its verdict in mensaje_: empty on success, otherwise the text of the problem.
 * Datos_Ok later shows that text in a dialog. datos_ is filled only when the table opens, has
 * records, and its first record has the four basic fields, non-null and equal to the one accepted
 * declaration.
 */
#include "verify/VerifZorvel.h"

#include "common/Dialogos.h"
#include "common/Formato.h"
#include "common/Numeros.h"
#include "common/Texto.h"

#include <array>

namespace teso {

namespace {
constexpr std::array<const char*, 4> kCamposBasicos = {"NUMLIQ", "TIPOLIQ", "TIPDJUR", "PERLIQ"};
}

void VerifZorvel::Carpeta(const std::string& dato, std::function<void()> latido) {
    // Replacing the Apertura drops any table still open from an earlier folder.
    baseCarpeta_ = std::make_unique<Apertura>(dialogos_);
    if (latido) baseCarpeta_->AlEsperar(std::move(latido));
    if (marcas_) baseCarpeta_->CompartirMarcas(marcas_);
    baseCarpeta_->BaseDBF(dato);
}

bool VerifZorvel::TablaAbierta(const std::string& nombre) {
    // A failed opening is tested before an empty table, and both messages begin with the table
    // name.
    if (!baseCarpeta_->Apertura_Ok())
        mensaje_ = nombre + " : Apertura Fallida";
    else if (baseCarpeta_->Tabla_Ok())
        mensaje_.clear();
    else
        mensaje_ = nombre + T(" : Tabla Vacía");
    return mensaje_.empty();
}

bool VerifZorvel::PrimerRegistroOk() {
    // This is only reached after TablaAbierta succeeded, so reg() is expected to point at the
    // first record.
    const Registros& r = *baseCarpeta_->reg();
    // A table without one of these fields cannot describe the declaration at all.
    for (const char* campo : kCamposBasicos) {
        // The first missing field, in the order NUMLIQ, TIPOLIQ, TIPDJUR, PERLIQ, is the one
        // named.
        if (!r.TieneCampo(campo)) {
            mensaje_ = std::string("SALARIO : NO EXISTE EL CAMPO ") + campo;
            return false;
        }
    }
    const Valor numLiq = r.Campo("NUMLIQ");
    const Valor tipoLiq = r.Campo("TIPOLIQ");
    const Valor tipoDjur = r.Campo("TIPDJUR");
    const Valor perLiq = r.Campo("PERLIQ");
    // Nulls are tested first, so a null field gets the "incomplete" message rather than the
    // "erroneous" one. The value test then accepts PERLIQ "2002/12 " after trimming and "o" or "a"
    // in either case, and rejects NUMLIQ 0.
    if (numLiq.EsNulo() || tipoLiq.EsNulo() || tipoDjur.EsNulo() || perLiq.EsNulo()) {
        mensaje_ = T("El registro 1 de Salario NO contiene algunos datos de la información básica") + "\r" +
                   T("(PERIODO LIQUIDADO, Nº LIQUIDACION, TIPO LIQUIDACION o TIPO DEC. JURADA)");
    } else if (texto::Recortar(perLiq.ComoTexto()) != "2002/12" || texto::Mayusculas(tipoDjur.ComoTexto()) != "O" ||
               texto::Mayusculas(tipoLiq.ComoTexto()) != "A" || !numLiq.EsNumero() || numLiq.Numero() <= 0) {
        mensaje_ = T("El registro 1 de Salario contiene datos erróneos") + "\r" +
                   "(PERIODO LIQUIDADO, TIPO LIQUIDACION o TIPO DEC. JURADA)";
    } else {
        mensaje_.clear();
    }
    return mensaje_.empty();
}

void VerifZorvel::CompletarSA() {
    if (!baseCarpeta_) Carpeta("");
    baseCarpeta_->TablaDBF("SALARIO");
    if (TablaAbierta("SALARIO") && PrimerRegistroOk()) {
        const Registros& r = *baseCarpeta_->reg();
        const std::string perLiq = r.Campo("PERLIQ").ComoTexto();
        // PERLIQ is read as year/month with positions counted from 1: "2002/12" gives mes "12" and
        // anio "2002".
        datos_.mes = formato::Numero(numeros::Val(texto::Medio(perLiq, 6, 2)), "00");
        datos_.anio = formato::Numero(numeros::Val(texto::Medio(perLiq, 1, 4)), "0000");
        datos_.tipoDeclaracion = r.Campo("TIPDJUR").ComoTexto();
        datos_.tipoLiquidacion = r.Campo("TIPOLIQ").ComoTexto();
        // The number is kept as the table's text, not reformatted.
        datos_.numeroLiquidacion = r.Campo("NUMLIQ").ComoTexto();
    }
    // The table is closed whether or not the checks passed.
    baseCarpeta_->CerrarTabla();
}

bool VerifZorvel::Datos_Ok() {
    // mensaje_ is left as it is, so Mensaje still reports it after the dialog.
    if (!mensaje_.empty()) dialogos_.mensaje(mensaje_, " ERROR", Icono::Critico);
    return mensaje_.empty();
}

}  // namespace teso

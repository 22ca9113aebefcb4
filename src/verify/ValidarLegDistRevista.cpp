/*
 * Builds PREVIOIN in the working folder from a model table widened to REVISTA's seniority fields.
 * It fills the table with one row per distinct agent, AROVT and AROTS. It then walks the rows,
 * counting each agent's differing seniorities and reporting agents with more than one. A failed
 * preparation is marked so the check does not pass unseen.
 */
#include "verify/ValidarLegDistRevista.h"

#include "common/Dialogos.h"
#include "data/AmpliacionCampos.h"
#include "data/Apertura.h"
#include "data/RutaTabla.h"
#include "data/TokenizadorSql.h"

namespace teso {

namespace {
/// A difference between two seniorities; an empty value never differs.
bool Distinta(const Valor& a, const Valor& b) { return !a.EsNulo() && !b.EsNulo() && a != b; }
}  // namespace

ValidarLegDistRevista::ValidarLegDistRevista(const CarpetaPrograma& programa, Dialogos& dialogos)
    : ChequeoEtapa2({"VERIFICANDO LEGAJOS Y ANTIG. EN REVISTA. ESPERE...",
                     "Variedad de antiguedades en REVISTA por Agente", 51, Estilo::Cursiva,
                     "Tip Documento   Cantidad Ant OVT   Cantidad Ots Ant."}),
      programa_(programa),
      dialogos_(dialogos) {}

std::string ValidarLegDistRevista::Tabla(const std::string& carpetaDatos) {
    const auto previo = programa_.Trabajo() / "PREVIOIN.DBF";
    std::error_code ec;
    // Any earlier PREVIOIN is removed so the model copy starts empty.
    std::filesystem::remove(previo, ec);
    std::filesystem::copy_file(programa_.Raiz() / "REVMODEL.DBF", previo, ec);
    // Seniorities as REVISTA holds them: a decimal cut here would hide a difference.
    const auto datos = ruta_tabla::Carpeta(carpetaDatos);
    std::string error;
    if (!AmpliacionCampos::Ampliar(previo, ruta_tabla::Buscar(datos, "REVISTA").value_or(datos / "REVISTA.DBF"),
                                   {{"XAROVT", "AROVT"}, {"XAROTS", "AROTS"}}, error)) {
        // When the widening fails, the message is shown and the failure marked, but the table name
        // is still returned.
        dialogos_.mensaje(error, " ERROR", Icono::Critico);
        MarcarFallaPreparacion();
        return "PREVIOIN.DBF";
    }
    Apertura base(dialogos_);
    base.AlEsperar(LatidoPedido());
    base.BaseDBF(programa_.Trabajo().string());
    base.Ejecutar(
        "INSERT INTO [PREVIOIN.DBF] SELECT TIPODOC, NRODOC, AROVT AS XAROVT, AROTS AS XAROTS "
        "FROM [REVISTA.DBF] IN " +
        LiteralSql(carpetaDatos) + " 'DBASE IV;' GROUP BY TIPODOC, NRODOC, AROVT, AROTS;");
    // Without its rows the check would pass unseen agents.
    if (!base.Apertura_Ok()) MarcarFallaPreparacion();
    return "PREVIOIN.DBF";
}

void ValidarLegDistRevista::CerrarAgente(ReporteErrores& libre) {
    // Both counters only ever rise from 1, so when neither exceeds 1 both are already 1 and no
    // reset is needed.
    if (variedadOvt_ > 1 || variedadOts_ > 1) {
        Informar(libre, " " + Simple(tipoRef_) + std::string(3, ' ') + Columna(numeroRef_, "########", 8) +
                            std::string(8, ' ') + Columna(Valor(variedadOvt_), "####", 4) + std::string(16, ' ') +
                            Columna(Valor(variedadOts_), "####", 4));
        variedadOvt_ = 1;
        variedadOts_ = 1;
    }
}

void ValidarLegDistRevista::ImprimirErrores(const Registros& r, ReporteErrores& libre) {
    const Valor tipo = r.Campo("TIPODOC");
    const Valor numero = r.Campo("NRODOC");
    // Agents are matched by the joined text of type and number, against the agent of the previous
    // row.
    if (Simple(tipo) + Simple(numero) == Simple(tipoRef_) + Simple(numeroRef_)) {
        // Each row is compared with the agent's first row, not with the one before it. Rows (5,1),
        // (5,2), (7,1) give OVT 2, since the third differs from 5, and OTS 2, since the second
        // differs from 1.
        if (Distinta(r.Campo("XAROVT"), arovtRef_)) ++variedadOvt_;
        if (Distinta(r.Campo("XAROTS"), arotsRef_)) ++variedadOts_;
        return;
    }
    // A new agent closes and reports the previous one, then becomes the reference.
    CerrarAgente(libre);
    tipoRef_ = tipo;
    numeroRef_ = numero;
    arovtRef_ = r.Campo("XAROVT");
    arotsRef_ = r.Campo("XAROTS");
}

bool ValidarLegDistRevista::Resumen(ReporteErrores& libre) {
    // The last agent has no following row to close it, so it is closed here before the base
    // summary.
    CerrarAgente(libre);
    return ChequeoEtapa2::Resumen(libre);
}

}  // namespace teso

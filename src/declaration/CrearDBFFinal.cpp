/*
 * Builds the four final tables of a run in the working folder from the employer's input tables,
 * through SQL statements run by an Apertura. The constructor lays empty model copies in that
 * folder. Generar then opens the data folder, rebuilds RVPREVIO and widens the final tables'
 * number fields, and only after that inserts into each final table in turn, keeping each
 * statement's affected-record count in capturados_. A failure before the inserts closes the base,
 * sets fallaPreparacion_ and returns without a summary. Otherwise a summary pairs the caller's
 * read counts with the captured ones.
 */
#include "declaration/CrearDBFFinal.h"

#include "common/AvanzarBarra.h"
#include "common/Dialogos.h"
#include "common/Formato.h"
#include "common/Pantalla.h"
#include "common/TablasFinales.h"
#include "common/Texto.h"
#include "data/AmpliacionCampos.h"
#include "data/ArchivoDbf.h"
#include "data/RutaTabla.h"
#include "data/TokenizadorSql.h"

#include <algorithm>

namespace teso {

namespace {

// One final table after the employer's: its progress legend and the two halves of its INSERT,
// which go on either side of the working folder's IN clause.
struct TablaFinal {
    const char* leyenda;
    const char* insercion;  ///< the statement after its IN clause
    const char* previo;     ///< the rest after the working folder's IN clause (the join of RVPREVIO), or ""
};

// Entries 0 to 2 go with kTablasFinales 1 to 3, because Generar builds the employer's statement
// itself from the model's field list. Only the AFILIADO statement reads RVPREVIO, so only it ends
// in "IN " and has a second half.
const std::array<TablaFinal, 3> kAgentesCargosSalarios{{
    {"CREANDO AFILIADO DEFINITIVO. ESPERE ...",
     "SELECT AFILIADO.CODEMP, AFILIADO.TIPODOC, AFILIADO.NRODOC, AFILIADO.CUIL, AFILIADO.APENOM, "
     "AFILIADO.DOMICILIO, AFILIADO.LOCALIDAD, AFILIADO.CODPOSTAL, AFILIADO.FECNAC, AFILIADO.NACIONA, "
     "AFILIADO.SEXO, AFILIADO.ESTCIVIL, AFILIADO.ESTUAFI, AFILIADO.PROFE, AFILIADO.CANTHIJOS, "
     "RVPREVIO.XAROVT, RVPREVIO.XAROTS FROM AFILIADO LEFT JOIN [RVPREVIO.DBF] IN ",
     "ON AFILIADO.TIPODOC=RVPREVIO.TIPODOC AND AFILIADO.NRODOC=RVPREVIO.NRODOC"},
    {"CREANDO REVISTA DEFINITIVO. ESPERE ...",
     "SELECT REVISTA.CODEMP, AFILIADO.CUIL, REVISTA.NCARGO, REVISTA.NROLEG, REVISTA.FINGEMP, REVISTA.FECBAJA, "
     "REVISTA.REGEST, REVISTA.ENCPREV, REVISTA.MODREV, REVISTA.AGRUP, REVISTA.CATRE, REVISTA.CATFU, "
     "REVISTA.CARGO, REVISTA.FECPOS, REVISTA.REGH, REVISTA.FORPAGO FROM REVISTA LEFT JOIN AFILIADO ON "
     "REVISTA.TIPODOC=AFILIADO.TIPODOC AND REVISTA.NRODOC=AFILIADO.NRODOC",
     ""},
    {"CREANDO SALARIO DEFINITIVO. ESPERE ...",
     "SELECT SALARIO.CODEMP, AFILIADO.CUIL, SALARIO.NCARGO, SALARIO.PERLIQ, SALARIO.NUMLIQ, SALARIO.TIPOLIQ, "
     "SALARIO.TIPDJUR, SALARIO.CODCOVT, SALARIO.CODCEMP, SALARIO.TIPCONC, SALARIO.DESCRI, SALARIO.IMPORTE "
     "FROM SALARIO LEFT JOIN AFILIADO ON SALARIO.TIPODOC=AFILIADO.TIPODOC AND SALARIO.NRODOC=AFILIADO.NRODOC",
     ""},
}};

}  // namespace

CrearDBFFinal::CrearDBFFinal(const CarpetaPrograma& programa, std::string carpetaDatos, std::filesystem::path destino,
                             Pantalla& pantalla, Dialogos& dialogos)
    : programa_(programa),
      carpetaDatos_(std::move(carpetaDatos)),
      destino_(std::move(destino)),
      pantalla_(pantalla),
      dialogos_(dialogos),
      base_(dialogos) {
    // Lets the screen's Latir run while the table layer waits on a long statement.
    base_.AlEsperar([&pantalla] { pantalla.Latir(); });
    // A model that is missing leaves its table missing: `Generar` then fails on it.
    for (const auto nombre : kTablasFinales) {
        // overwrite_existing replaces a table left by an earlier run with the empty model. A copy
        // error is kept in ec and not checked, so the loop goes on with the next table.
        const auto modelo = ruta_tabla::Buscar(programa_.Raiz(), nombre);
        std::error_code ec;
        if (modelo)
            std::filesystem::copy_file(*modelo, destino_ / nombre, std::filesystem::copy_options::overwrite_existing,
                                       ec);
    }
}

std::string CrearDBFFinal::SentenciaEmpleador(const std::string& destino) const {
    // The employer's table may carry further fields: copy those of the final table only.
    std::string campos;
    std::string error;
    // Reads the field names of the empty model copy in destino_. For fields A and B the statement
    // selects "A, B" from DATOSEMP.DBF, so any extra employer fields stay out.
    if (auto modelo = ArchivoDbf::Abrir(destino_ / kTablasFinales[0], error))
        for (const auto& campo : modelo->Campos()) campos += (campos.empty() ? "" : ", ") + campo.nombre;
    // When the model cannot be opened or has no fields, every column of DATOSEMP is selected.
    if (campos.empty()) campos = "*";
    return "INSERT INTO [" + std::string(kTablasFinales[0]) + "] IN " + destino + "SELECT " + campos +
           " FROM [DATOSEMP.DBF];";
}

bool CrearDBFFinal::PrepararPrevio(const std::string& trabajo) {
    // One seniority row per agent, so that the left join gives each agent exactly one final row:
    // the agent's non-blank seniorities when its posts carry some. Without it the agents would
    // go out with blank seniorities, so a failure here fails the run.
    const auto previo = destino_ / "RVPREVIO.DBF";
    std::error_code ec;
    // The old RVPREVIO is removed first so that the copy starts from the empty model. The
    // removal's own error is ignored, so a missing file does not stop the step.
    std::filesystem::remove(previo, ec);
    if (!std::filesystem::copy_file(programa_.Raiz() / "REVMODEL.DBF", previo, ec)) {
        dialogos_.mensaje("NO SE PUDO CREAR LA TABLA 'RVPREVIO' EN " + destino_.string(), " ERROR", Icono::Critico);
        return false;
    }
    // Sized after the stage-2 seniority table, itself sized after REVISTA.
    std::string error;
    // Widens RVPREVIO's fields after PREVIOIN.DBF so that the MAX values below fit.
    if (!AmpliacionCampos::Ampliar(previo, destino_ / "PREVIOIN.DBF", {}, error)) {
        dialogos_.mensaje(error, " ERROR", Icono::Critico);
        return false;
    }
    // Grouping on TIPODOC and NRODOC gives one row per agent. MAX takes the highest value of each
    // seniority across the agent's posts, so the result is non-blank when any post has one. Both
    // tables are read and written in the working folder through `trabajo`.
    base_.Ejecutar("INSERT INTO [RVPREVIO.DBF] IN " + trabajo +
                   "SELECT TIPODOC, NRODOC, MAX(XAROVT) AS XAROVT, MAX(XAROTS) AS XAROTS FROM [PREVIOIN.DBF] IN " +
                   trabajo + "GROUP BY TIPODOC, NRODOC;");
    return base_.Apertura_Ok();
}

bool CrearDBFFinal::AmpliarFinales() {
    // Each final table's number fields hold every value of the fields they copy, whatever width
    // the employer's tables give them: a value that passed verification arrives unchanged.
    struct Origen {
        std::string_view final;
        std::filesystem::path fuente;
    };
    const auto datos = ruta_tabla::Carpeta(carpetaDatos_);
    // A table found in the data folder gives its found path; otherwise the bare name under that
    // folder is passed on.
    const auto entrada = [&](const char* tabla) { return ruta_tabla::Buscar(datos, tabla).value_or(datos / tabla); };
    // AFIFINAL appears twice: it is widened after AFILIADO and again after RVPREVIO, because it
    // takes its seniority fields from RVPREVIO. RVPREVIO must therefore exist already, which
    // Generar ensures by calling PrepararPrevio first.
    const std::array<Origen, 5> origenes{{{kTablasFinales[0], entrada("DATOSEMP")},
                                          {kTablasFinales[1], entrada("AFILIADO")},
                                          {kTablasFinales[1], destino_ / "RVPREVIO.DBF"},
                                          {kTablasFinales[2], entrada("REVISTA")},
                                          {kTablasFinales[3], entrada("SALARIO")}}};
    for (const auto& origen : origenes) {
        std::string error;
        // The first source that cannot be applied stops the loop, and the tables widened before it
        // stay widened.
        if (!AmpliacionCampos::Ampliar(destino_ / origen.final, origen.fuente, {}, error)) {
            dialogos_.mensaje(error, " ERROR", Icono::Critico);
            return false;
        }
    }
    return true;
}

bool CrearDBFFinal::Generar(const std::vector<CantidadRegTablas>& Clcr) {
    // Reset so that a failed run reports zero counts and no flag left from a previous call.
    capturados_ = {};
    fallaPreparacion_ = false;
    Pantalla& pantalla = pantalla_;
    // The IN clause of every insert: the folder as an SQL literal, then the dBASE IV connect text.
    // It ends in a space, so "SELECT" or "ON" can follow it directly.
    const std::string destino = LiteralSql(destino_.string()) + " 'DBASE IV;' ";

    base_.BaseDBF(carpetaDatos_);
    // The order of the short-circuit matters: RVPREVIO is built only on an open base, and the
    // widening runs only once RVPREVIO exists.
    if (!base_.Apertura_Ok() || !PrepararPrevio(destino) || !AmpliarFinales()) {
        base_.CerrarBase();
        fallaPreparacion_ = true;
        return false;
    }

    for (std::size_t i = 0; i < kTablasFinales.size(); ++i) {
        std::string sentencia;
        if (i == 0) {
            pantalla.Leyenda("CREANDO EMPLEADOR DEFINITIVO. ESPERE ...");
            sentencia = SentenciaEmpleador(destino);
        } else {
            pantalla.Leyenda(kAgentesCargosSalarios[i - 1].leyenda);
            const TablaFinal& tabla = kAgentesCargosSalarios[i - 1];
            // For agents the statement reads "... LEFT JOIN [RVPREVIO.DBF] IN " + destino + "ON
            // AFILIADO.TIPODOC=...". This places the working folder's IN clause between the joined
            // table and its ON condition.
            sentencia = "INSERT INTO [" + std::string(kTablasFinales[i]) + "] IN " + destino + tabla.insercion;
            if (*tabla.previo != '\0') sentencia += destino + tabla.previo;
        }
        // The progress bar shows steps 1 to 4 of 4, one per final table, each shown before its
        // statement runs.
        AvanzarBarra(static_cast<long>(i + 1), 4, pantalla);
        base_.Ejecutar(sentencia);
        // A failed statement leaves the table's count at 0, the same as a statement that inserted
        // nothing.
        if (base_.Apertura_Ok()) capturados_[i] = base_.Registros_Afectados();
    }
    base_.CerrarBase();

    // Any table at 0 records, whether it failed or was empty, turns the run into a failure with
    // the error title.
    const bool falla = std::find(capturados_.begin(), capturados_.end(), 0L) != capturados_.end();
    ResumenTablas resumen;
    resumen.titulo = falla ? "INFORMACION FINAL C/ERRORES" : "INFORMACION FINAL OK";
    if (falla) resumen.mensaje = T("ERROR!!. Hay al menos una tabla que no capturó Registros");
    for (std::size_t i = 0; i < capturados_.size(); ++i) {
        // A row beyond Clcr shows a default-constructed read entry next to its captured count. For
        // example, with three Clcr entries the fourth row pairs an empty entry with
        // capturados_[3].
        const CantidadRegTablas leida = i < Clcr.size() ? Clcr[i] : CantidadRegTablas{};
        resumen.filas.push_back({leida.NombreTabla,
                                 formato::Numero(static_cast<double>(leida.CantidadRegistros), "##,###,##0"),
                                 formato::Numero(static_cast<double>(capturados_[i]), "##,###,##0")});
    }
    dialogos_.resumenTablas(resumen);
    return !falla;
}

}  // namespace teso

/*
 * Builds the stage-2 work tables and their indexes with fixed statements run on a base opened on
 * the working folder. Each `kTablas` entry creates a table and fills it by grouping one input
 * table of the data folder. `kIndices` indexes the first three. `Generar` runs only the entries of
 * the requested part, showing each step's legend and progress bar, and stops at the first
 * statement after which `Apertura_Ok` is false.
 */
#include "verify/CrearTablasTrans.h"

#include "common/AvanzarBarra.h"
#include "common/Pantalla.h"
#include "data/Apertura.h"
#include "data/TokenizadorSql.h"

#include <array>

namespace teso {

namespace {

using Parte = CrearTablasTrans::Parte;

// The fill statement is split just before its GROUP BY so the data folder and its "DBASE IV;" type
// can go after IN.
struct PasoTabla {
    Parte parte;
    const char* leyenda;
    const char* crear;
    const char* seleccion;  ///< the grouping statement, up to its FROM
    const char* agrupacion;
};

// In APPTRANS, ABS(CINT(comparison)) is 1 for a row that matches and 0 for one that does not. So
// TRSA sums only the 'RSA' amounts and CLIQ counts the 'LIQ' rows, grouped on the number of
// ENCPREV.
constexpr std::array<PasoTabla, 4> kTablas{{
    {Parte::Conteos, "CREANDO TABLA TRANS. AFILIADO. ESPERE ...",
     "CREATE TABLE [AFITRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, CANTIDAD DOUBLE);",
     "INSERT INTO [AFITRANS.DBF] SELECT TIPODOC, NRODOC,COUNT(*) AS CANTIDAD FROM [AFILIADO.DBF] IN ",
     "GROUP BY TIPODOC, NRODOC;"},
    {Parte::Conteos, "CREANDO TABLA TRANS. REVISTA. ESPERE ...",
     "CREATE TABLE [REVTRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, NCARGO DOUBLE, CANTIDAD DOUBLE);",
     "INSERT INTO [REVTRANS.DBF] SELECT TIPODOC, NRODOC, NCARGO,COUNT(*) AS CANTIDAD FROM [REVISTA.DBF] IN ",
     "GROUP BY TIPODOC, NRODOC, NCARGO;"},
    {Parte::Conteos, "CREANDO TABLA TRANS. SALARIO. ESPERE ...",
     "CREATE TABLE [SALTRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, NCARGO DOUBLE);",
     "INSERT INTO [SALTRANS.DBF] SELECT TIPODOC, NRODOC, NCARGO FROM [SALARIO.DBF] IN ",
     "GROUP BY TIPODOC, NRODOC, NCARGO;"},
    {Parte::Aportes, "CREANDO TABLA TRANS. AP. PERS. ESPERE ...",
     "CREATE TABLE [APPTRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, NCARGO DOUBLE, "
     "ECPREV DOUBLE, TRSA DOUBLE, CLIQ DOUBLE, CANTREG DOUBLE);",
     "INSERT INTO [APPTRANS.DBF] SELECT TIPODOC, NRODOC, NCARGO, VAL(ENCPREV) AS ECPREV, "
     "SUM(IMPORTE*ABS(CINT(TIPCONC='RSA'))) AS TRSA, SUM(ABS(CINT(TIPCONC='LIQ'))) AS CLIQ, "
     "COUNT(*) AS CANTREG FROM [SALARIO.DBF] IN ",
     "GROUP BY TIPODOC, NRODOC, NCARGO, VAL(ENCPREV);"},
}};

struct PasoIndice {
    const char* leyenda;
    const char* sentencia;
};

constexpr std::array<PasoIndice, 3> kIndices{{
    {"CREANDO INDICE TRANS. AFILIADO. ESPERE ...", "CREATE INDEX AFI ON [AFITRANS.DBF]([TIPODOC], [NRODOC]);"},
    {"CREANDO INDICE TRANS. REVISTA. ESPERE ...", "CREATE INDEX REV ON [REVTRANS.DBF]([TIPODOC], [NRODOC], [NCARGO]);"},
    {"CREANDO INDICE TRANS. SALARIO. ESPERE ...", "CREATE INDEX SAL ON [SALTRANS.DBF]([TIPODOC], [NRODOC], [NCARGO]);"},
}};

}  // namespace

bool CrearTablasTrans::Generar(const std::string& carpetaDatos, Pantalla& pantalla, Parte parte) {
    Apertura base(dialogos_);
    base.AlEsperar([&pantalla] { pantalla.Latir(); });
    base.BaseDBF(programa_.Trabajo().string());
    // If the working base did not open, no statement runs and false is returned.
    bool ok = base.Apertura_Ok();
    // The data folder enters the statements as a quoted string, whatever characters it holds.
    const std::string enCarpeta = LiteralSql(carpetaDatos) + " 'DBASE IV;' ";
    // The bar counts over the whole array, so `Aportes` alone shows step 4 of 4.
    const auto mostrar = [&](const char* leyenda, long paso, long total) {
        pantalla.Leyenda(leyenda);
        AvanzarBarra(paso, total, pantalla);
    };
    const auto incluye = [parte](Parte de) { return parte == Parte::Todo || parte == de; };
    for (std::size_t i = 0; ok && i < kTablas.size() && !pantalla.DetencionPedida(); ++i) {
        if (!incluye(kTablas[i].parte)) continue;
        mostrar(kTablas[i].leyenda, static_cast<long>(i + 1), static_cast<long>(kTablas.size()));
        base.Ejecutar(kTablas[i].crear);
        // A failed CREATE skips its fill, since the fill would have no table.
        if (!base.Apertura_Ok()) {
            ok = false;
            break;
        }
        // The fill is selection, folder clause and grouping joined, as "...FROM [AFILIADO.DBF] IN
        // " + folder literal + " 'DBASE IV;' GROUP BY TIPODOC, NRODOC;".
        base.Ejecutar(std::string(kTablas[i].seleccion) + enCarpeta + kTablas[i].agrupacion);
        ok = base.Apertura_Ok();
    }
    // For `Parte::Indices` alone, the table loop runs nothing, so `ok` is still the base's
    // opening.
    for (std::size_t i = 0; ok && incluye(Parte::Indices) && i < kIndices.size() && !pantalla.DetencionPedida(); ++i) {
        mostrar(kIndices[i].leyenda, static_cast<long>(i + 1), static_cast<long>(kIndices.size()));
        base.Ejecutar(kIndices[i].sentencia);
        ok = base.Apertura_Ok();
    }
    // The screen is rested before returning, whether or not a statement failed.
    pantalla.Reposar();
    // A stopped run's tables are incomplete.
    return ok && !pantalla.DetencionPedida();
}

}  // namespace teso

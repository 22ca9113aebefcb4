/*
 * Reports, for each post of the grouped APPTRANS table, the totals that break the salary rules. A
 * row can give up to three report lines, one per failed test, all sharing its formatted columns.
 */
#include "verify/ValidarAportesPers.h"

#include "common/Texto.h"

namespace teso {

ValidarAportesPers::ValidarAportesPers()
    : ChequeoEtapa2({"VERIFICANDO APORTES PERSONALES. ESPERE...",
                     "Control de Importes, Cantidad de Registros y Liquido establecidos", 80, Estilo::Normal,
                     Utf8("Tip  Documento  Nº Cargo  Suma Importes  Cant. Registros  Cant Líquidos  Novedad")}) {}

std::string ValidarAportesPers::Tabla(const std::string& /*carpetaDatos*/) { return "APPTRANS.DBF"; }

void ValidarAportesPers::ImprimirErrores(const Registros& r, ReporteErrores& libre) {
    const Valor suma = r.Campo("TRSA");
    const Valor registros = r.Campo("CANTREG");
    const Valor liquidos = r.Campo("CLIQ");
    const struct {
        bool falla;
        const char* novedad;
    } pruebas[] = {
        {suma.Numero() != 0, "IMP.> 0"},
        {registros.Numero() != 3, "REG.> 3"},
        {liquidos.Numero() != 1, "LIQ ERR"},
    };
    // The row's columns are formatted only for a row that has something to report.
    std::string comun;
    for (const auto& prueba : pruebas) {
        if (!prueba.falla) continue;
        // The columns are built on the first failure and reused. For example, CANTREG 2 and CLIQ 0
        // give two lines with the same columns, ending "REG.> 3" and "LIQ ERR".
        if (comun.empty())
            comun = " " + Simple(r.Campo("TIPODOC")) + std::string(4, ' ') + Columna(r.Campo("NRODOC"), "########", 8) +
                    std::string(4, ' ') + Columna(r.Campo("NCARGO"), "####", 4) + std::string(4, ' ') +
                    Columna(suma, "##,###,##0.00", 13) + std::string(6, ' ') + Columna(registros, "###,##0", 7) +
                    std::string(9, ' ') + Columna(liquidos, "###,##0", 7) + std::string(5, ' ');
        Informar(libre, comun + prueba.novedad);
    }
}

}  // namespace teso

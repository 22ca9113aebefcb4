#pragma once

#include "preview/TotalesDeclaracion.h"

#include <array>
#include <string>
#include <vector>

namespace teso {

/// The three page forms of a declaration: the totals sheet (`frmDJ1P`), the detail sheets of
/// the analytic section (`frmDJ2`) and the person sheets (`frmDJ3`).
enum class TipoHoja { Totales, Detalle, Personas };

/// Whether "Adicionar  a ZIP" may be pressed while sheet `numero` (from 1) is shown: only on
/// the first two sheets, the declaration proper.
constexpr bool AdicionarZipEnHoja(int numero) { return numero == 1 || numero == 2; }

/// Everything one sheet shows, ready to paint: the header taken from the title of the report,
/// the sheet's number and the number of sheets, and the rows of its kind. Plain data.
struct HojaDeclaracion {
    /// Rows of a detail sheet and of a person sheet.
    static constexpr int kFilasDetalle = 57;
    static constexpr int kFilasPersonas = 49;

    /// One row of a detail sheet (`CONCEPTO`, `DESCRI`, `CANTIDAD`, `IMPORTE`).
    struct FilaDetalle {
        std::string concepto;
        std::string descri;
        std::string cantidad;
        std::string importe;
        bool negrita = false;
        /// The amount in words: `concepto` spans the whole row, the other three are hidden.
        bool filaCompleta = false;
    };

    /// One row of a person sheet: `CUILP`, `APENOMP`, `FINGEMPP`, `FECBAJAP`, `DECDESIG`,
    /// `DECCESE`, `ENCPR`, as the report holds them.
    using FilaPersona = std::array<std::string, 7>;

    TipoHoja tipo = TipoHoja::Totales;
    int numero = 1;         ///< `HOJA`
    int cantidadHojas = 1;  ///< `THOJAS`
    /// The twelve title fields (field k at index k - 1): `CE`, `NE`, `NDJ`, `NDJM`, `PL`,
    /// `TDJ`, `TL`, `FECHA`, `NV`, `NL`, `CBARRA1` (the bar-code text), `NUCU`.
    std::array<std::string, 12> titulo;

    TotalesDeclaracion totales;         ///< the totals sheet only
    std::vector<FilaDetalle> detalle;   ///< a detail sheet only, at most kFilasDetalle
    std::vector<FilaPersona> personas;  ///< a person sheet only, at most kFilasPersonas
};

}  // namespace teso

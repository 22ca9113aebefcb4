#pragma once

#include <array>
#include <optional>
#include <string>

namespace teso {

/// The figures of the totals sheet, already formatted as the sheet shows them: the rows by
/// pension regime, the subtotals of blocks A to C, the totals of block D and the adjustment
/// and totals of block E. Plain data built by `LlenadoTotales`.
struct TotalesDeclaracion {
    /// The row of one regime index: `CANTAG`, `NOMINAL`, `APPER`, `APPAT`.
    struct Fila {
        std::string agentes;
        std::string nominal;
        std::string personal;
        std::string patronal;
    };

    /// The four subtotal labels of a block (agents, nominal, personal, employer).
    struct Subtotal {
        std::string agentes;
        std::string nominal;
        std::string personal;
        std::string patronal;
    };

    /// Indexed by the totals-section index (0 to 24); a row without a line of the report keeps
    /// its dotted placeholder (nullopt).
    std::array<std::optional<Fila>, 25> filas;
    /// Blocks A, B and C: `TOTAGP`..., `TOTAGC`..., `TOTAGM`...
    std::array<Subtotal, 3> rubros;

    std::string TOTAGGEP;  ///< agents of the three blocks
    std::string TOTAGGND;  ///< agents total of the report ("FIN DECTOTAL" field 2)
    std::string TOTAGAP;   ///< agents with pension discounts ("FIN DECTOTAL" field 3)
    std::string TOTNOMG;
    std::string TOTAPPERG;
    std::string TOTAPPATG;

    std::string AJUSTEAPPATGR;  ///< rounding adjustment of the employer contributions
    std::string TOTAPPERGR;
    std::string TOTAPPATGR;
    std::string TOTGAPEAPA;  ///< personal plus employer contributions, adjusted
    std::string TLPESOS;     ///< that total in words

    /// Employer total of the three blocks and grand total (personal + employer), both before
    /// the adjustment, and the adjustment itself.
    double totalPatronal = 0;
    double totalGeneral = 0;
    double ajuste = 0;
};

}  // namespace teso

#pragma once

#include "preview/TotalesDeclaracion.h"

namespace teso {

class Tokenizen;

/// The totals sheet from the totals section of a report (`LlenarTotales`, `LlenarAjuste`):
/// each line fills the row of its index and adds to its block, the "FIN DECTOTAL" line gives
/// the two agent counters, and the rounding adjustment completes block E.
///
/// Blocks: A for the indexes 1 to 5 and 10 to 12, B for 13 to 24, C for 6 to 9. The form has
/// no rows for 18 to 21 (contracts of the regimes of block C): such a line shows no row of
/// its own but is added to block B, so that the subtotals, the grand total and the amount
/// in words still agree with the analytic section. A line whose first field is not a whole
/// number from 1 to 24 is left out.
class LlenadoTotales {
public:
    /// A line of the totals section, fields 1 to 5 (index, agents, nominal, personal,
    /// employer). Missing fields count as blank; a field that is not a number adds 0 and is
    /// shown as it stands.
    void Linea(const Tokenizen& campos);

    /// The "FIN DECTOTAL" line: fields 2 and 3 are the agents total and the agents with
    /// pension discounts.
    void Fin(const Tokenizen& campos);

    /// The sheet's figures with the rounding adjustment `ajuste` (an amount, normally 0).
    [[nodiscard]] TotalesDeclaracion Resultado(double ajuste) const;

    /// Block (0 for A, 1 for B, 2 for C) of a totals index; -1 for an index of no block.
    static int Rubro(int indice);
    /// Whether the totals sheet has a row for the index.
    static bool TieneFila(int indice);

private:
    /// Sums of one block: agents, nominal, personal, employer.
    struct Suma {
        double agentes = 0;
        double nominal = 0;
        double personal = 0;
        double patronal = 0;
    };

    TotalesDeclaracion totales_;
    Suma rubros_[3];
};

}  // namespace teso

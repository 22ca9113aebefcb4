#pragma once

#include "preview/TotalesDeclaracion.h"

namespace teso {

class LienzoHoja;

/// The body of the totals sheet (`frmDJ1P`): blocks A to C with their rows by regime, fixed
/// captions and percentages and subtotals, block D with the totals and the agent counts, and
/// block E with the rounding adjustment, the totals and the amount in words.
class PintorTotales {
public:
    /// Draws the blocks from `arriba` down (form units). Returns the bottom of block E.
    static double Pintar(LienzoHoja& lienzo, const TotalesDeclaracion& totales, double arriba);
};

}  // namespace teso

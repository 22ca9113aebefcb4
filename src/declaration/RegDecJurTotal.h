#pragma once

namespace teso {

/// One totals row of the declaration: a regime index and its figures. Also the running
/// totals of the current regime-8 person.
struct RegDecJurTotal {
    double DatoIndice = 0;
    long CANTIDAD = 0;
    double NomSujAp = 0;
    double DesPrev = 0;
    double ContPatPrev = 0;
    double DesAsis = 0;
    double ContPatAsis = 0;
};

}  // namespace teso

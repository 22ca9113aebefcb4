#include "common/AvanzarBarra.h"

#include "common/Pantalla.h"

#include <cmath>
#include <limits>

namespace teso {

namespace {
constexpr double kAnchoCompleto = 4585.0;
}

int AnchoBarra(long i, long n) {
    if (n <= 0) return 0;
    const double ancho = std::floor(static_cast<double>(i) * kAnchoCompleto / static_cast<double>(n));
    // Only a caller outside 1..n could leave the range of an int; keep it representable.
    if (ancho > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (ancho < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(ancho);
}

void AvanzarBarra(long i, long n, Pantalla& pantalla) {
    if (n <= 0) return;
    const int ancho = AnchoBarra(i, n);
    if (ancho != pantalla.AnchoBarra()) pantalla.PonerAnchoBarra(ancho);
}

}  // namespace teso

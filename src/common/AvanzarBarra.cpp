#include "common/AvanzarBarra.h"

#include "common/Pantalla.h"

#include <algorithm>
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

void AvanceBarra::Mover(long i) {
    AvanzarBarra(i, n_, pantalla_);
    if (n_ <= 0 || i < 1 || i > n_) {
        desde_ = hasta_ = 0;  // outside the walk: every call works it out
        return;
    }
    // The width grows with the record: the records of one width are found from the exact
    // bounds, then checked against the width itself so a rounding of either cannot differ.
    const int ancho = AnchoBarra(i, n_);
    const auto bordeDe = [this](int w) {  // the first record of width w or more
        const double exacto = std::ceil(static_cast<double>(w) * static_cast<double>(n_) / kAnchoCompleto);
        auto j = static_cast<long>(std::clamp(exacto, 1.0, static_cast<double>(n_) + 1));
        while (j > 1 && AnchoBarra(j - 1, n_) >= w) --j;
        while (j <= n_ && AnchoBarra(j, n_) < w) ++j;
        return j;
    };
    desde_ = std::min(i, bordeDe(ancho));
    hasta_ = std::max(i + 1, bordeDe(ancho + 1));
}

}  // namespace teso

#pragma once

namespace teso {

class Pantalla;

/// Width of the progress bar for record `i` of `n`: the integer part of i × 4585 / n,
/// computed in floating point (n = 1000: i = 1 gives 4, 500 gives 2292, 1000 gives 4585; the
/// bar's frame is 4575 wide and cuts off the excess). Returns 0 when `n` is not positive.
int AnchoBarra(long i, long n);

/// Sets the main screen's bar to AnchoBarra(i, n) only when that differs from its current
/// width, so a call that would not move the bar costs no repaint. Does nothing when `n` is
/// not positive.
void AvanzarBarra(long i, long n, Pantalla& pantalla);

/// The bar of one walk over `n` records: `Avanzar(i)` leaves the bar as AvanzarBarra(i, n)
/// would while nothing else moves it, but works the width out only at the records where it
/// changes, not at every record of a walk of millions.
class AvanceBarra {
public:
    AvanceBarra(long n, Pantalla& pantalla) : n_(n), pantalla_(pantalla) {}

    void Avanzar(long i) {
        if (i < desde_ || i >= hasta_) Mover(i);
    }

private:
    /// Sets the bar for record `i` and finds the records that share its width.
    void Mover(long i);

    long n_;
    Pantalla& pantalla_;
    long desde_ = 0;  ///< the first record of the width last set
    long hasta_ = 0;  ///< the first record past it
};

}  // namespace teso

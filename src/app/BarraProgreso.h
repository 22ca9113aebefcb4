#pragma once

#include <QFrame>

namespace teso::app {

/// `Frame3(1)` with `BARRA`: a white frame 4575 twips wide and the bar inside it, whose width
/// (in twips) the run sets; 15 when idle.
class BarraProgreso : public QFrame {
    Q_OBJECT
public:
    explicit BarraProgreso(QWidget* padre = nullptr);

    [[nodiscard]] int Ancho() const { return ancho_; }
    /// Sets the bar's width in twips; the frame cuts off what exceeds it.
    void PonerAncho(int ancho);

private:
    QFrame* barra_;
    int ancho_ = 15;
};

}  // namespace teso::app

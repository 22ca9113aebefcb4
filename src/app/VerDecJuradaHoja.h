#pragma once

#include "preview/HojaDeclaracion.h"

#include <QWidget>

namespace teso::app {

/// The page window of the sheet shown by the declaration preview: `frmDJ1P`, `frmDJ2` or
/// `frmDJ3` after the kind of sheet it holds, 10815 by 16215 twips, drawn by the sheets'
/// painter. It is inert: it takes no mouse or keyboard input.
class VerDecJuradaHoja : public QWidget {
    Q_OBJECT
public:
    explicit VerDecJuradaHoja(QWidget* padre);

    /// Shows `hoja`; the window's name follows its page form.
    void Mostrar(HojaDeclaracion hoja);
    [[nodiscard]] const HojaDeclaracion& Hoja() const { return hoja_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    HojaDeclaracion hoja_;
};

}  // namespace teso::app

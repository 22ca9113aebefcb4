#pragma once

#include "app/ImpresoraActual.h"

#include <QObject>
#include <QRect>

class QButtonGroup;
class QRadioButton;
class QWidget;

namespace teso::app {

/// The "A4"/"Legal" pair of option buttons of every print form (`SELEC_HOJA(9)` and
/// `SELEC_HOJA(5)`, ids the printer codes of the papers), A4 chosen at start.
class EleccionPapel : public QObject {
    Q_OBJECT

public:
    /// The two buttons on `padre`, at `lugarA4` and `lugarLegal`.
    EleccionPapel(QWidget* padre, const QRect& lugarA4, const QRect& lugarLegal);

    [[nodiscard]] Papel Elegido() const { return elegido_; }
    void Elegir(Papel papel);
    [[nodiscard]] QRadioButton* A4() const { return a4_; }
    [[nodiscard]] QRadioButton* Legal() const { return legal_; }

private:
    QButtonGroup* grupo_;
    QRadioButton* a4_;
    QRadioButton* legal_;
    Papel elegido_ = Papel::A4;
};

}  // namespace teso::app

#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace teso::app {

/// A label of a form: named as the form names it (so tests and the screens find it), at
/// `lugar` in pixels, plain text that wraps inside its box.
QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto, QRect lugar);

/// A button of a form, named as the form names it, at `lugar` in pixels. Enter or Space press
/// it while it has the focus; Enter in a text box does not.
QPushButton* Boton(QWidget* padre, const QString& nombre, const QString& texto, QRect lugar);

}  // namespace teso::app

#pragma once

#include "common/Dialogos.h"

#include <QDialog>

class QLabel;

namespace teso::app {

/// `RESUMENLC`: the counts of the four final tables (read and captured) at the end of a clean
/// run, with the title and, when a table captured nothing, the red message. Closed by
/// "Aceptar".
class ResumenLC : public QDialog {
    Q_OBJECT
public:
    explicit ResumenLC(const ResumenTablas& resumen, QWidget* padre = nullptr);

    [[nodiscard]] QString Titulo() const;
    [[nodiscard]] QString Mensaje() const;
    /// Text of row `fila` (0 to 3), column 0 name, 1 read, 2 captured.
    [[nodiscard]] QString Celda(int fila, int columna) const;

private:
    QLabel* titulo_;
    QLabel* mensaje_;
    QList<QList<QLabel*>> celdas_;
};

}  // namespace teso::app

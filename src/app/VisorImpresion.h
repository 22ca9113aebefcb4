#pragma once

#include "viewer/LineaVisor.h"

#include <QFont>
#include <QPainter>

class QPrinter;

namespace teso::app {

/// A text report going to the printer line by line, each line in its own font size, bold and
/// italic, in the viewer's font; a new page starts when the next line no longer fits. The
/// system does not paginate text reports itself. Printer failures are not reported: a printer
/// that cannot start takes the lines and prints nothing.
class VisorImpresion {
public:
    /// Starts the document on `impresora` (may be null: nothing is printed).
    VisorImpresion(QPrinter* impresora, const QFont& letra);
    ~VisorImpresion();
    VisorImpresion(const VisorImpresion&) = delete;
    VisorImpresion& operator=(const VisorImpresion&) = delete;

    /// Prints one line below the previous one.
    void Linea(const LineaVisor& linea);
    /// Ends the document, which sends the job. Also done by the destructor.
    void Terminar();

    /// Lines printed so far.
    [[nodiscard]] int Lineas() const { return lineas_; }

private:
    QPrinter* impresora_;
    QPainter pintor_;
    QFont letra_;
    double y_ = 0;
    int lineas_ = 0;
};

}  // namespace teso::app

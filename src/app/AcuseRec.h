#pragma once

#include "app/EleccionPapel.h"
#include "app/ImpresoraActual.h"
#include "transfer/Recibo.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;

namespace teso {
class Dialogos;
}

namespace teso::app {

/// `ACUSEREC`: one acknowledgement of receipt as the institute's form shows it, with its
/// printing on one page of the application's current printer.
class AcuseRec : public QDialog {
    Q_OBJECT
public:
    /// The window for the values of a receipt already read and checked (`Recibo::Leer`).
    AcuseRec(const Recibo::Valores& valores, Dialogos& dialogos, ImpresoraActual& impresora, QWidget* padre = nullptr);

    /// Reads and checks the receipt at `arch` (full path) and shows it modally; a file that
    /// is not a receipt of this version shows its message instead (nothing else opens).
    static void VerRecibo(const QString& arch, Dialogos& dialogos, ImpresoraActual& impresora, QWidget* padre);

    /// "Imprimir": hides the buttons and paper options, prints the window on one page with
    /// the chosen paper, shows "IMPRESION ENVIADA A " + the printer's name, and shows the
    /// controls again. Printer failures are not reported.
    void Imprimir();
    /// "Selecc Impresora": the printer choice, its top 650 twips below this window's top and
    /// its right edge on this window's right edge.
    void SeleccionarImpresora();
    /// The paper option (9 A4, 5 Legal), as a click on `SELEC_HOJA(codigo)` does.

    [[nodiscard]] Papel PapelElegido() const { return papel_->Elegido(); }
    /// `LINEA(k)`, k = 1 to 12.
    [[nodiscard]] QString Linea(int k) const;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QList<QWidget*> Controles() const;
    /// Draws the form, as it stands, on `pintor` in window coordinates.
    void Pintar(QPainter& pintor) const;

    Dialogos& dialogos_;
    ImpresoraActual& impresora_;
    EleccionPapel* papel_ = nullptr;
    QList<QLabel*> lineas_;
    QPushButton* selecImpre_;
    QPushButton* imprimir_;
    QPushButton* salir_;
};

}  // namespace teso::app

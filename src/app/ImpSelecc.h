#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace teso {
class Dialogos;
}

namespace teso::app {

class ImpresoraActual;

/// `IMP_SELECC`: the list of printers and the choice of the application's current printer.
/// It never changes the operating system's default printer.
class ImpSelecc : public QDialog {
    Q_OBJECT
public:
    ImpSelecc(ImpresoraActual& impresora, Dialogos& dialogos, QWidget* padre = nullptr);

    /// Shows the screen modally with its top-left corner at `posicion` (global coordinates).
    /// With no printer at all it shows "NO SE HAN HALLADO IMPRESORAS" and nothing else.
    static void Imp_Inic(ImpresoraActual& impresora, Dialogos& dialogos, QPoint posicion, QWidget* padre);

    /// Index in `LISTIMPRE` of the current printer, -1 when it is not listed.
    [[nodiscard]] int IndiceActual() const { return indiceActual_; }

private:
    int IndiceImpresoraActual() const;
    void MarcarImpresoraActual();
    void EstablecerPredeterminada();

    ImpresoraActual& impresora_;
    Dialogos& dialogos_;
    QLabel* actual_;
    QListWidget* lista_;
    QPushButton* establecer_;
    int indiceActual_ = -1;
};

}  // namespace teso::app

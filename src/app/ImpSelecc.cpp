/*
 * Builds a frameless modal dialog that lists the printers `ImpresoraActual` reports and lets the
 * user make one of them the application's current printer. The constructor lays out the labels,
 * the list and three buttons, fills the list from `Detectadas()` and ends with
 * `MarcarImpresoraActual`, which finds the current printer's row, selects it and stores that row
 * in `indiceActual_`. Choosing a different row enables "Establecer como Predeterminada". Clicking
 * it asks `ImpresoraActual::Elegir` to switch, and on success refreshes the name label and marks
 * the list again. "Salir" and "X" both just accept the dialog, because every change has already
 * gone to `impresora_`.
 */
#include "app/ImpSelecc.h"

#include "app/Controles.h"
#include "app/ImpresoraActual.h"
#include "app/TextoQt.h"
#include "app/Twips.h"
#include "common/Dialogos.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace teso::app {

ImpSelecc::ImpSelecc(ImpresoraActual& impresora, Dialogos& dialogos, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint), impresora_(impresora), dialogos_(dialogos) {
    setObjectName(QStringLiteral("IMP_SELECC"));
    setModal(true);
    setFixedSize(TamanoTw(5400, 4200));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("QDialog#IMP_SELECC { background: #c0c0c0; border: 1px solid black; }"));

    auto* etiqueta3 = new QLabel(QStringLiteral("Impresora predeterminada"), this);
    etiqueta3->setObjectName(QStringLiteral("Label3"));
    etiqueta3->setGeometry(RectTw(120, 120, 4600, 255));
    // The sunken panel shows the current printer's name; only `EstablecerPredeterminada` updates
    // it afterwards.
    actual_ = new QLabel(impresora_.Nombre(), this);
    actual_->setObjectName(QStringLiteral("Label2"));
    actual_->setGeometry(RectTw(120, 400, 5100, 285));
    actual_->setFrameShape(QFrame::Panel);
    actual_->setFrameShadow(QFrame::Sunken);

    auto* etiqueta1 = new QLabel(QStringLiteral("IMPRESORAS DETECTADAS"), this);
    etiqueta1->setObjectName(QStringLiteral("Label1"));
    etiqueta1->setGeometry(RectTw(120, 780, 4600, 255));
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("LISTIMPRE"));
    lista_->setGeometry(RectTw(120, 1050, 5100, 1300));
    // The rows follow `Detectadas()` exactly, so a row index here is an index into that list.
    lista_->addItems(impresora_.Detectadas());

    auto* etiqueta4 =
        new QLabel(QString::fromUtf8("Recuerde que la selección de Impresoras desde este menú es solo válida para la "
                                     "aplicación  TESO,  sin afectar  la  configuración desde el Sistema Operativo"),
                   this);
    etiqueta4->setObjectName(QStringLiteral("Label4"));
    etiqueta4->setWordWrap(true);
    etiqueta4->setGeometry(RectTw(120, 2420, 5100, 800));

    establecer_ = Boton(this, QStringLiteral("EST_PRED"), QStringLiteral("&Establecer como Predeterminada"),
                        RectTw(120, 3360, 3200, 420));
    auto* salir = Boton(this, QStringLiteral("SALIR"), QStringLiteral("&Salir"), RectTw(3900, 3360, 1320, 420));
    auto* cerrar = Boton(this, QStringLiteral("UNLO"), QStringLiteral("X"), RectTw(4980, 60, 300, 285));
    cerrar->setToolTip(QStringLiteral(" Cerrar "));
    // The label's "&" leads Alt+I to the list, where the arrow keys choose as a click does.
    etiqueta1->setText(QStringLiteral("&IMPRESORAS DETECTADAS"));
    etiqueta1->setBuddy(lista_);

    // The button is enabled only for a real row other than the current printer's. For example,
    // with the current printer on row 2, picking row 0 enables it and returning to row 2 disables
    // it. `MarcarImpresoraActual` sets `indiceActual_` before it calls `setCurrentRow`, so this
    // lambda already compares against the new index.
    connect(lista_, &QListWidget::currentRowChanged, this,
            [this](int fila) { establecer_->setEnabled(fila >= 0 && fila != indiceActual_); });
    connect(establecer_, &QPushButton::clicked, this, &ImpSelecc::EstablecerPredeterminada);
    connect(salir, &QPushButton::clicked, this, &QDialog::accept);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
    // This must come after `lista_` is filled and `establecer_` exists, since it selects a row and
    // sets the button's state.
    MarcarImpresoraActual();
}

// The dialog lives on the stack, and `exec()` blocks until "Salir" or "X" is pressed; nothing
// needs reading back because the choice is stored in `impresora` directly.
void ImpSelecc::Imp_Inic(ImpresoraActual& impresora, Dialogos& dialogos, QPoint posicion, QWidget* padre) {
    // The PDF printer is always listed, so this holds only if that is ever taken away.
    if (impresora.Detectadas().isEmpty()) {
        dialogos.mensaje("NO SE HAN HALLADO IMPRESORAS", " ERROR", Icono::Critico);
        return;
    }
    ImpSelecc pantalla(impresora, dialogos, padre);
    pantalla.move(posicion);
    pantalla.exec();
}

// This is an exact text match against `Nombre()`, and with duplicate names the first row wins.
int ImpSelecc::IndiceImpresoraActual() const {
    for (int i = 0; i < lista_->count(); ++i)
        if (lista_->item(i)->text() == impresora_.Nombre()) return i;
    return -1;
}

void ImpSelecc::MarcarImpresoraActual() {
    indiceActual_ = IndiceImpresoraActual();
    if (indiceActual_ >= 0) {
        lista_->setCurrentRow(indiceActual_);
    } else {
        // When the current printer is not listed, no row is left looking chosen.
        lista_->setCurrentRow(-1);
        lista_->clearSelection();
    }
    // In both branches the current row ends up equal to `indiceActual_`, so this leaves the button
    // disabled until the user picks another row.
    establecer_->setEnabled(lista_->currentRow() != indiceActual_);
}

void ImpSelecc::EstablecerPredeterminada() {
    const QListWidgetItem* elegida = lista_->currentItem();
    // Without a current item, the click does nothing.
    if (!elegida) return;
    if (!impresora_.Elegir(elegida->text())) {
        // When the choice is refused, the message names the printer, and the label and list stay
        // as they were.
        dialogos_.mensaje("ERROR AL SELECCIONAR\r" + W(elegida->text()), " ERROR", Icono::Critico);
        return;
    }
    // The label reads back `Nombre()`, so it shows what `ImpresoraActual` now holds.
    actual_->setText(impresora_.Nombre());
    MarcarImpresoraActual();
}

}  // namespace teso::app

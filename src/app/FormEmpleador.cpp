/*
 * Shows the employer data as a fixed-size panel with six upper-case text boxes, each with its own
 * length limit, which Cargar fills from the saved record. Confirmar gathers the boxes, in order,
 * into Empleador::Campos, lets the core check them and focuses the box it names, saves, and emits
 * confirmado before closing. Salir, the X button, Esc and a successful confirm all call close, and
 * closeEvent then emits cerrado.
 */
#include "app/FormEmpleador.h"

#include "app/CajaTexto.h"
#include "app/Controles.h"
#include "app/TextoQt.h"
#include "app/Twips.h"
#include "common/Dialogos.h"
#include "declaration/Empleador.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace teso::app {

FormEmpleador::FormEmpleador(const CarpetaPrograma& programa, Dialogos& dialogos, QWidget* padre)
    : QWidget(padre), programa_(programa), dialogos_(dialogos) {
    setObjectName(QStringLiteral("EMPLEADOR"));
    setFixedSize(TamanoTw(6600, 4500));
    setAutoFillBackground(true);
    // A child of the main window's area: without its own background the screen beneath
    // shows through.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QWidget#EMPLEADOR { background: #ffffe0; border: 2px solid gray; }"));

    auto* titulo = new QLabel(QStringLiteral("Datos del Empleador"), this);
    titulo->setObjectName(QStringLiteral("Label3"));
    titulo->setGeometry(RectTw(120, 120, 5000, 300));
    titulo->setStyleSheet(QStringLiteral("font-weight: bold;"));

    struct Fila {
        const char* etiqueta;
        const char* texto;
        int largo;
    };
    // Row i feeds field i of Empleador::Campos, so this order must match it; largo becomes the
    // box's maximum length.
    const Fila filas[] = {
        {"Label1", "Código Empleador :", 6}, {"Label2", "Nombre :", 40},       {"Label4", "Domicilio :", 30},
        {"Label5", "Localidad :", 20},       {"Label6", "Código Postal :", 6}, {"Label7", "Nº C.U.I.T :", 11},
    };
    for (int i = 0; i < 6; ++i) {
        auto* etiqueta = new QLabel(QString::fromUtf8(filas[i].texto), this);
        etiqueta->setObjectName(QString::fromUtf8(filas[i].etiqueta));
        // Rows are 480 twips apart, and each box sits 30 twips above its label; row 2, for
        // example, has its label at 1560 and its box at 1530.
        etiqueta->setGeometry(RectTw(120, 600 + i * 480, 1900, 300));
        auto* caja = new CajaTexto(this);
        caja->setObjectName(QStringLiteral("text1(%1)").arg(i));
        // Box widths: 4300 for the name (row 1), 1200 for the code and postal code (rows 0 and 4),
        // 3600 for the rest.
        caja->setGeometry(RectTw(2100, 570 + i * 480, i == 1 ? 4300 : (i == 0 || i == 4 ? 1200 : 3600), 330));
        caja->setMaxLength(filas[i].largo);
        caja->Mayusculas(true);
        if (i == 0) caja->Permitidos("MP0123456789-");
        if (i == 5) caja->Permitidos("0123456789");
        cajas_[static_cast<std::size_t>(i)] = caja;
    }
    auto* confirmar =
        Boton(this, QStringLiteral("CONFIRMAR"), QStringLiteral("Confirmar"), RectTw(2100, 3600, 1800, 480));
    auto* salir = Boton(this, QStringLiteral("SALIR"), QStringLiteral("Salir"), RectTw(4100, 3600, 1800, 480));
    auto* cerrar = Boton(this, QStringLiteral("UNLO"), QStringLiteral("X"), RectTw(6180, 60, 330, 300));
    cerrar->setToolTip(QStringLiteral(" Cerrar "));
    connect(confirmar, &QPushButton::clicked, this, &FormEmpleador::Confirmar);
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
    connect(cerrar, &QPushButton::clicked, this, &QWidget::close);
}

void FormEmpleador::Cargar() {
    const auto campos = Empleador::Leer(programa_);
    // With no saved record, the boxes keep what they already hold.
    if (!campos) return;
    for (std::size_t i = 0; i < cajas_.size(); ++i) cajas_[i]->setText(Q((*campos)[i]));
}

bool FormEmpleador::Confirmar() {
    Empleador::Campos campos;
    for (std::size_t i = 0; i < cajas_.size(); ++i) campos[i] = W(cajas_[i]->text());
    if (const auto error = Empleador::DatosErroneos(campos, dialogos_)) {
        // The core returns the index of a faulty field; at() checks that index against the six
        // boxes.
        cajas_.at(static_cast<std::size_t>(*error))->setFocus();
        return false;
    }
    std::string falla;
    if (!Empleador::Grabar(programa_, campos, falla)) {
        dialogos_.mensaje(falla, " ERROR", Icono::Critico);
        return false;
    }
    // The message is modal, so confirmado reaches listeners only after the user dismisses it.
    dialogos_.mensaje("EMPLEADOR OK", " OK", Icono::Ninguno);
    emit confirmado(campos.Codigo(), campos.Nombre(), campos.Cuit());
    close();
    return true;
}

void FormEmpleador::keyPressEvent(QKeyEvent* evento) {
    // Esc leaves the form as "Salir" does.
    if (evento->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Other keys go to the base handler, which passes them on to the parent.
    QWidget::keyPressEvent(evento);
}

void FormEmpleador::closeEvent(QCloseEvent* evento) {
    QWidget::closeEvent(evento);
    emit cerrado();
}

}  // namespace teso::app

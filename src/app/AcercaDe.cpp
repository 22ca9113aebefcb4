/*
 * Shows the About screen as a frameless, fixed-size dialog of centred labels laid out in twips.
 * `Preparar` picks the behaviour. Mode 1 shows the bottom "press a key or click" label and stops
 * the timer. Any other mode shows the manual hint instead and starts a one-shot three-second timer
 * that accepts the dialog. `Ac_de` calls `Preparar` and then runs the dialog modally. A key press
 * accepts in every mode, and a mouse release on the bottom label is caught through an event filter
 * installed on that label.
 */
#include "app/AcercaDe.h"

#include "app/Controles.h"
#include "app/Twips.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace teso::app {

namespace {

/// The About screen's labels are all centred.
QLabel* Centrada(QWidget* padre, const char* nombre, const char* texto, QRect geometria, const QString& estilo = {}) {
    // Names and texts are taken as UTF-8, so accented texts such as "PREVISIÓN" display correctly.
    // A style sheet is applied only when one is given.
    auto* etiqueta = Etiqueta(padre, QString::fromUtf8(nombre), QString::fromUtf8(texto), geometria);
    etiqueta->setAlignment(Qt::AlignCenter);
    if (!estilo.isEmpty()) etiqueta->setStyleSheet(estilo);
    return etiqueta;
}

}  // namespace

AcercaDe::AcercaDe(QWidget* padre) : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint), timer1_(new QTimer(this)) {
    setObjectName(QStringLiteral("ACERCA_DE"));
    setFixedSize(TamanoTw(6000, 5200));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("QDialog#ACERCA_DE { background: white; border: 2px solid gray; }"));

    auto* ovt = Centrada(this, "Label20", "OVT", RectTw(200, 150, 5600, 800));
    QFont logo(QStringLiteral("Arial"), 36);
    logo.setBold(true);
    ovt->setFont(logo);
    Centrada(this, "Label21", "INSTITUTO ORVENTAL", RectTw(200, 1000, 5600, 280));
    Centrada(this, "Label22", "DE PREVISIÓN SOCIAL", RectTw(200, 1280, 5600, 280));
    // The tinted frame is created before `Label2`, which covers the same rectangle. As the later
    // sibling, the label is drawn above the background.
    auto* fondo = new QFrame(this);
    fondo->setObjectName(QStringLiteral("Shape1"));
    fondo->setGeometry(RectTw(600, 1700, 4800, 700));
    fondo->setStyleSheet(QStringLiteral("background: #ffe0c0;"));
    auto* nombre = Centrada(this, "Label2", "TESO DD JJ", RectTw(600, 1700, 4800, 700), QStringLiteral("color: red;"));
    QFont angosta(QStringLiteral("Arial Narrow"), 24);
    angosta.setBold(true);
    nombre->setFont(angosta);
    Centrada(this, "Label3", "Versión 1.4  (Años anteriores 2003)", RectTw(200, 2550, 5600, 280));
    Centrada(this, "Label4", "Gerencia de Recaudación y Fiscalización", RectTw(200, 3000, 5600, 280));
    Centrada(this, "Label5", "Departamento de Sistemas", RectTw(200, 3280, 5600, 280));
    label14_ = Centrada(this, "Label14", "Consulte  Manual de Usuario", RectTw(200, 3800, 5600, 500),
                        QStringLiteral("color: blue;"));
    QFont consulta(QStringLiteral("Tahoma"), 18);
    consulta.setBold(true);
    consulta.setItalic(true);
    label14_->setFont(consulta);
    // Both bottom labels start hidden, and `Preparar` decides which one appears.
    label14_->setVisible(false);
    label6_ = Centrada(this, "Label6", "Presione una tecla o Click aquí para salir", RectTw(200, 4550, 5600, 400));
    label6_->setVisible(false);
    // The filter lets a click on this label close the dialog. Clicks anywhere else do nothing.
    label6_->installEventFilter(this);

    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(3000);
    // Single-shot: each `start()` fires once, 3000 ms later, and accepts the dialog.
    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, &QDialog::accept);
}

void AcercaDe::Preparar(int modo) {
    label6_->setVisible(modo == 1);
    label14_->setVisible(modo != 1);
    // Stopping matters when the same dialog was earlier prepared in another mode. Otherwise a
    // still-running timer would close the menu's screen on its own.
    if (modo == 1)
        timer1_->stop();
    else
        timer1_->start();
    // Centres the dialog on the primary screen's available area. With no primary screen, the
    // position is left unchanged.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

void AcercaDe::Ac_de(int modo) {
    Preparar(modo);
    exec();
}

// Any key accepts, in either mode. The key itself is not looked at.
void AcercaDe::keyPressEvent(QKeyEvent* /*evento*/) { accept(); }

bool AcercaDe::eventFilter(QObject* objeto, QEvent* evento) {
    // Only a button release on `label6_` accepts. The event still goes to the base class, which
    // decides the return value.
    if (objeto == label6_ && evento->type() == QEvent::MouseButtonRelease) accept();
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace teso::app

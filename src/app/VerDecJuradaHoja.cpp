/*
 * Holds and draws one declaration sheet in an inert child widget. The constructor sizes it to the
 * sheet painter's page in twips. Mostrar stores the sheet and renames the widget by kind.
 * paintEvent hands the stored sheet to PintorHoja over the whole rectangle.
 */
#include "app/VerDecJuradaHoja.h"

#include "app/Twips.h"
#include "preview/PintorHoja.h"

#include <QPainter>

namespace teso::app {

VerDecJuradaHoja::VerDecJuradaHoja(QWidget* padre) : QWidget(padre) {
    resize(TamanoTw(static_cast<int>(PintorHoja::kAncho), static_cast<int>(PintorHoja::kAlto)));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VerDecJuradaHoja::Mostrar(HojaDeclaracion hoja) {
    hoja_ = std::move(hoja);
    switch (hoja_.tipo) {
        case TipoHoja::Totales: setObjectName(QStringLiteral("frmDJ1P")); break;
        case TipoHoja::Detalle: setObjectName(QStringLiteral("frmDJ2")); break;
        case TipoHoja::Personas: setObjectName(QStringLiteral("frmDJ3")); break;
    }
    // update only queues a repaint, so the new sheet appears on the next paint event.
    update();
}

void VerDecJuradaHoja::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    PintorHoja::Pintar(pintor, hoja_, QRectF(rect()));
}

}  // namespace teso::app

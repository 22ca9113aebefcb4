/*
 * Shows progress as a white, gray-bordered frame with a navy inner frame; PonerAncho keeps the
 * width in twips and sizes the inner frame from it.
 */
#include "app/BarraProgreso.h"

#include "app/Twips.h"
#include "common/Pantalla.h"

#include <algorithm>

namespace teso::app {

BarraProgreso::BarraProgreso(QWidget* padre) : QFrame(padre), barra_(new QFrame(this)) {
    setObjectName(QStringLiteral("Frame3(1)"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("QFrame#Frame3\\(1\\) { background: white; border: 1px solid gray; }"));
    barra_->setObjectName(QStringLiteral("BARRA"));
    barra_->setStyleSheet(QStringLiteral("background: #000080; border: none;"));
    PonerAncho(kAnchoBarraReposo);
}

void BarraProgreso::PonerAncho(int ancho) {
    ancho_ = ancho;
    // The inner frame sits 1 px inside the border, at least 1 px wide and tall, and repaint draws
    // it at once, even while a run keeps the event loop busy.
    barra_->setGeometry(1, 1, std::max(1, Px(ancho)), std::max(1, height() - 2));
    barra_->repaint();
}

}  // namespace teso::app

/*
 * Builds a fixed-size vertical scroll bar with a range of 0 to 5200 and passes every value change
 * to the Inicial screen set through Formulario. Changes made before Formulario is called are
 * ignored.
 */
#include "app/Scrolador.h"

#include "app/Inicial.h"
#include "app/Twips.h"

#include <QScrollBar>

namespace teso::app {

Scrolador::Scrolador(QWidget* padre) : QWidget(padre), scrol_(new QScrollBar(Qt::Vertical, this)) {
    setObjectName(QStringLiteral("SCROLADOR"));
    setFixedSize(TamanoTw(225, 2295));
    scrol_->setObjectName(QStringLiteral("SCROL"));
    scrol_->setGeometry(RectTw(0, 0, 220, 2295));
    scrol_->setRange(0, 5200);
    scrol_->setSingleStep(500);
    scrol_->setPageStep(3000);
    // valueChanged also fires while the thumb is dragged.
    connect(scrol_, &QScrollBar::valueChanged, this, [this](int v) {
        if (inicial_) inicial_->Desplazar(v);
    });
}

void Scrolador::Formulario(Inicial* inicial) {
    inicial_ = inicial;
    show();
}

}  // namespace teso::app

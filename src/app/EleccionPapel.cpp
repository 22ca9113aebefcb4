/*
 * Places the A4 and Legal option buttons on the parent and groups them with ids equal to the
 * printers' paper codes; elegido_ follows clicks and Elegir calls alike.
 */
#include "app/EleccionPapel.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace teso::app {

namespace {

constexpr int kCodigoA4 = 9;
constexpr int kCodigoLegal = 5;

}  // namespace

EleccionPapel::EleccionPapel(QWidget* padre, const QRect& lugarA4, const QRect& lugarLegal)
    : QObject(padre),
      grupo_(new QButtonGroup(this)),
      a4_(new QRadioButton(QStringLiteral("A4"), padre)),
      legal_(new QRadioButton(QStringLiteral("Legal"), padre)) {
    a4_->setObjectName(QStringLiteral("SELEC_HOJA(9)"));
    a4_->setGeometry(lugarA4);
    legal_->setObjectName(QStringLiteral("SELEC_HOJA(5)"));
    legal_->setGeometry(lugarLegal);
    grupo_->addButton(a4_, kCodigoA4);
    grupo_->addButton(legal_, kCodigoLegal);
    // Any id other than the Legal code maps to A4.
    connect(grupo_, &QButtonGroup::idClicked, this,
            [this](int codigo) { Elegir(codigo == kCodigoLegal ? Papel::Legal : Papel::A4); });
    Elegir(Papel::A4);
}

void EleccionPapel::Elegir(Papel papel) {
    elegido_ = papel;
    (papel == Papel::Legal ? legal_ : a4_)->setChecked(true);
}

}  // namespace teso::app

/*
 * Creates labels and buttons as children of a form widget, named and placed as given; the parent
 * widget owns them.
 */
#include "app/Controles.h"

#include <QLabel>
#include <QPushButton>

namespace teso::app {

QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto, QRect lugar) {
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setObjectName(nombre);
    etiqueta->setGeometry(lugar);
    // Plain text keeps characters such as < in a label from being read as markup.
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setWordWrap(true);
    return etiqueta;
}

QPushButton* Boton(QWidget* padre, const QString& nombre, const QString& texto, QRect lugar) {
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    boton->setGeometry(lugar);
    boton->setAutoDefault(true);
    return boton;
}

}  // namespace teso::app

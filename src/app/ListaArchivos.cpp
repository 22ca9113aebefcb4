/*
 * Keeps a folder and a pattern and rebuilds the multi-selection list from both whenever either one
 * is set. Seleccionados reads back the selected names in list order.
 */
#include "app/ListaArchivos.h"

#include "app/TextoQt.h"
#include "common/Patrones.h"

namespace teso::app {

ListaArchivos::ListaArchivos(QWidget* padre) : QListWidget(padre) {
    setSelectionMode(QAbstractItemView::MultiSelection);
}

void ListaArchivos::Carpeta(const QString& carpeta) {
    carpeta_ = carpeta;
    Refrescar();
}

void ListaArchivos::Patron(const QString& patron) {
    patron_ = patron;
    Refrescar();
}

void ListaArchivos::Refrescar() {
    clear();
    // The list stays empty until both the folder and the pattern are set, so they can be set in
    // either order.
    if (carpeta_.isEmpty() || patron_.isEmpty()) return;
    for (const auto& nombre : ArchivosQueCoinciden(carpeta_.toStdString(), W(patron_)))
        addItem(QString::fromStdString(nombre));
}

QStringList ListaArchivos::Seleccionados() const {
    QStringList nombres;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected()) nombres.append(item(i)->text());
    return nombres;
}

}  // namespace teso::app

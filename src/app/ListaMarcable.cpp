/*
 * A sorted list in which each added entry gets an unticked check box. Names go in through
 * decodeName and ticked ones come back through encodeName, so Marcadas returns the file system's
 * bytes. Every item change, a tick included, is re-emitted as marcasCambiadas.
 */
#include "app/ListaMarcable.h"

#include "app/TextoQt.h"

#include <QFile>

namespace teso::app {

ListaMarcable::ListaMarcable(QWidget* padre) : QListWidget(padre) {
    setSortingEnabled(true);
    connect(this, &QListWidget::itemChanged, this, [this] { emit marcasCambiadas(); });
}

void ListaMarcable::Limpiar() { clear(); }

void ListaMarcable::Agregar(const std::string& texto) {
    // The entries are file names: the file system's bytes, not the system's text.
    auto* entrada = new QListWidgetItem(QFile::decodeName(texto.c_str()));
    entrada->setFlags(entrada->flags() | Qt::ItemIsUserCheckable);
    entrada->setCheckState(Qt::Unchecked);
    addItem(entrada);
}

std::string ListaMarcable::Etiqueta() const { return W(property("tag").toString()); }

std::vector<std::string> ListaMarcable::Marcadas() const {
    std::vector<std::string> nombres;
    for (int i = 0; i < count(); ++i)
        if (item(i)->checkState() == Qt::Checked) nombres.push_back(QFile::encodeName(item(i)->text()).toStdString());
    return nombres;
}

bool ListaMarcable::Marcar(const QString& nombre, bool marcado) {
    // The match is exact and case-sensitive, and with duplicate names only the first in sorted
    // order changes. The tick emits marcasCambiadas through itemChanged.
    const auto halladas = findItems(nombre, Qt::MatchExactly);
    if (halladas.isEmpty()) return false;
    halladas.front()->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    return true;
}

}  // namespace teso::app

#include "app/ListaUnidades.h"

#include <QSignalBlocker>
#include <QStorageInfo>

namespace teso::app {

ListaUnidades::ListaUnidades(QWidget* padre) : QComboBox(padre) {
    Refrescar();
    connect(this, &QComboBox::activated, this, [this] { emit unidadElegida(Raiz()); });
}

void ListaUnidades::Refrescar() {
    const QSignalBlocker bloqueo(this);
    const QString anterior = Raiz();
    clear();
    for (const QStorageInfo& volumen : QStorageInfo::mountedVolumes()) {
        if (!volumen.isValid()) continue;
        const QString raiz = volumen.rootPath();
        const QString nombre =
            volumen.displayName() == raiz ? raiz : raiz + QStringLiteral("  [") + volumen.displayName() + ']';
        addItem(nombre, raiz);
    }
    const int indice = findData(anterior);
    setCurrentIndex(indice >= 0 ? indice : 0);
}

void ListaUnidades::ElegirPorCarpeta(const QString& carpeta) {
    const QSignalBlocker bloqueo(this);
    const int indice = findData(QStorageInfo(carpeta).rootPath());
    if (indice >= 0) setCurrentIndex(indice);
}

void ListaUnidades::ElegirRaiz(const QString& raiz) {
    int indice = findData(raiz);
    if (indice < 0) {
        addItem(raiz, raiz);
        indice = count() - 1;
    }
    {
        const QSignalBlocker bloqueo(this);
        setCurrentIndex(indice);
    }
    emit unidadElegida(raiz);
}

}  // namespace teso::app

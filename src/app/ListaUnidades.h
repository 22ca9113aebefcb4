#pragma once

#include <QComboBox>

namespace teso::app {

/// `Drive1`: the mounted volumes of the machine, removable media included, by their root
/// folder and name.
class ListaUnidades : public QComboBox {
    Q_OBJECT
public:
    explicit ListaUnidades(QWidget* padre = nullptr);

    /// Lists the volumes anew (newly attached devices appear), keeping the chosen one when it
    /// is still there.
    void Refrescar();

    /// Root folder of the chosen volume.
    [[nodiscard]] QString Raiz() const { return currentData().toString(); }
    /// Chooses the volume holding `carpeta` without signalling a change.
    void ElegirPorCarpeta(const QString& carpeta);
    /// Chooses the volume whose root is `raiz`, adding it to the list when missing, and
    /// signals the change as a user's choice does.
    void ElegirRaiz(const QString& raiz);

signals:
    /// The user chose another volume.
    void unidadElegida(const QString& raiz);
};

}  // namespace teso::app

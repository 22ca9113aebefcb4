#pragma once

#include <QComboBox>

namespace teso::app {

/// `Drive1`: where data can be: the user's personal folder, then the mounted volumes of the
/// machine (removable media included) by name and folder; the file systems of the kernel and
/// of memory are left out.
class ListaUnidades : public QComboBox {
    Q_OBJECT
public:
    explicit ListaUnidades(QWidget* padre = nullptr);

    /// Lists the volumes anew (newly attached devices appear), keeping the chosen one when it
    /// is still there.
    void Refrescar();

    /// Root folder of the chosen volume.
    [[nodiscard]] QString Raiz() const { return currentData().toString(); }
    /// Chooses the entry holding `carpeta` most closely, without signalling a change.
    void ElegirPorCarpeta(const QString& carpeta);
    /// Chooses the volume whose root is `raiz`, adding it to the list when missing, and
    /// signals the change as a user's choice does.
    void ElegirRaiz(const QString& raiz);

signals:
    /// The user chose another volume.
    void unidadElegida(const QString& raiz);

private:
    int elegida_ = -1;  ///< the entry chosen last, so choosing it again changes nothing
};

}  // namespace teso::app

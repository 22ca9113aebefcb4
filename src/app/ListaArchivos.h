#pragma once

#include <QListWidget>

namespace teso::app {

/// `File1`: the files of a folder that match a pattern (";" between names, letter case
/// ignored), several selectable.
class ListaArchivos : public QListWidget {
    Q_OBJECT
public:
    explicit ListaArchivos(QWidget* padre = nullptr);

    void Carpeta(const QString& carpeta);
    void Patron(const QString& patron);
    [[nodiscard]] const QString& Carpeta() const { return carpeta_; }
    [[nodiscard]] const QString& Patron() const { return patron_; }

    /// Lists the folder again.
    void Refrescar();
    /// The names of the selected entries, in list order.
    [[nodiscard]] QStringList Seleccionados() const;

private:
    QString carpeta_;
    QString patron_;
};

}  // namespace teso::app

#pragma once

#include <QListWidget>

namespace teso::app {

/// `Dir1`: the folder list. It shows the chosen folder's ancestors, the folder itself and its
/// sub-folders; opening an entry (left button or Enter) makes it the chosen folder.
class ListaCarpetas : public QListWidget {
    Q_OBJECT
public:
    explicit ListaCarpetas(QWidget* padre = nullptr);

    /// The chosen folder (absolute, no trailing separator except for a root).
    [[nodiscard]] const QString& Ruta() const { return ruta_; }

    /// Makes `ruta` the chosen folder and lists it. False, and nothing changes, when it is not
    /// a readable folder.
    bool PonerRuta(const QString& ruta);

    /// The folder of the selected entry (the chosen folder when none is selected).
    [[nodiscard]] QString RutaSeleccionada() const;

signals:
    /// The chosen folder changed.
    void rutaCambiada(const QString& ruta);
    /// The user opened an entry (left button or Enter).
    void entradaAbierta();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    void Listar();

    QString ruta_;
};

}  // namespace teso::app

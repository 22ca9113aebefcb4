#pragma once

#include "common/ControlLista.h"

#include <QListWidget>

namespace teso::app {

/// `LISTAREPORT`: a sorted list box with a tick box per entry, as the report lister fills it.
class ListaMarcable : public QListWidget, public ControlLista {
    Q_OBJECT
public:
    explicit ListaMarcable(QWidget* padre = nullptr);

    void Limpiar() override;
    void Agregar(const std::string& texto) override;
    [[nodiscard]] int Cantidad() const override { return count(); }
    void Seleccionar(int indice) override { setCurrentRow(indice); }
    [[nodiscard]] std::vector<std::string> Marcadas() const override;
    [[nodiscard]] std::string Etiqueta() const override;
    void Mostrar(bool visible) override { setUpdatesEnabled(visible); }

    /// Ticks or unticks the entry named `nombre`; false when there is none.
    bool Marcar(const QString& nombre, bool marcado);

signals:
    /// A tick box changed.
    void marcasCambiadas();
};

}  // namespace teso::app

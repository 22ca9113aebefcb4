#pragma once

#include <string>
#include <vector>

namespace teso {

/// A list control as the core fills and reads it (a list box with tick boxes on the main
/// screen). The Qt screens and the tests implement it.
class ControlLista {
public:
    virtual ~ControlLista() = default;

    /// Removes every entry.
    virtual void Limpiar() = 0;
    /// Adds an entry; the control keeps its own order (a sorted list sorts it).
    virtual void Agregar(const std::string& texto) = 0;
    /// The number of entries.
    [[nodiscard]] virtual int Cantidad() const = 0;
    /// Selects the entry at 0-based `indice`.
    virtual void Seleccionar(int indice) = 0;
    /// The texts of the ticked entries, from the first entry to the last.
    [[nodiscard]] virtual std::vector<std::string> Marcadas() const = 0;
    /// The control's tag text, named in the message about an empty selection.
    [[nodiscard]] virtual std::string Etiqueta() const = 0;
    /// Whether the control is a list box; ticked entries are counted only on list boxes.
    [[nodiscard]] virtual bool EsListBox() const { return true; }
    /// Hides or shows the control while it is refilled; a control may ignore it.
    virtual void Mostrar(bool /*visible*/) {}
};

}  // namespace teso

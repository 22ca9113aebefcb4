#pragma once

#include <string>

namespace teso {

class ControlLista;
class Dialogos;

/// Fills a list control with the names of the files of a folder that match a pattern, and
/// counts the entries the user ticked. Reports through message boxes, as the screens expect.
class C_Listas {
public:
    /// A lister that shows its messages through `dialogos`; it has no list, folder or
    /// pattern yet.
    explicit C_Listas(Dialogos& dialogos);

    /// `Lista`: the control to fill. It must outlive the lister or be replaced first.
    void Lista(ControlLista& lista);
    /// `Sendero`: the folder, without trailing separator.
    void Sendero(std::string carpeta);
    /// The folder set last ("" at first).
    [[nodiscard]] const std::string& Sendero() const;
    /// `Patron`: the file pattern, with "?" and "*" wildcards and ";" between patterns.
    void Patron(std::string patron);
    /// Whether the last Refresh_D filled the list (false before the first).
    [[nodiscard]] bool ok() const;

    /// Refills the list with the names of the matching ordinary files and selects the first.
    /// Without a list, a folder or a pattern it shows the message that members are missing
    /// and sets ok() false; a missing folder leaves the list empty with ok() true.
    void Refresh_D();

    /// The number of entries in the list; 0 when no list was given.
    [[nodiscard]] int CANTIDAD() const;

    /// The number of ticked entries. With none ticked it shows "NO HA SELECCIONADO ITEMS "
    /// plus the list's tag and returns 0; when the control is not a list box, or no list was
    /// given, it shows that the method is not valid and returns -1.
    int Hay_Seleccion();
    /// The "Eliminar" of the report lists: with entries ticked, asks "DESEA ELIMINAR " + "EL
    /// ARCHIVO SELECCIONADO" or "LOS n ARCHIVOS SELECCIONADOS" (question, OK and Cancel, title
    /// " ELIMINAR") and, on OK, deletes the ticked files of the folder and refills the list.
    /// False when nothing was ticked or the user cancelled. A file that cannot be deleted is
    /// left, the refilled list shows it, and one message names each such file with the reason.
    bool EliminarMarcados();

private:
    Dialogos& dialogos_;
    ControlLista* lista_ = nullptr;  ///< not owned
    std::string sendero_;
    std::string patron_;
    bool ok_ = false;
};

}  // namespace teso

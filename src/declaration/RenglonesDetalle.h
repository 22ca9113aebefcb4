#pragma once

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

namespace teso {

/// The rows of the concept detail as the declaration's first walk of the salary rows meets
/// them, kept in a file of the working folder in walk order: the second walk reads them back
/// in one pass instead of walking the table again in index order, where each person's rows
/// cost a read of their own. Only what the detail takes is kept: the heading, the concept,
/// its description on the first row of its concept in its heading (the only one the detail
/// reads), the amount, and the person's key where it changes. The file goes with the object.
class RenglonesDetalle {
public:
    struct Renglon {
        int rubro = -1;           ///< heading 0 to 4; -1: the row goes to none
        std::string concepto;     ///< the employer's concept code (empty when in no heading)
        std::string descripcion;  ///< empty but on the first row of its concept in its heading
        double importe = 0;
        std::string persona;  ///< the person's key
    };

    /// Starts the file `ruta`; when it cannot be made, `Abierto` is false and nothing is kept.
    explicit RenglonesDetalle(std::filesystem::path ruta);
    ~RenglonesDetalle();
    RenglonesDetalle(const RenglonesDetalle&) = delete;
    RenglonesDetalle& operator=(const RenglonesDetalle&) = delete;

    [[nodiscard]] bool Abierto() const { return archivo_ != nullptr; }

    /// Whether a row of heading `rubro` and concept `concepto` would be the first of its
    /// concept in its heading, the one whose description is kept.
    [[nodiscard]] bool PideDescripcion(int rubro, const std::string& concepto) const;
    /// Keeps the next row; `descripcion` is kept only when `PideDescripcion` asked for it.
    void Anotar(int rubro, const std::string& concepto, const std::string& descripcion, double importe,
                const std::string& persona);
    /// Ends the keeping and turns to reading from the first row: false when anything could not
    /// be written (nothing can then be read).
    bool Terminar();
    /// The next row in the order they were kept; false past the last one or when the file
    /// cannot be read.
    bool Leer(Renglon& renglon);

private:
    void Poner(const std::string& texto);
    bool Volcar();
    bool Tomar(void* destino, std::size_t cuantos);
    bool TomarTexto(std::string& texto);

    std::filesystem::path ruta_;
    std::FILE* archivo_ = nullptr;
    bool ok_ = true;
    std::string pendiente_;  ///< bytes not yet written, or read and not yet taken
    std::size_t leido_ = 0;  ///< of `pendiente_`, while reading
    std::set<std::pair<int, std::string>> conDescripcion_;
    std::string ultimaPersona_;
    bool hayPersona_ = false;
};

}  // namespace teso

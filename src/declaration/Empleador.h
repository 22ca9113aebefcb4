#pragma once

#include "common/CarpetaPrograma.h"

#include <array>
#include <optional>
#include <string>

namespace teso {

class Dialogos;

/// The employer registered on the workstation, kept in `EMPLEADOR.TXT` of the program folder
/// as one line of six fields separated by ";": code, name, address, locality, postal code,
/// CUIT (eleven digits).
class Empleador {
public:
    using Campos = std::array<std::string, 6>;

    /// The fields of the file's first line, as start-up and the employer form read them:
    /// fields 1 to 5, and the CUIT only when the line has more than five fields. nullopt when
    /// there is no file.
    static std::optional<Campos> Leer(const CarpetaPrograma& programa);

    /// `Leer`, and when there is no file the message that the employer must be registered
    /// first (title " INGRESAR", OK only).
    static std::optional<Campos> Registrado(const CarpetaPrograma& programa, Dialogos& dialogos);

    /// The CUIT as the main screen shows it, through the mask "@@-@@@@@@@@-@".
    static std::string CuitConGuiones(const std::string& cuit);

    /// The validation of the employer form: shows the first error found (critical icon, title
    /// " ERROR") and returns the index of its box, or nullopt when the data are sound. A value
    /// containing ";" is refused too, since it would shift the fields of the file.
    static std::optional<int> DatosErroneos(const Campos& campos, Dialogos& dialogos);

    /// Writes the file anew (atomically: a failed write leaves the earlier file intact). False
    /// with `error` when it cannot be written.
    static bool Grabar(const CarpetaPrograma& programa, const Campos& campos, std::string& error);
};

}  // namespace teso

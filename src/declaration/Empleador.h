#pragma once

#include "common/CarpetaPrograma.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace teso {

class Dialogos;

/// The employer as the main screen shows it (the registered one).
struct EmpleadorMostrado {
    std::string codigo;  ///< `CODEMP`
    std::string nombre;  ///< `NOMEMP`
    std::string cuit;    ///< `NUCUIT`: with hyphens
};

/// The six fields of the employer, in the order of the file and of the form's boxes.
struct CamposEmpleador : std::array<std::string, 6> {
    const std::string& Codigo() const { return (*this)[0]; }
    const std::string& Nombre() const { return (*this)[1]; }
    const std::string& Domicilio() const { return (*this)[2]; }
    const std::string& Localidad() const { return (*this)[3]; }
    const std::string& CodigoPostal() const { return (*this)[4]; }
    const std::string& Cuit() const { return (*this)[5]; }
    /// The code, name and CUIT (with hyphens) as the main screen shows them.
    EmpleadorMostrado Mostrado() const;
};

/// The employer registered on the workstation, kept in `EMPLEADOR.TXT` of the program folder
/// as one line of six fields separated by ";": code, name, address, locality, postal code,
/// CUIT (eleven digits).
class Empleador {
public:
    using Campos = CamposEmpleador;

    /// The fields of the file's first line, as start-up and the employer form read them:
    /// fields 1 to 5, and the CUIT only when the line has more than five fields. The file is
    /// Windows-1252; one saved as UTF-8 (valid UTF-8 holding letters outside ASCII, with or
    /// without its mark) is converted. Only its first 4096 bytes are read. nullopt when there
    /// is no file.
    static std::optional<Campos> Leer(const CarpetaPrograma& programa);

    /// `Leer`, and when there is no file, or one without any data, the message that the
    /// employer must be registered first (title " INGRESAR", OK only); nullopt then.
    static std::optional<Campos> Registrado(const CarpetaPrograma& programa, Dialogos& dialogos);

    /// The CUIT as the main screen shows it, through the mask "@@-@@@@@@@@-@".
    static std::string CuitConGuiones(const std::string& cuit);

    /// The text of the employer file's bytes: UTF-8 (valid, with letters outside ASCII; a
    /// leading byte-order mark dropped) converted to Windows-1252, anything else as it is.
    static std::string TextoDelArchivo(std::string_view bytes);

    /// The first error of the employer data, with the index of its box: the form's checks in
    /// order (code, name, address, locality, postal code, CUIT), then what the form's boxes
    /// admit (lengths 6, 40, 30, 20, 6, 11; the code's characters "MP0123456789-", the CUIT's
    /// digits; no control character and no ";" anywhere). nullopt when the data are sound.
    static std::optional<std::pair<int, std::string>> Problema(const Campos& campos);

    /// The validation of the employer form and of `tesodj empleador`: shows the message of
    /// `Problema` (critical icon, title " ERROR") and returns the index of its box, or nullopt
    /// when the data are sound.
    static std::optional<int> DatosErroneos(const Campos& campos, Dialogos& dialogos);

    /// Writes the file anew (atomically: a failed write leaves the earlier file intact). False
    /// with `error` when it cannot be written.
    static bool Grabar(const CarpetaPrograma& programa, const Campos& campos, std::string& error);
};

}  // namespace teso

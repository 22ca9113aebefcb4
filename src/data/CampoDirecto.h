#pragma once

#include "data/CampoDbf.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace teso {

/// A field of one table copied into a field of the same kind of another, as a statement copies
/// it: the stored bytes read as the engine reads them and the value formatted as the writer
/// formats it (`FormatearCampoDbf`). Where that round trip is known to give back the stored
/// text (a text in the system's code page, a date, a number written with the destination's
/// decimals and no more figures than a double keeps), the bytes are taken as they stand,
/// without making the value.
class CampoDirecto {
public:
    /// For field `origen` of a table of code page `codePage`, copied into `destino`.
    CampoDirecto(const CampoDbf& origen, int codePage, const CampoDbf& destino);

    /// Appends the destination field's bytes for the stored bytes `crudo`; false, with nothing
    /// appended, when only the round trip can tell what they are (or that they do not fit).
    bool Agregar(std::string_view crudo, std::string& salida) const;

private:
    enum class Forma : unsigned char { Ninguna, Texto, Fecha, Numero };

    [[nodiscard]] bool AgregarNumero(std::string_view crudo, std::string& salida) const;

    Forma forma_ = Forma::Ninguna;
    std::size_t ancho_ = 0;  ///< of the destination
    std::size_t decimales_ = 0;
};

}  // namespace teso

#pragma once

#include "data/CampoDbf.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace teso {

/// The character set of a table whose header names no code page (language driver byte 0),
/// as a spreadsheet saves it with its default DOS character set. Told from the text itself
/// by a rule that never changes a correct Windows-1252 table:
/// - a text byte that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) cannot be
///   in a Windows-1252 table: the table is DOS 850 and is read as such (0x90 is "É");
/// - otherwise a byte 0xA1 to 0xA5 beside a letter ("MU¥OZ", "MART¡NEZ") is a sign in
///   Windows-1252 but a letter in DOS 850 ("Ñ", "í"): the table cannot be read either way
///   without guessing, so it is refused, naming the record, the field and the text;
/// - anything else is Windows-1252.
class JuegoCaracteresDbf {
public:
    enum class Juego { Windows1252, Dos850, Dudoso };

    struct Resultado {
        Juego juego = Juego::Windows1252;
        std::uint32_t registro = 0;  ///< for `Dudoso`: the record (from 1) of the first doubtful text
        std::string campo;           ///< its field
        std::string texto;           ///< its text, without trailing blanks
    };

    /// Scans the character fields of `cantidad` records of `largoRegistro` bytes starting at
    /// `registros`. Cannot fail.
    static Resultado Detectar(const unsigned char* registros, std::uint32_t cantidad, std::size_t largoRegistro,
                              const std::vector<CampoDbf>& campos);

    /// The description of a `Dudoso` result for the table's open error (Windows-1252).
    static std::string Describir(const Resultado& resultado);
};

}  // namespace teso

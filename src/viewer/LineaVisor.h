#pragma once

#include <string>
#include <string_view>

namespace teso {

/// One line of a viewer record file as the viewer shows and prints it: the text field and the
/// style read from the four-character suffix (two digits of font size, a bold digit, an italic
/// digit). A record of length L holds L - 2 characters and CR LF; the text is the first L - 6.
struct LineaVisor {
    /// Font size used when a record's size digits do not give a usable size.
    static constexpr int kPuntosComunes = 10;

    std::string texto;  ///< Windows-1252, trailing blanks kept
    int puntos = kPuntosComunes;
    bool negrita = false;
    bool cursiva = false;

    /// The line of record `registro` of a file with records of `largo` bytes. A record cut
    /// short (the end of a file whose size is not a whole number of records) keeps the text
    /// it has and the common style. Line-end and other control bytes inside the text show as
    /// blanks, so a file read with the wrong record length still shows one line per record.
    /// Font sizes outside 6 to 72 points read as 10. Cannot fail.
    static LineaVisor DesdeRegistro(std::string_view registro, int largo);

    /// The record of `largo` bytes for `texto` (cut or filled with blanks to `largo` - 6
    /// characters) and the four-character style `codigo` ("1000", "1010", "1001"...), ended
    /// by CR LF. Below 7 bytes there is no room for text: the style code and CR LF only.
    static std::string FormarRegistro(std::string_view texto, std::string_view codigo, int largo);

    bool operator==(const LineaVisor&) const = default;
};

}  // namespace teso

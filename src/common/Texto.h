#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace teso::texto {

// Text inside the core is Windows-1252, one byte per character. These are the only
// conversions: source literals (UTF-8) into the core, and the core out to UTF-8 edges
// (terminal, GUI), plus the DOS code pages that old dBase files declare.

/// Converts UTF-8 (a source literal or text from an edge) to Windows-1252.
/// Characters without a Windows-1252 form become "?".
std::string DesdeUtf8(std::string_view utf8);

/// Whether the bytes are valid UTF-8 (shortest forms only) holding at least one character
/// outside ASCII: a file an editor saved as UTF-8. Windows-1252 text with letters outside
/// ASCII almost never is ("Ñ" alone, 0xD1, is not).
bool EsUtf8ConLetrasNoAscii(std::string_view texto);

/// Converts Windows-1252 text to UTF-8 for a terminal or a widget.
std::string AUtf8(std::string_view cp1252);

/// Converts text of DOS code page 437 or 850 to Windows-1252 ("?" where it has no form).
/// Any other code page number returns the text unchanged.
std::string DesdeCodigoDos(std::string_view texto, int codePage);

namespace detalle {
/// Upper case of each Windows-1252 byte: a-z and the accented lower-case letters, which sit
/// 0x20 above their capitals (except the division sign), and the four that do not.
constexpr std::array<char, 256> TablaMayusculas() {
    std::array<char, 256> tabla{};
    for (unsigned codigo = 0; codigo < tabla.size(); ++codigo) {
        unsigned mayuscula = codigo;
        if ((codigo >= 'a' && codigo <= 'z') || (codigo >= 0xE0 && codigo <= 0xFE && codigo != 0xF7))
            mayuscula = codigo - 0x20;
        else if (codigo == 0x9A || codigo == 0x9C || codigo == 0x9E)  // s caron, oe, z caron
            mayuscula = codigo - 0x10;
        else if (codigo == 0xFF)  // y diaeresis
            mayuscula = 0x9F;
        tabla[codigo] = static_cast<char>(static_cast<unsigned char>(mayuscula));
    }
    return tabla;
}
inline constexpr std::array<char, 256> kMayusculas = TablaMayusculas();
}  // namespace detalle

/// Upper case of one Windows-1252 character (a-z and the accented lower-case letters). Here,
/// as a table: the checks fold the case of every code they compare.
inline char Mayuscula(char c) { return detalle::kMayusculas[static_cast<unsigned char>(c)]; }
/// Upper case of a Windows-1252 text.
std::string Mayusculas(std::string_view texto);

/// The text without leading and trailing blanks (spaces only, as the platform's Trim).
std::string_view Recortar(std::string_view texto);
/// The text without trailing blanks.
std::string_view RecortarDerecha(std::string_view texto);

/// Characters from 1-based position `desde`, at most `cuantos` (the platform's Mid);
/// empty when `desde` lies past the end. Position 0 reads as 1.
std::string_view Medio(std::string_view texto, std::size_t desde, std::size_t cuantos = std::string_view::npos);

/// 1-based position of the first occurrence of `buscado` (0 when absent; 1 for an empty
/// `buscado`, as the platform's InStr).
std::size_t Posicion(std::string_view texto, std::string_view buscado);

/// Whether `buscado` occurs within `texto` (an empty `buscado` always occurs).
bool Contiene(std::string_view texto, std::string_view buscado);

/// Case-insensitive equality of two Windows-1252 texts.
bool IgualesSinMayusculas(std::string_view a, std::string_view b);

}  // namespace teso::texto

namespace teso {

/// A text kept in UTF-8: a source literal that goes to a widget, or a message that a table of
/// the core holds until it is converted. A type of its own, so it cannot be mixed with the
/// core's Windows-1252 text.
struct TextoUtf8 {
    std::string_view utf8;

    constexpr TextoUtf8() = default;
    /// A source literal is UTF-8: it may stand where a `TextoUtf8` is expected.
    template <std::size_t N>
    constexpr TextoUtf8(const char (&literal)[N]) : utf8(literal, N - 1) {}
    constexpr explicit TextoUtf8(std::string_view texto) : utf8(texto) {}
};

/// Marks a UTF-8 source literal as `TextoUtf8`.
constexpr TextoUtf8 Utf8(std::string_view utf8) { return TextoUtf8(utf8); }

/// A Windows-1252 text from a UTF-8 source literal: every accented literal of the core passes
/// here. Only literals (and `TextoUtf8`) are taken: text from an edge converts with
/// `texto::DesdeUtf8`, so a text that is already Windows-1252 cannot be converted twice by
/// mistake. The build refuses a core source whose literal holds a letter outside ASCII anywhere
/// but inside `T(...)` or `Utf8(...)`.
template <std::size_t N>
std::string T(const char (&utf8)[N]) {
    return texto::DesdeUtf8(std::string_view(utf8, N - 1));
}
inline std::string T(TextoUtf8 texto) { return texto::DesdeUtf8(texto.utf8); }

}  // namespace teso

#pragma once

#include <charconv>
#include <string_view>

namespace teso::numeros {

/// The numeric value of the leading part of a text, as the platform's Val reads it:
/// blanks (space, tab, line feed) anywhere are skipped, a leading sign is allowed, "." is
/// the decimal point, an exponent (E or D) is read when digits follow, and reading stops at
/// the first character that cannot continue the number; nothing readable gives 0, and so does
/// an exponent beyond the range of a double (where the platform stops with an overflow).
double Val(std::string_view texto);

/// Whether the whole text (blanks around it allowed) reads as a number under the fixed
/// regional settings: optional sign, digits, optional "," and decimals ("." groups
/// thousands, between digits only), an optional exponent ("1E3"). An empty text is not a
/// number.
bool EsNumerico(std::string_view texto);

/// The value of a text that EsNumerico accepts (0 otherwise).
double ComoNumero(std::string_view texto);

/// Round half to even at `decimales` decimals (the platform's Round), judged on the decimal
/// digits the value shows (0.125 gives 0.12, 0.135 gives 0.14). Negative `decimales` count
/// as 0; a value too large to hold decimals, or not finite, comes back unchanged.
double Redondear(double valor, int decimales);

/// The value with `decimales` decimals (0 to 15), written from `desde` exactly as
/// `std::to_chars` writes it in fixed notation with that precision (the exact value correctly
/// rounded): the digits a table field stores. Values whose digits fit in a 64-bit integer are
/// written without the general conversion.
std::to_chars_result CifrasFijas(char* desde, char* hasta, double valor, int decimales);

}  // namespace teso::numeros

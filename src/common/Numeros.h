#pragma once

#include <string_view>

namespace teso::numeros {

/// The numeric value of the leading part of a text, as the platform's Val reads it:
/// blanks (space, tab, line feed) anywhere are skipped, a leading sign is allowed, "." is
/// the decimal point, an exponent (E or D) is read when digits follow, and reading stops at
/// the first character that cannot continue the number; nothing readable gives 0.
double Val(std::string_view texto);

/// Whether the whole text (blanks around it allowed) reads as a number under the fixed
/// regional settings: optional sign, digits, optional "," and decimals ("." groups
/// thousands). An empty text is not a number.
bool EsNumerico(std::string_view texto);

/// The value of a text that EsNumerico accepts (0 otherwise).
double ComoNumero(std::string_view texto);

/// Round half to even at `decimales` decimals (the platform's Round).
double Redondear(double valor, int decimales);

}  // namespace teso::numeros

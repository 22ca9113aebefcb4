#include "declaration/CodigoBarras.h"

#include <algorithm>

namespace teso {

std::string CodigoBarras(std::string_view texto) {
    std::string digitos;
    for (const char c : texto)
        if (c >= '0' && c <= '9') digitos += c;
    if (digitos.size() % 2 != 0) digitos.insert(0, 1, '0');

    std::string barras = "{";
    for (std::size_t i = 0; i < digitos.size(); i += 2) {
        const int valor = (digitos[i] - '0') * 10 + (digitos[i + 1] - '0');
        // Codes 33 to 122 and 161 to 170 of the font: the gap skips the characters
        // that the font leaves empty.
        const int codigo = valor < 90 ? valor + 33 : valor + 71;
        barras += static_cast<char>(static_cast<unsigned char>(codigo));
    }
    return barras + "} ";
}

std::string CodigoEmpBarras(std::string_view codigoEmpleador) {
    // The digits that follow the first character (hyphens dropped) up to the first other
    // character: "P12M34" is employer 12, never 1234 nor 0.
    std::string digitos;
    if (codigoEmpleador.size() > 1)
        for (const char c : codigoEmpleador.substr(1)) {
            if (c == '-') continue;
            if (c < '0' || c > '9') break;
            digitos += c;
        }
    // Read as a number: leading zeros go before the five-digit padding.
    digitos.erase(0, std::min(digitos.find_first_not_of('0'), digitos.size()));
    if (digitos.size() < 5) digitos.insert(0, 5 - digitos.size(), '0');
    const char prefijo = !codigoEmpleador.empty() && codigoEmpleador.front() == 'M' ? '0' : '1';
    return prefijo + digitos;
}

}  // namespace teso

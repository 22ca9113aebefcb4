/*
 * Turns a bar-code text into bar and space widths for an interleaved two-of-five code. Digitos
 * recovers the digit string from the characters between the braces. Anchos maps it pair by pair
 * through kPatrones, whose rows each hold exactly two wide elements, and adds the start and stop
 * patterns.
 */
#include "preview/BarrasIntercaladas.h"

#include <array>

namespace teso {

namespace {

/// Wide (true) and narrow elements of each digit, as the symbology fixes them.
constexpr std::array<std::array<bool, 5>, 10> kPatrones{{
    {false, false, true, true, false},  // 0
    {true, false, false, false, true},  // 1
    {false, true, false, false, true},  // 2
    {true, true, false, false, false},  // 3
    {false, false, true, false, true},  // 4
    {true, false, true, false, false},  // 5
    {false, true, true, false, false},  // 6
    {false, false, false, true, true},  // 7
    {true, false, false, true, false},  // 8
    {false, true, false, true, false},  // 9
}};

}  // namespace

std::optional<std::string> BarrasIntercaladas::Digitos(std::string_view textoBarras) {
    const auto abre = textoBarras.find('{');
    // The closing brace is searched for only from the opening one on, so a "}" placed before the
    // "{" is not taken.
    const auto cierra = textoBarras.find('}', abre == std::string_view::npos ? 0 : abre);
    if (abre == std::string_view::npos || cierra == std::string_view::npos) return std::nullopt;
    std::string digitos;
    // An empty frame "{}" gives an empty string, not nullopt.
    for (const char c : textoBarras.substr(abre + 1, cierra - abre - 1)) {
        const int codigo = static_cast<unsigned char>(c);
        int valor = -1;
        // Code 36 gives value 3 and the digits "03"; code 161 gives 90 and "90".
        if (codigo >= 33 && codigo <= 122)
            valor = codigo - 33;
        else if (codigo >= 161 && codigo <= 170)
            valor = codigo - 71;
        if (valor < 0) return std::nullopt;
        digitos.push_back(static_cast<char>('0' + valor / 10));
        digitos.push_back(static_cast<char>('0' + valor % 10));
    }
    return digitos;
}

std::vector<int> BarrasIntercaladas::Anchos(std::string_view digitos) {
    // An odd count would leave a bar without its paired space.
    if (digitos.empty() || digitos.size() % 2 != 0) return {};
    for (const char c : digitos)
        if (c < '0' || c > '9') return {};
    std::vector<int> anchos{1, 1, 1, 1};  // start: narrow bar, space, bar, space
    for (std::size_t i = 0; i < digitos.size(); i += 2) {
        const auto& barras = kPatrones[static_cast<std::size_t>(digitos[i] - '0')];
        const auto& espacios = kPatrones[static_cast<std::size_t>(digitos[i + 1] - '0')];
        // Each pair gives ten elements, alternating bar and space: "12" gives 3,1,1,3,1,1,1,1,3,3.
        for (std::size_t k = 0; k < 5; ++k) {
            anchos.push_back(barras[k] ? kAncha : 1);
            anchos.push_back(espacios[k] ? kAncha : 1);
        }
    }
    // The total is 4 + 5 per digit + 3, so two digits give 17 widths.
    anchos.insert(anchos.end(), {kAncha, 1, 1});  // stop: wide bar, space, narrow bar
    return anchos;
}

}  // namespace teso

#include "declaration/ClaveArchivo.h"

#include <algorithm>
#include <string_view>

namespace teso {
namespace {

// The letters of the password. Thirteen, so that the letter index below (a multiplier
// prime to 13) gives ten different letters for the ten digits of each position.
constexpr std::string_view kLetras = "KTRWBZHMQXDJP";

constexpr unsigned kMultiplicadorDigito = 5;
constexpr unsigned kMultiplicadorPosicion = 3;

/// The letter of `digito` at `posicion` (1 to 4).
char Letra(unsigned digito, unsigned posicion) {
    return kLetras[(digito * kMultiplicadorDigito + posicion * kMultiplicadorPosicion) % kLetras.size()];
}

/// The digit after the letter at `posicion`: a mix of the whole run code and the position,
/// so that the digits do not simply repeat the run code's own.
char Cifra(unsigned codigo, unsigned posicion) {
    const unsigned long mezcla = (static_cast<unsigned long>(codigo) * 7919UL + posicion * 104729UL) % 99991UL;
    return static_cast<char>('0' + (mezcla / 7 + posicion) % 10);
}

}  // namespace

std::string ClaveArchivo(std::string_view codigoCorrida) {
    if (codigoCorrida.size() != 4 ||
        !std::all_of(codigoCorrida.begin(), codigoCorrida.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};

    unsigned codigo = 0;
    for (const char c : codigoCorrida) codigo = codigo * 10 + static_cast<unsigned>(c - '0');

    std::string clave;
    for (unsigned posicion = 1; posicion <= 4; ++posicion) {
        clave += Letra(static_cast<unsigned>(codigoCorrida[posicion - 1] - '0'), posicion);
        clave += Cifra(codigo, posicion);
    }
    return clave;
}

}  // namespace teso

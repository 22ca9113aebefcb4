/*
 * Turns each byte of a line into three decimal digits and back again: encoding uses a table built
 * at compile time and appends straight into a caller's buffer, and decoding checks every group and
 * gives nullopt at the first bad one.
 */
#include "common/LineaCodificada.h"

#include <algorithm>
#include <array>

namespace teso {

namespace {

/// The three digits of each byte's code, worked out once.
constexpr std::array<std::array<char, 3>, 256> TablaCodigos() {
    std::array<std::array<char, 3>, 256> tabla{};
    for (int byte = 0; byte < 256; ++byte) {
        const int codigo = byte + kDesplazamientoLinea;
        // Byte 65 gives code 166, written '1', '6', '6'; codes run from 101 to 356, so three
        // digits are always enough.
        tabla[static_cast<std::size_t>(byte)] = {static_cast<char>('0' + codigo / 100),
                                                 static_cast<char>('0' + codigo / 10 % 10),
                                                 static_cast<char>('0' + codigo % 10)};
    }
    return tabla;
}

constexpr auto kCodigos = TablaCodigos();

}  // namespace

std::string CodificarLinea(std::string_view plano) {
    std::string resultado;
    AgregarLineaCodificada(resultado, plano);
    return resultado;
}

void AgregarLineaCodificada(std::string& destino, std::string_view plano) {
    const std::size_t inicio = destino.size();
    // Sized once up front, so each byte's three digits are copied in place with no reallocation
    // per character.
    destino.resize(inicio + plano.size() * 3);
    char* escrito = destino.data() + inicio;
    for (const char c : plano) {
        const auto& codigo = kCodigos[static_cast<unsigned char>(c)];
        escrito = std::copy(codigo.begin(), codigo.end(), escrito);
    }
}

std::optional<std::string> DecodificarLinea(std::string_view codificada) {
    if (codificada.size() % 3 != 0) return std::nullopt;
    std::string resultado;
    resultado.reserve(codificada.size() / 3);
    for (std::size_t i = 0; i < codificada.size(); i += 3) {
        int numero = 0;
        for (std::size_t j = i; j < i + 3; ++j) {
            const char c = codificada[j];
            if (c < '0' || c > '9') return std::nullopt;
            numero = numero * 10 + (c - '0');
        }
        const int codigo = numero - kDesplazamientoLinea;
        // Rejects groups such as "050" or "999", which no encoded byte can give.
        if (codigo < 0 || codigo > 255) return std::nullopt;
        resultado.push_back(static_cast<char>(static_cast<unsigned char>(codigo)));
    }
    return resultado;
}

}  // namespace teso

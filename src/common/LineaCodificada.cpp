#include "common/LineaCodificada.h"

namespace teso {

std::string CodificarLinea(std::string_view plano) {
    std::string resultado;
    resultado.reserve(plano.size() * 3);
    for (const char c : plano) {
        const int codigo = static_cast<unsigned char>(c) + kDesplazamientoLinea;
        resultado.push_back(static_cast<char>('0' + codigo / 100));
        resultado.push_back(static_cast<char>('0' + codigo / 10 % 10));
        resultado.push_back(static_cast<char>('0' + codigo % 10));
    }
    return resultado;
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
        if (codigo < 0 || codigo > 255) return std::nullopt;
        resultado.push_back(static_cast<char>(static_cast<unsigned char>(codigo)));
    }
    return resultado;
}

}  // namespace teso

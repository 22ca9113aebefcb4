#pragma once

#include <cstddef>
#include <string>

namespace teso::prueba {

/// `cuantos` bytes of noise, the same for the same seed everywhere (a fixed linear congruential
/// generator): a damaged file that any reader must refuse without a crash.
inline std::string BytesAleatorios(std::size_t cuantos, unsigned semilla) {
    std::string bytes;
    bytes.reserve(cuantos);
    for (std::size_t i = 0; i < cuantos; ++i) {
        semilla = semilla * 1103515245U + 12345U;
        bytes.push_back(static_cast<char>(semilla >> 16));
    }
    return bytes;
}

}  // namespace teso::prueba

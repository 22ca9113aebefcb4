#pragma once

#include "common/Latido.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace teso {

/// A number as 64 bits that order as the numbers do (both zeros alike); no number gives 0.
inline std::uint64_t CodigoOrdenNumero(double numero) {
    if (numero == 0) numero = 0;  // -0 orders as 0
    const auto bits = std::bit_cast<std::uint64_t>(numero);
    constexpr std::uint64_t kSigno = 1ULL << 63U;
    return (bits & kSigno) != 0 ? ~bits : bits | kSigno;
}

/// The number whose code is `codigo` (not 0): every number but a zero with a sign, which orders
/// as zero and comes back as it.
inline double NumeroDeCodigoOrden(std::uint64_t codigo) {
    constexpr std::uint64_t kSigno = 1ULL << 63U;
    return std::bit_cast<double>((codigo & kSigno) != 0 ? codigo & ~kSigno : ~codigo);
}

/// Puts `elementos` (numbers below `cantidad`) in the order of their keys, elements of equal
/// keys keeping their order. A key is `digitos` bytes, `byteDe(d, e)` the byte `d` of element
/// `e`'s, numbered from the least significant: the bytes are taken one at a time from there
/// (a radix sort: a few walks of the elements instead of a comparison sort's many scattered
/// compares). A walk's bytes are first taken in element order, a straight pass over wherever
/// the keys are kept; the walk then looks them up in that small table. A byte every element
/// shares costs no walk.
template <class ByteDe>
void OrdenarPorBytes(std::vector<std::uint32_t>& elementos, std::uint32_t cantidad, std::size_t digitos, ByteDe byteDe,
                     Latido& latido) {
    std::vector<std::uint8_t> porElemento;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint32_t> otro;
    AsignarConLatido(porElemento, cantidad, std::uint8_t{0}, latido);
    AsignarConLatido(bytes, elementos.size(), std::uint8_t{0}, latido);
    AsignarConLatido(otro, elementos.size(), std::uint32_t{0}, latido);
    for (std::size_t d = 0; d < digitos; ++d) {
        // Each walk keeps the order of the elements whose byte is equal, so after the most
        // significant byte the elements are in the order of the whole key, ties as they came.
        std::uint8_t distintos = 0;  // bits where some element's byte differs from the first's
        const std::uint8_t primero = cantidad > 0 ? byteDe(d, 0U) : 0;
        for (std::uint32_t e = 0; e < cantidad; ++e) {
            if ((e & 0xFFFFU) == 0) latido.TalVez();
            porElemento[e] = byteDe(d, e);
            distintos |= static_cast<std::uint8_t>(porElemento[e] ^ primero);
        }
        if (distintos == 0) continue;  // one byte for every element: the walk would change nothing
        std::array<std::size_t, 257> cuenta{};
        for (std::size_t i = 0; i < elementos.size(); ++i) {
            if ((i & 0xFFFFU) == 0) latido.TalVez();
            bytes[i] = porElemento[elementos[i]];
            ++cuenta[bytes[i] + 1U];
        }
        if (std::count(cuenta.begin(), cuenta.end(), elementos.size()) == 1) continue;  // one byte for all: in order
        for (std::size_t b = 1; b < cuenta.size(); ++b) cuenta[b] += cuenta[b - 1];
        for (std::size_t i = 0; i < elementos.size(); ++i) {
            if ((i & 0xFFFFU) == 0) latido.TalVez();
            otro[cuenta[bytes[i]]++] = elementos[i];
        }
        elementos.swap(otro);
    }
}

}  // namespace teso

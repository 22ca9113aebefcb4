/*
 * Decides the code page of a table that names none by scanning the bytes of every character field
 * of every record. A byte that Windows-1252 leaves undefined ends the scan at once with `Dos850`.
 * Otherwise the first byte 0xA1 to 0xA5 beside an ASCII letter is remembered as `Dudoso`, with its
 * record, field and text, while the scan goes on, since a later undefined byte still proves DOS
 * 850. `Describir` turns a `Dudoso` result into the table's open error.
 */
#include "data/JuegoCaracteresDbf.h"

#include "common/Texto.h"

#include <string_view>

namespace teso {

namespace {

bool IndefinidoEn1252(unsigned char c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }

bool LetraAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

/// A sign of Windows-1252 that is a letter of DOS 850 (0xA1 "í", 0xA2 "ó", 0xA3 "ú", 0xA4 "ñ",
/// 0xA5 "Ñ") written against a letter.
bool LetraDos850(std::string_view texto, std::size_t i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    if (c < 0xA1 || c > 0xA5) return false;
    // Either neighbour being an ASCII letter is enough, and at the edges of a field only the
    // neighbour that exists counts: in "MU¥OZ" the 0xA5 follows 'U'.
    const bool antes = i > 0 && LetraAscii(static_cast<unsigned char>(texto[i - 1]));
    const bool despues = i + 1 < texto.size() && LetraAscii(static_cast<unsigned char>(texto[i + 1]));
    return antes || despues;
}

}  // namespace

JuegoCaracteresDbf::Resultado JuegoCaracteresDbf::Detectar(const unsigned char* registros, std::uint32_t cantidad,
                                                           std::size_t largoRegistro,
                                                           const std::vector<CampoDbf>& campos) {
    Resultado dudoso;
    bool hayDudoso = false;
    for (std::uint32_t r = 0; r < cantidad; ++r) {
        // Records lie one after another at a fixed length, record r starting r * largoRegistro
        // bytes in. The product is taken in size_t, so a large table does not wrap around in 32
        // bits.
        const unsigned char* registro = registros + static_cast<std::size_t>(r) * largoRegistro;
        for (const auto& campo : campos) {
            if (campo.tipo != 'C') continue;
            const std::string_view texto(reinterpret_cast<const char*>(registro + campo.desplazamiento),
                                         static_cast<std::size_t>(campo.ancho));
            for (std::size_t i = 0; i < texto.size(); ++i) {
                // An undefined byte settles the table even after a doubtful one was seen, so the
                // result is returned at once and the remembered doubt is dropped.
                if (IndefinidoEn1252(static_cast<unsigned char>(texto[i]))) return {Juego::Dos850, 0, "", ""};
                if (!hayDudoso && LetraDos850(texto, i)) {
                    hayDudoso = true;
                    // The record is counted from 1 for the message, and the field's trailing
                    // blanks are trimmed from the quoted text.
                    dudoso = {Juego::Dudoso, r + 1, campo.nombre, std::string(texto::RecortarDerecha(texto))};
                }
            }
        }
    }
    // With no doubtful byte the default `Resultado` is returned, which means Windows-1252.
    return hayDudoso ? dudoso : Resultado{};
}

std::string JuegoCaracteresDbf::Describir(const Resultado& resultado) {
    return T("la tabla no declara su juego de caracteres y su texto parece DOS 850, no Windows-1252 (registro ") +
           std::to_string(resultado.registro) + ", campo " + resultado.campo + ": '" + resultado.texto +
           T("'). Guárdela otra vez en formato dBase con el juego de caracteres Windows-1252 (Europa occidental).");
}

}  // namespace teso

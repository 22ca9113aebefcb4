/*
 * Converts text between UTF-8, Windows-1252 and DOS code pages 437 and 850, and provides string
 * helpers with 1-based positions, space-only trimming and case-blind comparison. Windows-1252 is
 * the form kept inside the program. UTF-8 is decoded by LeerUtf8 and mapped down by CodigoEn1252.
 * Windows-1252 is mapped up by UnicodeDe1252 and encoded by AgregarUtf8. DOS text goes through its
 * table to Unicode and then to Windows-1252. Any character without a Windows-1252 code becomes
 * "?".
 */
#include "common/Texto.h"

#include <array>
#include <cstdint>

namespace teso::texto {

namespace {

// Unicode of the Windows-1252 codes 0x80-0x9F. The five codes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same number, as Windows does,
// so every byte survives a trip to UTF-8 and back.
constexpr std::array<char16_t, 32> kCp1252Altos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Unicode of the codes 0x80-0xFF of DOS code page 437.
constexpr std::array<char16_t, 128> kCp437 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Unicode of the codes 0x80-0xFF of DOS code page 850.
constexpr std::array<char16_t, 128> kCp850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

char32_t UnicodeDe1252(unsigned char c) {
    // Codes 0x00-0x7F and 0xA0-0xFF equal their Unicode code points, so only 0x80-0x9F need the
    // table.
    if (c >= 0x80 && c <= 0x9F) return kCp1252Altos[c - 0x80];
    return c;
}

/// The Windows-1252 code of a Unicode character; -1 when the code page has none.
int CodigoEn1252(char32_t u) {
    // The same identity ranges apply in reverse; other values are searched linearly in the
    // 32-entry table and give 0x80 plus their index.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
    for (std::size_t i = 0; i < kCp1252Altos.size(); ++i)
        if (kCp1252Altos[i] == u) return static_cast<int>(0x80 + i);
    return -1;
}

// Its only caller passes UnicodeDe1252 values, which are all below 0x10000, so three bytes always
// suffice. Example: 0xE9 gives 0xC0|(0xE9>>6)=0xC3, then 0x80|0x29=0xA9.
void AgregarUtf8(std::string& salida, char32_t u) {
    if (u < 0x80) {
        salida.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
        salida.push_back(static_cast<char>(0xC0 | (u >> 6)));
        salida.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else {
        salida.push_back(static_cast<char>(0xE0 | (u >> 12)));
        salida.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
        salida.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
}

/// Reads one UTF-8 sequence at `pos`; advances `pos`. Malformed input yields -1 and skips
/// one byte, so a stray byte becomes one "?".
long LeerUtf8(std::string_view texto, std::size_t& pos) {
    const auto primero = static_cast<unsigned char>(texto[pos]);
    int largo = 0;
    char32_t u = 0;
    if (primero < 0x80) {
        ++pos;
        return primero;
    } else if ((primero & 0xE0) == 0xC0) {
        largo = 2;
        u = primero & 0x1F;
    } else if ((primero & 0xF0) == 0xE0) {
        largo = 3;
        u = primero & 0x0F;
    } else if ((primero & 0xF8) == 0xF0) {
        largo = 4;
        u = primero & 0x07;
    } else {
        ++pos;
        return -1;
    }
    // A sequence cut off by the end skips only its lead byte, so each remaining byte is read again
    // on its own.
    if (pos + static_cast<std::size_t>(largo) > texto.size()) {
        ++pos;
        return -1;
    }
    for (int i = 1; i < largo; ++i) {
        const auto siguiente = static_cast<unsigned char>(texto[pos + static_cast<std::size_t>(i)]);
        // A bad continuation also skips only the lead, so "C3 41" gives "?" and then "A".
        if ((siguiente & 0xC0) != 0x80) {
            ++pos;
            return -1;
        }
        u = (u << 6) | (siguiente & 0x3F);
    }
    pos += static_cast<std::size_t>(largo);
    return static_cast<long>(u);
}

}  // namespace

std::string DesdeUtf8(std::string_view utf8) {
    std::string salida;
    salida.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const long u = LeerUtf8(utf8, pos);
        // Code points above 0xFF that are not in the table, including every four-byte character,
        // become "?".
        const int codigo = u < 0 ? -1 : CodigoEn1252(static_cast<char32_t>(u));
        salida.push_back(codigo < 0 ? '?' : static_cast<char>(codigo));
    }
    return salida;
}

// This is true only when the whole text is strict UTF-8 and at least one character is above ASCII.
// Pure ASCII gives false because it reads the same in both encodings.
bool EsUtf8ConLetrasNoAscii(std::string_view texto) {
    bool noAscii = false;
    for (std::size_t pos = 0; pos < texto.size();) {
        const std::size_t antes = pos;
        const long u = LeerUtf8(texto, pos);
        if (u < 0) return false;
        // Overlong forms (C0 80 for NUL and the like) are not UTF-8 an editor writes.
        const std::size_t largo = pos - antes;
        // Example: C0 80 decodes to 0 in two bytes, which is below 0x80, so the text is refused.
        if ((largo == 2 && u < 0x80) || (largo == 3 && u < 0x800) || (largo == 4 && u < 0x10000)) return false;
        noAscii = noAscii || u >= 0x80;
    }
    return noAscii;
}

std::string AUtf8(std::string_view cp1252) {
    std::string salida;
    // A quarter extra is reserved for multi-byte output; more than that is handled by ordinary
    // growth.
    salida.reserve(cp1252.size() + cp1252.size() / 4);
    for (const char c : cp1252) AgregarUtf8(salida, UnicodeDe1252(static_cast<unsigned char>(c)));
    return salida;
}

// Code pages other than 437 and 850 return the text unchanged.
std::string DesdeCodigoDos(std::string_view texto, int codePage) {
    const std::array<char16_t, 128>* tabla = nullptr;
    if (codePage == 437)
        tabla = &kCp437;
    else if (codePage == 850)
        tabla = &kCp850;
    else
        return std::string(texto);

    std::string salida;
    salida.reserve(texto.size());
    for (const char c : texto) {
        const auto codigo = static_cast<unsigned char>(c);
        if (codigo < 0x80) {
            salida.push_back(c);
            continue;
        }
        // A DOS code whose Unicode has no Windows-1252 code becomes "?".
        const int destino = CodigoEn1252((*tabla)[codigo - 0x80]);
        salida.push_back(destino < 0 ? '?' : static_cast<char>(destino));
    }
    return salida;
}

// Each byte is mapped on its own, so the result always has the input's length.
std::string Mayusculas(std::string_view texto) {
    std::string salida(texto);
    for (char& c : salida) c = Mayuscula(c);
    return salida;
}

// Only spaces are trimmed; tabs stay. An empty or all-space text gives an empty view.
std::string_view Recortar(std::string_view texto) {
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string_view::npos) return {};
    const auto fin = texto.find_last_not_of(' ');
    return texto.substr(inicio, fin - inicio + 1);
}

std::string_view RecortarDerecha(std::string_view texto) {
    const auto fin = texto.find_last_not_of(' ');
    if (fin == std::string_view::npos) return {};
    return texto.substr(0, fin + 1);
}

// Example: Medio("ABCDE", 2, 3) gives "BCD". A cuantos past the end is cut short by substr.
std::string_view Medio(std::string_view texto, std::size_t desde, std::size_t cuantos) {
    // Position 0 does not exist; it reads as the first character rather than failing.
    const std::size_t inicio = desde == 0 ? 0 : desde - 1;
    if (inicio >= texto.size()) return {};
    return texto.substr(inicio, cuantos);
}

// The result is 1-based, with 0 meaning not found. An empty buscado gives 1 even for an empty
// texto.
std::size_t Posicion(std::string_view texto, std::string_view buscado) {
    if (buscado.empty()) return 1;
    const auto lugar = texto.find(buscado);
    return lugar == std::string_view::npos ? 0 : lugar + 1;
}

bool Contiene(std::string_view texto, std::string_view buscado) {
    return texto.find(buscado) != std::string_view::npos;
}

// Texts of different lengths differ at once; otherwise bytes are compared after Mayuscula.
bool IgualesSinMayusculas(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Mayuscula(a[i]) != Mayuscula(b[i])) return false;
    return true;
}

}  // namespace teso::texto

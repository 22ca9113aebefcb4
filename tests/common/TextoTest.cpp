// Windows-1252 conversions, DOS code pages and the small text helpers.
#include "common/Texto.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <wctype.h>
#include <cstdint>
#include <string>

namespace teso {
namespace {

// Builds one string holding all 256 byte values, embedded zero included, and sends it to UTF-8 and
// back. Equality means no byte is lost or turned into '?'.
TEST(Texto, EveryWindows1252CodeSurvivesATripThroughUtf8) {
    std::string todos;
    for (int codigo = 0; codigo < 256; ++codigo) todos.push_back(static_cast<char>(codigo));
    EXPECT_EQ(texto::DesdeUtf8(texto::AUtf8(todos)), todos);
}

// One row: the same text as Windows-1252 bytes and as UTF-8.
struct CasoUtf8 {
    std::string cp1252;
    std::string utf8;
};

class TextoUtf8 : public ::testing::TestWithParam<CasoUtf8> {};

// Each row is checked in both directions, so on these samples, the empty text included, each
// conversion undoes the other.
TEST_P(TextoUtf8, ConvierteEnAmbosSentidos) {
    EXPECT_EQ(texto::AUtf8(GetParam().cp1252), GetParam().utf8);
    EXPECT_EQ(texto::DesdeUtf8(GetParam().utf8), GetParam().cp1252);
}

// The literals are split after each hex escape because an escape takes in every hex digit that
// follows it: "\xF3digo" would read "\xF3d" as a single, too-large escape, and the same would
// happen with the "a" of "and".
INSTANTIATE_TEST_SUITE_P(Caracteres, TextoUtf8,
                         ::testing::Values(CasoUtf8{"C\xF3"
                                                    "digo",
                                                    "C\xC3\xB3"
                                                    "digo"},  // ó
                                           CasoUtf8{"\xD1"
                                                    "and\xFA",
                                                    "\xC3\x91"
                                                    "and\xC3\xBA"},           // Ñ ú
                                           CasoUtf8{"\x80", "\xE2\x82\xAC"},  // euro sign
                                           CasoUtf8{"\x93"
                                                    "x\x94",
                                                    "\xE2\x80\x9C"
                                                    "x\xE2\x80\x9D"},     // quotes
                                           CasoUtf8{"\x9F", "\xC5\xB8"},  // Y diaeresis
                                           CasoUtf8{"\xBA", "\xC2\xBA"},  // º
                                           CasoUtf8{"", ""}));

// Each character that cannot be converted becomes a single '?': a three-byte sequence, a four-byte
// sequence, a byte that cannot start UTF-8, and a cut sequence alike.
TEST(Texto, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(texto::DesdeUtf8("a\xE6\x97\xA5"
                               "b"),
              "a?b");                                        // a CJK character
    EXPECT_EQ(texto::DesdeUtf8("a\xF0\x9F\x98\x80"), "a?");  // outside the BMP
    EXPECT_EQ(texto::DesdeUtf8("\xFF"
                               "x"),
              "?x");                           // not UTF-8 at all
    EXPECT_EQ(texto::DesdeUtf8("\xC3"), "?");  // cut sequence
}

TEST(Texto, TheLiteralHelperGivesWindows1252Bytes) {
    EXPECT_EQ(T("Código"),
              "C\xF3"
              "digo");
    // Six bytes after conversion means the accented letter takes one byte, while the UTF-8 source
    // literal spends two on it.
    EXPECT_EQ(T("Código").size(), 6U);
}

// One row: the DOS code page number, text in that page, and the Windows-1252 text expected.
struct CasoDos {
    int pagina;
    std::string dos;
    std::string cp1252;
};

class TextoDos : public ::testing::TestWithParam<CasoDos> {};

// The page arrives as a plain number, which selects the conversion table.
TEST_P(TextoDos, ConvierteAWindows1252) {
    EXPECT_EQ(texto::DesdeCodigoDos(GetParam().dos, GetParam().pagina), GetParam().cp1252);
}

// The same byte 0x9E gives different results under 437 and 850, so the page number matters.
// Characters the target page lacks become '?'. A page other than 437 or 850, such as 1252, leaves
// the bytes untouched.
INSTANTIATE_TEST_SUITE_P(Paginas, TextoDos,
                         ::testing::Values(CasoDos{850,
                                                   "Espa\xA4"
                                                   "a",
                                                   "Espa\xF1"
                                                   "a"},  // ñ
                                           CasoDos{437,
                                                   "Espa\xA4"
                                                   "a",
                                                   "Espa\xF1"
                                                   "a"},
                                           CasoDos{850, "\xA5", "\xD1"},                                  // Ñ
                                           CasoDos{850, "\xA0\x82\xA1\xA2\xA3", "\xE1\xE9\xED\xF3\xFA"},  // áéíóú
                                           CasoDos{850, "\xB5\x90\xD6\xE0\xE9", "\xC1\xC9\xCD\xD3\xDA"},  // ÁÉÍÓÚ
                                           CasoDos{437, "\x81\x9A", "\xFC\xDC"},                          // üÜ
                                           CasoDos{437, "\xB5", "?"},             // box drawing in 437
                                           CasoDos{850, "\xA7\xF8", "\xBA\xB0"},  // º °
                                           CasoDos{437, "\x9E", "?"},             // peseta sign
                                           CasoDos{850, "\x9E", "\xD7"},          // multiplication sign
                                           CasoDos{850, "CODEMP 123", "CODEMP 123"},
                                           CasoDos{1252, "\xA4\xB5", "\xA4\xB5"}));  // other pages unchanged

TEST(Texto, UpperCaseCoversAccentedLetters) {
    EXPECT_EQ(texto::Mayusculas(T("ñandú çaè abc1-z")), T("ÑANDÚ ÇAÈ ABC1-Z"));
    // Bytes above the Latin-1 letters are mapped too, each to its own capital within the code
    // page.
    EXPECT_EQ(texto::Mayusculas("\xFF\x9A\x9C\x9E"), "\x9F\x8A\x8C\x8E");
    // Division sign, sharp s and micro sign have no capital in the code page.
    EXPECT_EQ(texto::Mayusculas("\xF7\xDF\xB5"), "\xF7\xDF\xB5");
}

// Every byte against the C library's Unicode upper case: a letter whose capital the code page
// holds becomes it, any other byte stays as it is.
TEST(Texto, UpperCaseOfEveryByteIsTheUnicodeOneWhereTheCodePageHasIt) {
    // A UTF-8 locale gives towupper_l the Unicode case rules whatever the process locale is.
    // newlocale returns zero when the system lacks C.UTF-8, and the assert stops the test there.
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    ASSERT_NE(utf8, locale_t{}) << "C.UTF-8 locale";
    // The code page's characters are all below U+10000: one to three bytes of UTF-8.
    const auto decodificar = [](const std::string& b) -> std::uint32_t {
        const auto u = [&b](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[i])); };
        if (b.size() == 1) return u(0);
        if (b.size() == 2) return ((u(0) & 0x1FU) << 6U) | (u(1) & 0x3FU);
        return ((u(0) & 0x0FU) << 12U) | ((u(1) & 0x3FU) << 6U) | (u(2) & 0x3FU);
    };
    // The inverse of decodificar: below 0x80 one byte, below 0x800 two, and three bytes for
    // everything up to U+FFFF.
    const auto codificar = [](std::uint32_t c) {
        std::string b;
        if (c < 0x80) {
            b.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            b.push_back(static_cast<char>(0xC0U | (c >> 6U)));
            b.push_back(static_cast<char>(0x80U | (c & 0x3FU)));
        } else {
            b.push_back(static_cast<char>(0xE0U | (c >> 12U)));
            b.push_back(static_cast<char>(0x80U | ((c >> 6U) & 0x3FU)));
            b.push_back(static_cast<char>(0x80U | (c & 0x3FU)));
        }
        return b;
    };
    for (int codigo = 0; codigo < 256; ++codigo) {
        const std::string letra(1, static_cast<char>(codigo));
        const std::string enUtf8 = texto::AUtf8(letra);
        // The decoder reads at most three bytes, so a longer sequence would be decoded wrongly.
        ASSERT_LE(enUtf8.size(), 3U) << codigo;
        // towupper_l returns the character unchanged when it has no upper case.
        const auto mayuscula = static_cast<std::uint32_t>(towupper_l(static_cast<wint_t>(decodificar(enUtf8)), utf8));
        const std::string enCodigo = texto::DesdeUtf8(codificar(mayuscula));
        // When the capital cannot be written in the code page, DesdeUtf8 gives "?", and the
        // expected result falls back to the original byte. The mayuscula != '?' condition keeps
        // the byte '?' itself, whose capital really is '?', from taking that fallback.
        const std::string esperado = enCodigo == "?" && mayuscula != '?' ? letra : enCodigo;
        EXPECT_EQ(texto::Mayusculas(letra), esperado) << "byte " << codigo;
        // The single-character form must agree with the string form for every byte.
        EXPECT_EQ(texto::Mayuscula(letra[0]), esperado[0]) << "byte " << codigo;
    }
    // The locale made by newlocale is released with freelocale.
    freelocale(utf8);
}

// Only ' ' is removed: tabs stay, and a text of spaces alone becomes empty.
TEST(Texto, TrimRemovesSpacesOnly) {
    EXPECT_EQ(texto::Recortar("  a b  "), "a b");
    EXPECT_EQ(texto::Recortar("     "), "");
    EXPECT_EQ(texto::Recortar("\ta\t"), "\ta\t");
    // RecortarDerecha leaves leading spaces in place.
    EXPECT_EQ(texto::RecortarDerecha("  a  "), "  a");
    EXPECT_EQ(texto::RecortarDerecha("   "), "");
}

// Medio counts from 1. Start 3 of "20123456789" is '1', and eight characters from there give
// "12345678". Without a length it runs to the end, a start past the end gives "", and a length
// past the end is cut short.
TEST(Texto, MidCountsFromOne) {
    EXPECT_EQ(texto::Medio("20123456789", 3, 8), "12345678");
    EXPECT_EQ(texto::Medio("20123456789", 11), "9");
    EXPECT_EQ(texto::Medio("abc", 2), "bc");
    EXPECT_EQ(texto::Medio("abc", 4), "");
    EXPECT_EQ(texto::Medio("abc", 2, 10), "bc");
}

TEST(Texto, PositionAndContainment) {
    // Positions count from 1 and 0 means not found. "ca" starts at zero-based index 2 of "abcabc",
    // which is reported as 3. An empty search text is found at 1.
    EXPECT_EQ(texto::Posicion("abcabc", "ca"), 3U);
    EXPECT_EQ(texto::Posicion("abc", "x"), 0U);
    EXPECT_EQ(texto::Posicion("abc", ""), 1U);
    // Contiene needs the characters side by side: "58" is absent because 6 and 7 lie between them.
    // An empty text is contained in any text.
    EXPECT_TRUE(texto::Contiene("125678", "567"));
    EXPECT_TRUE(texto::Contiene("MF", ""));
    EXPECT_FALSE(texto::Contiene("125678", "58"));
}

TEST(Texto, CaseInsensitiveEquality) {
    // The comparison ignores case for accented letters too, and texts of different lengths are
    // never equal.
    EXPECT_TRUE(texto::IgualesSinMayusculas("salario.dbf", "SALARIO.DBF"));
    EXPECT_TRUE(texto::IgualesSinMayusculas(T("año"), T("AÑO")));
    EXPECT_FALSE(texto::IgualesSinMayusculas("a", "ab"));
    EXPECT_FALSE(texto::IgualesSinMayusculas("ab", "ac"));
}

}  // namespace
}  // namespace teso

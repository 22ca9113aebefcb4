/*
 * Checks NumeroEnLetras, which writes an amount in Spanish words, then " con " and the rounded
 * fraction over a power of ten, all in Windows-1252. Table tests cover units up to thousands of
 * millions, rounding, negatives and amounts too large for words. Separate tests check the
 * single-byte "millón", the empty result for non-finite input, and that a sweep of amounts yields
 * only words before the fraction.
 */
#include "declaration/NumeroEnLetras.h"

#include "common/Texto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace teso {
namespace {

struct CasoLetras {
    double importe;
    int decimales;
    const char* esperado;  // UTF-8; compared after conversion to Windows-1252
};

// Names each case in the test output by its amount and its number of decimals, since the expected
// text alone would make failures hard to find.
void PrintTo(const CasoLetras& caso, std::ostream* os) {
    *os << caso.importe << " (" << caso.decimales << " decimales)";
}

class NumeroEnLetrasTabla : public ::testing::TestWithParam<CasoLetras> {};

// The result is converted to UTF-8 before the comparison, so that the table can hold "millón" as
// written.
TEST_P(NumeroEnLetrasTabla, EscribeLasPalabras) {
    const auto& caso = GetParam();
    EXPECT_EQ(texto::AUtf8(NumeroEnLetras(caso.importe, caso.decimales)), caso.esperado);
}

// "Un" is kept before "mil" and "millón". 21 shortens to "Veintiun" before a multiplier but stays
// "Veintiuno" when it ends the number, and 0.5 reads "Cero" with the fraction.
INSTANTIATE_TEST_SUITE_P(EjemplosDelSistema, NumeroEnLetrasTabla,
                         ::testing::Values(CasoLetras{1234.56, 2, "Un mil doscientos treinta y cuatro con 56/100"},
                                           CasoLetras{21, 2, "Veintiuno con 00/100"},
                                           CasoLetras{16, 2, "Dieciseis con 00/100"},
                                           CasoLetras{100000, 2, "Cien mil con 00/100"},
                                           CasoLetras{1500000, 2, "Un millón quinientos mil con 00/100"},
                                           CasoLetras{21000000, 2, "Veintiun millones con 00/100"},
                                           CasoLetras{0.5, 2, "Cero con 50/100"}, CasoLetras{0, 2, "Cero con 00/100"}));

// 100 standing alone is "Cien"; it becomes "Ciento" when units or tens follow, as 101 and 114
// show.
INSTANTIATE_TEST_SUITE_P(
    UnidadesDecenasCentenas, NumeroEnLetrasTabla,
    ::testing::Values(CasoLetras{1, 2, "Uno con 00/100"}, CasoLetras{10, 2, "Diez con 00/100"},
                      CasoLetras{11, 2, "Once con 00/100"}, CasoLetras{15, 2, "Quince con 00/100"},
                      CasoLetras{19, 2, "Diecinueve con 00/100"}, CasoLetras{20, 2, "Veinte con 00/100"},
                      CasoLetras{31, 2, "Treinta y uno con 00/100"}, CasoLetras{90, 2, "Noventa con 00/100"},
                      CasoLetras{100, 2, "Cien con 00/100"}, CasoLetras{101, 2, "Ciento uno con 00/100"},
                      CasoLetras{110, 2, "Ciento diez con 00/100"}, CasoLetras{114, 2, "Ciento catorce con 00/100"},
                      CasoLetras{500, 2, "Quinientos con 00/100"},
                      CasoLetras{999.99, 2, "Novecientos noventa y nueve con 99/100"}));

// Thousands take the same apocope as millions: 21000 is "Veintiun mil" and 101000 is "Ciento un
// mil". A hundred thousand is "Cien mil", not "Ciento mil".
INSTANTIATE_TEST_SUITE_P(
    Miles, NumeroEnLetrasTabla,
    ::testing::Values(CasoLetras{1000, 2, "Un mil con 00/100"}, CasoLetras{2000, 2, "Dos mil con 00/100"},
                      CasoLetras{10000, 2, "Diez mil con 00/100"}, CasoLetras{12000, 2, "Doce mil con 00/100"},
                      CasoLetras{21000, 2, "Veintiun mil con 00/100"}, CasoLetras{40000, 2, "Cuarenta mil con 00/100"},
                      CasoLetras{101000, 2, "Ciento un mil con 00/100"},
                      CasoLetras{200000, 2, "Doscientos mil con 00/100"},
                      CasoLetras{210000, 2, "Doscientos diez mil con 00/100"},
                      CasoLetras{999999, 2,
                                 "Novecientos noventa y nueve mil novecientos noventa y nueve "
                                 "con 00/100"}));

// One million is the singular "millón"; two or more take "millones". A thousands part after the
// millions gets its own words, so 1001000 gives "Un millón un mil".
INSTANTIATE_TEST_SUITE_P(Millones, NumeroEnLetrasTabla,
                         ::testing::Values(CasoLetras{1000000, 2, "Un millón con 00/100"},
                                           CasoLetras{1001000, 2, "Un millón un mil con 00/100"},
                                           CasoLetras{1999999, 2,
                                                      "Un millón novecientos noventa y nueve mil novecientos noventa "
                                                      "y nueve con 00/100"},
                                           CasoLetras{2000000, 2, "Dos millones con 00/100"},
                                           CasoLetras{13000000, 2, "Trece millones con 00/100"},
                                           CasoLetras{30000000, 2, "Treinta millones con 00/100"},
                                           CasoLetras{100000000, 2, "Cien millones con 00/100"},
                                           CasoLetras{300000000, 2, "Trescientos millones con 00/100"},
                                           CasoLetras{101000000, 2, "Ciento un millones con 00/100"}));

// Above a thousand millions the count of millions is itself read with "mil": 5003000000 is 5003
// millions, "Cinco mil tres millones". 999999999999.99 is the largest value still written in
// words.
INSTANTIATE_TEST_SUITE_P(MilesDeMillones, NumeroEnLetrasTabla,
                         ::testing::Values(CasoLetras{1000000000, 2, "Un mil millones con 00/100"},
                                           CasoLetras{5000000000, 2, "Cinco mil millones con 00/100"},
                                           CasoLetras{5003000000, 2, "Cinco mil tres millones con 00/100"},
                                           CasoLetras{14000000000, 2, "Catorce mil millones con 00/100"},
                                           CasoLetras{60000000000, 2, "Sesenta mil millones con 00/100"},
                                           CasoLetras{100000000000, 2, "Cien mil millones con 00/100"},
                                           CasoLetras{100001000000, 2, "Cien mil un millones con 00/100"},
                                           CasoLetras{700000000000, 2, "Setecientos mil millones con 00/100"},
                                           CasoLetras{999999999999.99, 2,
                                                      "Novecientos noventa y nueve mil novecientos noventa y nueve "
                                                      "millones novecientos noventa y nueve mil novecientos noventa y "
                                                      "nueve con 99/100"}));

// With 0 decimals the fraction is left out, but the blank before it stays. Otherwise the
// denominator is ten to the number of decimals: 2.25 at one decimal gives 3/10, and 1.5 at three
// gives 500/1000.
INSTANTIATE_TEST_SUITE_P(DecimalesYRedondeo, NumeroEnLetrasTabla,
                         ::testing::Values(CasoLetras{21, 0, "Veintiuno "}, CasoLetras{21.7, 0, "Veintidos "},
                                           CasoLetras{2.25, 1, "Dos con 3/10"}, CasoLetras{1.5, 3, "Uno con 500/1000"},
                                           CasoLetras{1234.567, 2, "Un mil doscientos treinta y cuatro con 57/100"},
                                           // The words follow the rounded figure, as the cents do.
                                           CasoLetras{0.999, 2, "Uno con 00/100"}));

// Negatives get "Menos" with the following words in lower case. -0.001 rounds to zero and loses
// its sign. From 1e12 up the integer part is written in digits instead of words, still followed by
// the fraction.
INSTANTIATE_TEST_SUITE_P(
    FueraDeRango, NumeroEnLetrasTabla,
    ::testing::Values(CasoLetras{-1234.56, 2, "Menos un mil doscientos treinta y cuatro con 56/100"},
                      CasoLetras{-0.5, 2, "Menos cero con 50/100"}, CasoLetras{-0.001, 2, "Cero con 00/100"},
                      CasoLetras{-21, 0, "Menos veintiuno "}, CasoLetras{1e12, 2, "1000000000000 con 00/100"},
                      CasoLetras{1234567890123.45, 2, "1234567890123 con 45/100"},
                      CasoLetras{-5e12, 2, "Menos 5000000000000 con 00/100"},
                      CasoLetras{1e15, 0, "1000000000000000 "}));

// The raw result carries ó as the single Windows-1252 byte, not as a two-byte UTF-8 sequence.
TEST(NumeroEnLetras, MillonEsWindows1252) {
    const std::string letras = NumeroEnLetras(1500000, 2);
    EXPECT_EQ(letras, "Un mill\xF3n quinientos mil con 00/100");
}

// NaN and infinity give an empty string, with no " con " part at all.
TEST(NumeroEnLetras, ValorNoNumericoDaTextoVacio) {
    EXPECT_EQ(NumeroEnLetras(std::numeric_limits<double>::quiet_NaN(), 2), "");
    EXPECT_EQ(NumeroEnLetras(std::numeric_limits<double>::infinity(), 2), "");
}

// Every amount of the walked range gives words made only of the word lists: no digit,
// no doubled blank, one trailing blank before the suffix.
TEST(NumeroEnLetras, SoloPalabrasEnTodoElRango) {
    // Starting from 1, each step multiplies by seven and adds three (1, 10, 73, 514, 3601 and so
    // on), giving fourteen amounts below 1e12 that reach every group size from units to hundreds
    // of thousands of millions.
    for (double importe = 1; importe < 1e12; importe = importe * 7 + 3) {
        const std::string letras = NumeroEnLetras(importe, 2);
        const auto con = letras.rfind(" con ");
        ASSERT_NE(con, std::string::npos) << importe;
        const std::string palabras = letras.substr(0, con);
        EXPECT_EQ(palabras.find_first_of("0123456789"), std::string::npos) << letras;
        EXPECT_EQ(palabras.find("  "), std::string::npos) << letras;
        EXPECT_NE(palabras.back(), ' ') << letras;
    }
}

}  // namespace
}  // namespace teso

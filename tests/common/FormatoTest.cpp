// The regional formats: digit masks, text masks, the default number text and dates.
#include "common/Formato.h"
#include "common/Texto.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <string>

namespace teso {
namespace {

// One row: the number, the mask and the exact text expected.
struct CasoMascara {
    double valor;
    std::string mascara;
    std::string esperado;
};

class FormatoNumero : public ::testing::TestWithParam<CasoMascara> {};

TEST_P(FormatoNumero, AplicaLaMascara) {
    EXPECT_EQ(formato::Numero(GetParam().valor, GetParam().mascara), GetParam().esperado)
        << GetParam().valor << " con " << GetParam().mascara;
}

INSTANTIATE_TEST_SUITE_P(
    MascarasDelSistema, FormatoNumero,
    ::testing::Values(
        CasoMascara{12, "0000", "0012"}, CasoMascara{3, "00", "03"}, CasoMascara{7, "000", "007"},
        CasoMascara{60004, "00000", "60004"}, CasoMascara{1234, "00000", "01234"},
        CasoMascara{1000, "00000000", "00001000"},
        CasoMascara{99999, "0000", "99999"},  // wider than the mask: all digits
        CasoMascara{1234, "000000000000", "000000001234"}, CasoMascara{1234.567, "000000000000.00", "000000001234,57"},
        CasoMascara{0, "000000000000.00", "000000000000,00"}, CasoMascara{0, "########", ""},
        CasoMascara{45678901, "########", "45678901"}, CasoMascara{12, "####", "12"},
        CasoMascara{123456, "######", "123456"}, CasoMascara{1234567.891, "##,###,##0.00", "1.234.567,89"},
        CasoMascara{-1234.5, "##,###,##0.00", "-1.234,50"}, CasoMascara{0, "##,###,##0.00", "0,00"},
        CasoMascara{0.125, "##,###,##0.00", "0,13"},   // half away from zero
        CasoMascara{1.005, "##,###,##0.00", "1,01"},   // as the digits show it
        CasoMascara{-0.004, "##,###,##0.00", "0,00"},  // rounds to zero: no sign
        CasoMascara{999.995, "###,###,##0.00", "1.000,00"}, CasoMascara{1234, "#,###,##0", "1.234"},
        CasoMascara{2.5, "#,###,##0", "3"}, CasoMascara{0, "#,###,##0", "0"},
        CasoMascara{1234567890, "##,###,##0", "1.234.567.890"}, CasoMascara{1234567, "###,##0", "1.234.567"},
        CasoMascara{999, "###,##0", "999"},
        // Whole numbers on both sides of 10^15, the last with all digits exact.
        CasoMascara{999999999999999, "00000000", "999999999999999"}, CasoMascara{1e15, "00000000", "1000000000000000"},
        CasoMascara{5945450, "00000000.0", "05945450,0"}));

// An empty mask gives the same text the default number form gives for 1234.5.
TEST(Formato, MaskWithoutDigitPlaceholdersGivesTheDefaultText) { EXPECT_EQ(formato::Numero(1234.5, ""), "1234,5"); }

struct CasoTexto {
    std::string texto;
    std::string mascara;
    std::string esperado;
};

class FormatoTexto : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(FormatoTexto, LlenaDesdeLaDerecha) {
    EXPECT_EQ(formato::TextoConMascara(GetParam().texto, GetParam().mascara), GetParam().esperado);
}

// Each "@" takes a character counted from the right end of the text, and other mask characters
// stay where they are. Unfilled places become spaces, so "123" fills only the last three "@"
// around their dashes. Characters beyond the mask go in front as they are: "1230123456789" gives
// "1230-12345678-9".
INSTANTIATE_TEST_SUITE_P(Mascaras, FormatoTexto,
                         ::testing::Values(CasoTexto{"30123456789", "@@-@@@@@@@@-@", "30-12345678-9"},
                                           CasoTexto{"123", "@@-@@@@@@@@-@", "  -      12-3"},
                                           CasoTexto{"1230123456789", "@@-@@@@@@@@-@", "1230-12345678-9"},
                                           CasoTexto{"ab", "@@@@@@@@", "      ab"},
                                           CasoTexto{"abcdefghij", "@@@@", "abcdefghij"},  // a longer text stays whole
                                           CasoTexto{"", "@@@", "   "}));

struct CasoNumeroTexto {
    double valor;
    std::string esperado;
};

class FormatoNumeroTexto : public ::testing::TestWithParam<CasoNumeroTexto> {};

TEST_P(FormatoNumeroTexto, FormaPorDefecto) { EXPECT_EQ(formato::NumeroTexto(GetParam().valor), GetParam().esperado); }

// Up to fifteen significant digits are shown, with a comma before the decimals. From 1e15 on, and
// for 0.00001 while 0.0001 stays plain, the form becomes a mantissa, "E", a sign and at least two
// exponent figures. So 123456789012345678 gives 1,23456789012346E+17, and negative zero writes as
// "0".
INSTANTIATE_TEST_SUITE_P(
    Valores, FormatoNumeroTexto,
    ::testing::Values(CasoNumeroTexto{1234.5, "1234,5"}, CasoNumeroTexto{12, "12"}, CasoNumeroTexto{-0.5, "-0,5"},
                      CasoNumeroTexto{0, "0"}, CasoNumeroTexto{-0.0, "0"}, CasoNumeroTexto{100, "100"},
                      CasoNumeroTexto{0.1 + 0.2, "0,3"},  // fifteen digits only
                      CasoNumeroTexto{1.0 / 3, "0,333333333333333"}, CasoNumeroTexto{1234567.891, "1234567,891"},
                      CasoNumeroTexto{999999999999999, "999999999999999"}, CasoNumeroTexto{1e15, "1E+15"},
                      CasoNumeroTexto{123456789012345678.0, "1,23456789012346E+17"}, CasoNumeroTexto{0.0001, "0,0001"},
                      CasoNumeroTexto{0.00001, "1E-05"}, CasoNumeroTexto{-2.5e-7, "-2,5E-07"}));

// One fixed moment, 15 June 2003 at 14:32:05, for the general date and every mask row below.
const FechaHora kMomento{{2003, 6, 15}, 14, 32, 5};

// The short date is dd/mm/yyyy with zeros in front, and a year below 1000 is padded to four
// figures. The hour is hh:mm:ss, and the general date joins both with one space.
TEST(Formato, ShortDateTimeAndGeneralDate) {
    EXPECT_EQ(formato::FechaCorta({2002, 12, 1}), "01/12/2002");
    EXPECT_EQ(formato::FechaCorta({987, 1, 9}), "09/01/0987");
    EXPECT_EQ(formato::Hora({{2002, 12, 1}, 7, 5, 9}), "07:05:09");
    EXPECT_EQ(formato::FechaGeneral(kMomento), "15/06/2003 14:32:05");
}

// Every figure of a date or an hour is written as "%02d" / "%04d" write it, also outside
// their ranges (a damaged date read as it stands): zeros in front, a sign, more figures.
TEST(Formato, FigurasDeFechaYHoraComoLasEscribePrintf) {
    // Formats one int with the C library as the reference each result must match; 32 bytes hold
    // any int at these widths.
    const auto printf = [](const char* formato, int n) {
        char texto[32];
        std::snprintf(texto, sizeof texto, formato, n);
        return std::string(texto);
    };
    // The sweep covers negative values, zero, one-figure values that need padding and values wider
    // than their field, for the year, the month, the day and the hour fields alike.
    for (int n = -1200; n <= 12000; ++n) {
        ASSERT_EQ(formato::FechaCorta({n, 1, 1}), "01/01/" + printf("%04d", n));
        ASSERT_EQ(formato::FechaCorta({2000, n, n}), printf("%02d", n) + "/" + printf("%02d", n) + "/2000");
        ASSERT_EQ(formato::Hora({{2000, 1, 1}, n, 0, n}), printf("%02d", n) + ":00:" + printf("%02d", n));
    }
    // The int limits check that no figure is cut; -2147483647 - 1 is written that way because
    // 2147483648 does not fit an int literal.
    for (const int n : {99999, 123456789, -2147483647 - 1, 2147483647})
        EXPECT_EQ(formato::FechaCorta({n, n, n}),
                  printf("%02d", n) + "/" + printf("%02d", n) + "/" + printf("%04d", n));
}

// Weekday and month names are lowercase Spanish, the day has no leading zero, and the weekday must
// come out right across year ends and on 29 February 2000.
TEST(Formato, FechaLargaConElDiaDeLaSemana) {
    EXPECT_EQ(formato::FechaLarga({2002, 12, 2}), "lunes, 2 de diciembre de 2002");
    EXPECT_EQ(formato::FechaLarga({2026, 12, 12}), T("sábado, 12 de diciembre de 2026"));
    EXPECT_EQ(formato::FechaLarga({2003, 1, 1}), T("miércoles, 1 de enero de 2003"));
    EXPECT_EQ(formato::FechaLarga({2000, 2, 29}), "martes, 29 de febrero de 2000");
    // An impossible date such as 30 February gives this fixed zero text instead of names.
    EXPECT_EQ(formato::FechaLarga({2002, 2, 30}), "00/00/0000");
}

struct CasoFecha {
    std::string mascara;
    std::string esperado;
};

class FormatoFecha : public ::testing::TestWithParam<CasoFecha> {};

TEST_P(FormatoFecha, AplicaLaMascara) {
    EXPECT_EQ(formato::FechaConMascara(kMomento, GetParam().mascara), GetParam().esperado);
}

// Mask letters are read without regard to case: Y for the year, where two letters give its last
// two figures, D for the day, H for the hour, S for seconds and "nn" for minutes. M is the month,
// but minutes once it follows an hour field, as in "hh:mm". Other characters, as in "TXTERR_",
// pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Mascaras, FormatoFecha,
                         ::testing::Values(CasoFecha{"YYMMDDHHMM", "0306151432"},  // MM after HH is the minutes
                                           CasoFecha{"dd/mm/yyyy", "15/06/2003"}, CasoFecha{"hh:mm:ss", "14:32:05"},
                                           CasoFecha{"yyyy-mm-dd hh:nn", "2003-06-15 14:32"},
                                           CasoFecha{"TXTERR_", "TXTERR_"}));

}  // namespace
}  // namespace teso

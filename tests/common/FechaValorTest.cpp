// Calendar dates and the field value variant.
#include "common/Fecha.h"
#include "common/Valor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace teso {
namespace {

struct CasoValida {
    Fecha fecha;
    bool valida;
};

class FechaValida : public ::testing::TestWithParam<CasoValida> {};

TEST_P(FechaValida, ConoceElCalendario) { EXPECT_EQ(GetParam().fecha.Valida(), GetParam().valida); }

// The leap rule is the Gregorian one: 2000 and 2004 have 29 February, 1900 and 2003 do not. A day
// past the month's end, month 0 or 13, day 0, and years 0 and 10000 are refused.
INSTANTIATE_TEST_SUITE_P(Dias, FechaValida,
                         ::testing::Values(CasoValida{{2000, 2, 29}, true}, CasoValida{{2004, 2, 29}, true},
                                           CasoValida{{1900, 2, 29}, false}, CasoValida{{2003, 2, 29}, false},
                                           CasoValida{{2002, 4, 31}, false}, CasoValida{{2002, 12, 31}, true},
                                           CasoValida{{2002, 13, 1}, false}, CasoValida{{2002, 0, 1}, false},
                                           CasoValida{{2002, 1, 0}, false}, CasoValida{{0, 1, 1}, false},
                                           CasoValida{{10000, 1, 1}, false}));

struct CasoDbf {
    std::string texto;
    std::optional<Fecha> fecha;
};

class FechaDbf : public ::testing::TestWithParam<CasoDbf> {};

TEST_P(FechaDbf, LeeOchoDigitos) { EXPECT_EQ(Fecha::DesdeDbf(GetParam().texto), GetParam().fecha); }

// Only exactly eight digits, in year-month-day order and forming a real date, are read. Seven or
// nine characters, an inner space, a blank or empty field, or 30 February give no date.
INSTANTIATE_TEST_SUITE_P(Textos, FechaDbf,
                         ::testing::Values(CasoDbf{"20021231", Fecha{2002, 12, 31}},
                                           CasoDbf{"19990101", Fecha{1999, 1, 1}}, CasoDbf{"20020230", std::nullopt},
                                           CasoDbf{"2002123", std::nullopt}, CasoDbf{"200212310", std::nullopt},
                                           CasoDbf{"2002 231", std::nullopt}, CasoDbf{"        ", std::nullopt},
                                           CasoDbf{"", std::nullopt}));

TEST(Fecha, AbsoluteDaysCountFromTheFirstOfJanuaryOfYearOne) {
    EXPECT_EQ((Fecha{1, 1, 1}.DiasAbsolutos()), 0);
    EXPECT_EQ((Fecha{2, 1, 1}.DiasAbsolutos()), 365);
    // Day 0 is 1 January of year 1. By 2000, 1999 whole years of 365 days plus 484 leap days (499
    // multiples of 4, less 19 centuries, plus the 4 divisible by 400) give 730119.
    EXPECT_EQ((Fecha{2000, 1, 1}.DiasAbsolutos()), 730119);
    // Differences across the end of February show the leap day: two days in 2004, one in 2003.
    EXPECT_EQ((Fecha{2004, 3, 1}.DiasAbsolutos() - Fecha{2004, 2, 28}.DiasAbsolutos()), 2);
    EXPECT_EQ((Fecha{2003, 3, 1}.DiasAbsolutos() - Fecha{2003, 2, 28}.DiasAbsolutos()), 1);
}

TEST(Fecha, DatesOrderByYearMonthDay) {
    EXPECT_LT((Fecha{2002, 12, 31}), (Fecha{2003, 1, 1}));
    EXPECT_LT((Fecha{2003, 1, 31}), (Fecha{2003, 2, 1}));
}

struct CasoComoTexto {
    Valor valor;
    std::string texto;
};

class ValorComoTexto : public ::testing::TestWithParam<CasoComoTexto> {};

TEST_P(ValorComoTexto, EscribeComoElSistema) {
    const Valor& valor = GetParam().valor;
    EXPECT_EQ(valor.ComoTexto(), GetParam().texto);
    // Without a copy: a text shows its own bytes, any other kind the ones written aside.
    std::string respaldo = "previo";
    // For a text, the view points into the value's own storage. For any other kind it shows the
    // text written into the given string, which then holds exactly that form, its earlier content
    // gone.
    const std::string_view vista = valor.ComoTexto(respaldo);
    EXPECT_EQ(vista, GetParam().texto);
    if (valor.EsTexto())
        EXPECT_EQ(vista.data(), valor.Texto().data());
    else
        EXPECT_EQ(respaldo, GetParam().texto);
}

// Numbers use a comma before the decimals and no thousands separator, and a whole number shows no
// decimals. A date writes as day/month/year with two, two and four figures, and null writes as the
// empty text.
INSTANTIATE_TEST_SUITE_P(Clases, ValorComoTexto,
                         ::testing::Values(CasoComoTexto{Valor(), ""}, CasoComoTexto{Valor("P60004"), "P60004"},
                                           CasoComoTexto{Valor(1234.5), "1234,5"}, CasoComoTexto{Valor(77), "77"},
                                           CasoComoTexto{Valor(Fecha{2003, 1, 5}), "05/01/2003"}));

// Each accessor answers only for its own kind: the text "12" gives the number 0 and the empty
// date, and the number 12 gives the empty text.
TEST(Valor, AccessorsOfAnotherKindGiveTheirEmptyValue) {
    const Valor texto("12");
    EXPECT_TRUE(texto.EsTexto());
    EXPECT_EQ(texto.Numero(), 0.0);
    EXPECT_EQ(texto.FechaValor(), Fecha{});
    const Valor numero(12);
    EXPECT_TRUE(numero.EsNumero());
    EXPECT_EQ(numero.Texto(), "");
    // An int and a double of the same amount build equal values, yet the number 12 and the text
    // "12" differ, so equality keeps the kinds apart.
    EXPECT_EQ(numero, Valor(12.0));
    EXPECT_NE(numero, texto);
    EXPECT_TRUE(Valor().EsNulo());
    EXPECT_TRUE(Valor(Fecha{2003, 1, 5}).EsFecha());
}

}  // namespace
}  // namespace teso

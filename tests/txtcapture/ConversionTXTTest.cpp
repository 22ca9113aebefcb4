// The value each kind of layout field takes from its columns.
#include "txtcapture/ConversionTXT.h"

#include <gtest/gtest.h>

#include <cmath>

namespace teso {
namespace {

using conversion_txt::FechaOVacio;
using conversion_txt::ValorCampo;

// The cases expect a day, month and four-digit year split by one separator used twice ('/' or
// '-'), with blanks around it trimmed. "15/06-2003" mixes separators and is rejected. "15/06/03"
// has a two-digit year and is rejected. Dates that do not exist, such as 29/02/1900 (1900 is not a
// leap year) or 31/04, give nullopt, while 29/02/2000 is accepted. Blank, empty or padded-out text
// also gives nullopt.
TEST(FechaOVacio, FormaCortaDelSistema) {
    const std::vector<std::pair<std::string, std::optional<Fecha>>> casos{
        {"15/06/2003", Fecha{2003, 6, 15}}, {" 1/6/2003 ", Fecha{2003, 6, 1}}, {"15-06-2003", Fecha{2003, 6, 15}},
        {"29/02/2000", Fecha{2000, 2, 29}}, {"29/02/1900", std::nullopt},      {"31/04/2003", std::nullopt},
        {"00/00/0000", std::nullopt},       {"          ", std::nullopt},      {"", std::nullopt},
        {"2003/06/15", std::nullopt},       {"15/06/03", std::nullopt},        {"15/06-2003", std::nullopt},
        {"15/06/2003x", std::nullopt},      {"150/6/2003", std::nullopt},
    };
    for (const auto& [texto, fecha] : casos) EXPECT_EQ(FechaOVacio(texto), fecha) << "'" << texto << "'";
}

// Decimals are implicit: "000012345" with 2 decimals is 12345 / 100 = 123.45, and "999999999" is
// 9999999.99. A sign inside the digits ("00000-100") reads 0. A leading sign ("-00000100") gives
// -100 / 100 = -1. Inner blanks are skipped, so " 1 2 3   " is 123. An explicit point wins over
// the count ("12.5xxxxx" is 12.5). Letters alone read 0.
TEST(ValorCampo, NumerosConDecimalesImplicitos) {
    const std::vector<std::tuple<std::string, int, double>> casos{
        {"000012345", 2, 123.45}, {"00000-100", 2, 0},          {"-00000100", 2, -1},   {"         ", 2, 0},
        {" 1 2 3   ", 0, 123},    {"+00000012", 0, 12},         {"12.5xxxxx", 0, 12.5}, {"ABCDEFGHI", 0, 0},
        {"000000001", 2, 0.01},   {"999999999", 2, 9999999.99},
    };
    for (const auto& [columnas, decimales, esperado] : casos) {
        const CampoTXT campo{"IMPORTE", 'N', 3, 9, decimales};
        // The field starts at column 3 with width 9, so the "XX" before and "YY" after must fall
        // outside it; columns count from 1.
        const Valor valor = ValorCampo(campo, "XX" + columnas + "YY");
        ASSERT_TRUE(valor.EsNumero()) << columnas;
        EXPECT_DOUBLE_EQ(valor.Numero(), esperado) << columnas;
    }
    // A negative zero is stored as a plain 0.
    EXPECT_FALSE(std::signbit(ValorCampo({"N", 'N', 1, 4, 0}, "-000").Numero()));
}

TEST(ValorCampo, TextosYFechasPorSusColumnas) {
    // Columns 1–6 hold the code, 7–12 the name, 13–22 the date; the line is 22 characters long, so
    // column 30 lies past its end.
    const std::string linea = "P60004JUAN  15/06/1970";
    EXPECT_EQ(ValorCampo({"CODEMP", 'C', 1, 6, 0}, linea), Valor("P60004"));
    EXPECT_EQ(ValorCampo({"APENOM", 'C', 7, 6, 0}, linea), Valor("JUAN  "));
    EXPECT_EQ(ValorCampo({"FECNAC", 'D', 13, 10, 0}, linea), Valor(Fecha{1970, 6, 15}));
    // Columns past the end of a line read as blanks.
    EXPECT_EQ(ValorCampo({"PROFE", 'C', 30, 5, 0}, linea), Valor(""));
    // Past the end, each kind keeps its own empty value: text reads as "", a number as 0, and a
    // date as null.
    EXPECT_EQ(ValorCampo({"CANTHIJOS", 'N', 30, 2, 0}, linea), Valor(0));
    EXPECT_TRUE(ValorCampo({"FECBAJA", 'D', 30, 10, 0}, linea).EsNulo());
}

}  // namespace
}  // namespace teso

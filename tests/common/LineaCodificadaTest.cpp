// The encoded line form of declaration reports and receipts.
#include "common/LineaCodificada.h"

#include "common/Texto.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace teso {
namespace {

TEST(LineaCodificada, EveryCodeSurvivesEncodingAndDecoding) {
    std::string todos;
    for (int codigo = 0; codigo < 256; ++codigo) todos.push_back(static_cast<char>(codigo));
    const std::string codificada = CodificarLinea(todos);
    ASSERT_EQ(codificada.size(), 3 * todos.size());
    EXPECT_EQ(codificada.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(DecodificarLinea(codificada), todos);
}

TEST(LineaCodificada, EachCharacterIsItsCodePlusTheOffsetInThreeDigits) {
    EXPECT_EQ(CodificarLinea(""), "");
    EXPECT_EQ(DecodificarLinea(""), std::string());
    // The offset is part of the stored files: reports written earlier must still read.
    static_assert(kDesplazamientoLinea == 101);
    // 'A' is 65, NUL is 0 and 255 is the largest code.
    EXPECT_EQ(CodificarLinea(std::string("A\0\xFF", 3)), "166101356");
    const std::string linea = T("Año 2002;ñ");
    EXPECT_EQ(CodificarLinea(linea).size(), 30U);
    EXPECT_EQ(DecodificarLinea(CodificarLinea(linea)), linea);
}

// A report's lines are coded one after another into one buffer: each goes after what it holds.
TEST(LineaCodificada, LasLineasSeAgreganAlFinalDelBuffer) {
    std::string buffer = "X";
    AgregarLineaCodificada(buffer, std::string("A\0", 2));
    AgregarLineaCodificada(buffer, "");
    AgregarLineaCodificada(buffer, "\xFF");
    EXPECT_EQ(buffer, "X166101356");
}

class LineaDaniada : public ::testing::TestWithParam<std::string> {};

TEST_P(LineaDaniada, SeInformaComoFalla) { EXPECT_EQ(DecodificarLinea(GetParam()), std::nullopt) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(Lineas, LineaDaniada,
                         ::testing::Values(std::string("16"),  // length not a multiple of three
                                           std::string("1661"),
                                           std::string("166A67"),  // a letter
                                           std::string("-01"), std::string(" 66"),
                                           std::string("166\r"),                        // a line end left in place
                                           std::to_string(kDesplazamientoLinea - 1),    // below code 0
                                           std::to_string(kDesplazamientoLinea + 256),  // above code 255
                                           std::string("999")));

}  // namespace
}  // namespace teso

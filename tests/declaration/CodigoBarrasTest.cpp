/*
 * Checks CodigoBarras, which turns the digits of a text into the characters a barcode font draws,
 * and CodigoEmpBarras, which turns an employer code into digits. Tables give worked inputs and
 * outputs, and one test covers every digit pair and a full declaration.
 */
#include "declaration/CodigoBarras.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace teso {
namespace {

// Builds a string from character codes through unsigned char, so that codes 161 to 170 become
// single bytes.
std::string Caracteres(std::initializer_list<int> codigos) {
    std::string texto;
    for (const int codigo : codigos) texto += static_cast<char>(static_cast<unsigned char>(codigo));
    return texto;
}

struct CasoBarras {
    const char* entrada;
    std::string esperado;
};

class CodigoBarrasTabla : public ::testing::TestWithParam<CasoBarras> {};

TEST_P(CodigoBarrasTabla, TextoDeLaFuente) { EXPECT_EQ(CodigoBarras(GetParam().entrada), GetParam().esperado); }

// Pairs 00 to 89 map to their value plus 33 (89 gives z), and 90 to 99 map to 161 to 170.
// Non-digits are dropped and an odd count gets a leading zero: "123" reads as 01 and 23, giving 34
// and 56. The result is wrapped in braces and ends with a space.
INSTANTIATE_TEST_SUITE_P(Casos, CodigoBarrasTabla,
                         ::testing::Values(CasoBarras{"123", "{" + Caracteres({34, 56}) + "} "},
                                           CasoBarras{"9999", "{" + Caracteres({170, 170}) + "} "},
                                           CasoBarras{"00", "{!} "}, CasoBarras{"89", "{z} "},
                                           CasoBarras{"90", "{" + Caracteres({161}) + "} "},
                                           CasoBarras{"1-2 a", "{-} "}, CasoBarras{"", "{} "},
                                           CasoBarras{"sin digitos", "{} "}, CasoBarras{"7", "{(} "}));

// Every pair 00 to 99 gets its own character in 33-122 or 161-170, so the drawn bars can
// be read back; the 22 digits of a declaration give 11 characters between the braces.
TEST(CodigoBarras, CadaParTieneSuCaracter) {
    std::set<unsigned char> vistos;
    for (int par = 0; par <= 99; ++par) {
        const std::string digitos{static_cast<char>('0' + par / 10), static_cast<char>('0' + par % 10)};
        const std::string barras = CodigoBarras(digitos);
        // Two digits give one character, plus the braces and the trailing space.
        ASSERT_EQ(barras.size(), 4U) << digitos;
        const auto codigo = static_cast<unsigned char>(barras[1]);
        EXPECT_TRUE((codigo >= 33 && codigo <= 122) || (codigo >= 161 && codigo <= 170)) << par;
        vistos.insert(codigo);
    }
    EXPECT_EQ(vistos.size(), 100U);

    // The groups have 2+4+6+1+1+2+4+2 digits, 22 in all.
    const std::string declaracion = CodigoBarras(
        "10"
        "3895"
        "160004"
        "2"
        "1"
        "12"
        "2002"
        "01");
    EXPECT_EQ(declaracion.size(), 11U + 3U);
    // The first two pairs, 10 and 38, give codes 43 and 71.
    EXPECT_EQ(declaracion.substr(0, 3), "{" + Caracteres({10 + 33, 38 + 33}));
}

struct CasoEmpleador {
    const char* codigo;
    const char* esperado;
};

class CodigoEmpBarrasTabla : public ::testing::TestWithParam<CasoEmpleador> {};

TEST_P(CodigoEmpBarrasTabla, SeisDigitos) { EXPECT_EQ(CodigoEmpBarras(GetParam().codigo), GetParam().esperado); }

// The first character gives 0 only for an upper-case M, and 1 otherwise. The digits after it,
// skipping hyphens and stopping at any other character, are padded with zeros to five: "P123"
// gives 100123, and so does "P00000123", whose leading zeros drop. A longer run is kept whole.
INSTANTIATE_TEST_SUITE_P(Casos, CodigoEmpBarrasTabla,
                         ::testing::Values(CasoEmpleador{"P60004", "160004"}, CasoEmpleador{"M01234", "001234"},
                                           CasoEmpleador{"m01234", "101234"},  // only an upper-case M
                                           CasoEmpleador{"P6-00-04", "160004"}, CasoEmpleador{"P123", "100123"},
                                           CasoEmpleador{"P1234567", "11234567"}, CasoEmpleador{"PABCDE", "100000"},
                                           CasoEmpleador{"M", "000000"}, CasoEmpleador{"", "100000"},
                                           // The leading digits count; what follows them does not.
                                           CasoEmpleador{"P12M34", "100012"}, CasoEmpleador{"P1-2A", "100012"},
                                           CasoEmpleador{"P1E3", "100001"}, CasoEmpleador{"P12,5", "100012"},
                                           CasoEmpleador{"P 12", "100000"}, CasoEmpleador{"PA12", "100000"},
                                           CasoEmpleador{"P00000123", "100123"}));

}  // namespace
}  // namespace teso

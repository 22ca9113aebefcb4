// Reading numbers: the platform's Val, regional numeric texts and rounding.
#include "common/Numeros.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace teso {
namespace {

struct CasoVal {
    std::string texto;
    double valor;
};

class NumerosVal : public ::testing::TestWithParam<CasoVal> {};

TEST_P(NumerosVal, LeeLaParteInicial) {
    EXPECT_DOUBLE_EQ(numeros::Val(GetParam().texto), GetParam().valor) << GetParam().texto;
}

INSTANTIATE_TEST_SUITE_P(Textos, NumerosVal,
                         ::testing::Values(CasoVal{" 1 2.5abc", 12.5},  // blanks inside the digits are skipped
                                           CasoVal{"-00012345", -12345}, CasoVal{"00001234", 1234}, CasoVal{"+ 3", 3},
                                           CasoVal{"  -  7  8", -78}, CasoVal{"\t4\n2", 42}, CasoVal{"1e3", 1000},
                                           CasoVal{"1D2", 100}, CasoVal{"1e-2", 0.01},
                                           CasoVal{"1E", 1},  // exponent without digits is not read
                                           CasoVal{"1E+x", 1}, CasoVal{".5", 0.5}, CasoVal{"-.5", -0.5},
                                           CasoVal{"1.2.3", 1.2}, CasoVal{"12,50", 12},  // "," stops the reading
                                           CasoVal{"12-3", 12}, CasoVal{"abc", 0}, CasoVal{"--5", 0}, CasoVal{"-", 0},
                                           CasoVal{"", 0}, CasoVal{"   ", 0},
                                           // figures and blanks only, up to fifteen figures and past them
                                           CasoVal{"  0012  ", 12}, CasoVal{" 1 2\t3 ", 123}, CasoVal{"0", 0},
                                           CasoVal{"123456789012345", 123456789012345.0},
                                           CasoVal{"12345678901234567", 12345678901234567.0}));

struct CasoNumerico {
    std::string texto;
    bool esNumero;
    double valor;
};

class NumerosRegional : public ::testing::TestWithParam<CasoNumerico> {};

TEST_P(NumerosRegional, ReconoceYLee) {
    EXPECT_EQ(numeros::EsNumerico(GetParam().texto), GetParam().esNumero) << GetParam().texto;
    EXPECT_DOUBLE_EQ(numeros::ComoNumero(GetParam().texto), GetParam().valor) << GetParam().texto;
}

INSTANTIATE_TEST_SUITE_P(
    Textos, NumerosRegional,
    ::testing::Values(CasoNumerico{"12", true, 12}, CasoNumerico{" -5 ", true, -5}, CasoNumerico{"+7", true, 7},
                      CasoNumerico{"1.234,5", true, 1234.5}, CasoNumerico{"1.5", true, 15},  // "." groups thousands
                      CasoNumerico{",5", true, 0.5}, CasoNumerico{"5,", true, 5}, CasoNumerico{"1E3", true, 1000},
                      CasoNumerico{"", false, 0}, CasoNumerico{"   ", false, 0}, CasoNumerico{"12a", false, 0},
                      CasoNumerico{"AB", false, 0}, CasoNumerico{"1,2,3", false, 0}, CasoNumerico{".5", false, 0},
                      CasoNumerico{"-", false, 0}, CasoNumerico{"1 2", false, 0},
                      // figures with spaces around them only (a tab is no space here)
                      CasoNumerico{"  007  ", true, 7}, CasoNumerico{"01", true, 1}, CasoNumerico{"12 ", true, 12},
                      CasoNumerico{"1\t", false, 0}, CasoNumerico{"123456789012345", true, 123456789012345.0},
                      CasoNumerico{"12345678901234567", true, 12345678901234567.0}));

// Texts of figures and blanks, the common form of a number held in a text field: Val drops the
// blanks wherever they are, the regional reading takes spaces only around the figures; both
// give what the C library reads from the figures alone, for any count of them.
TEST(Numeros, CifrasEntreBlancosComoLasLeeLaBibliotecaC) {
    std::mt19937 azar(41);
    for (int caso = 0; caso < 20000; ++caso) {
        std::string cifras;
        const int cuantas = 1 + static_cast<int>(azar() % 18);
        for (int i = 0; i < cuantas; ++i) cifras += static_cast<char>('0' + azar() % 10);
        const double esperado = std::strtod(cifras.c_str(), nullptr);
        const std::string rodeado = std::string(azar() % 3, ' ') + cifras + std::string(azar() % 3, ' ');
        std::string intercalado = cifras;
        intercalado.insert(1 + azar() % cifras.size(), azar() % 2 == 0 ? " " : "\t");
        ASSERT_EQ(numeros::Val(rodeado), esperado) << '[' << rodeado << ']';
        ASSERT_EQ(numeros::Val(intercalado), esperado) << '[' << intercalado << ']';
        ASSERT_TRUE(numeros::EsNumerico(rodeado)) << '[' << rodeado << ']';
        ASSERT_EQ(numeros::ComoNumero(rodeado), esperado) << '[' << rodeado << ']';
        if (intercalado.back() != ' ' && intercalado.back() != '\t') {
            ASSERT_FALSE(numeros::EsNumerico(intercalado)) << '[' << intercalado << ']';
        }
    }
}

struct CasoRedondeo {
    double valor;
    int decimales;
    double esperado;
};

class NumerosRedondear : public ::testing::TestWithParam<CasoRedondeo> {};

TEST_P(NumerosRedondear, MitadAlPar) {
    EXPECT_DOUBLE_EQ(numeros::Redondear(GetParam().valor, GetParam().decimales), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Valores, NumerosRedondear,
                         ::testing::Values(CasoRedondeo{2.5, 0, 2}, CasoRedondeo{3.5, 0, 4}, CasoRedondeo{-2.5, 0, -2},
                                           CasoRedondeo{2.6, 0, 3}, CasoRedondeo{0.125, 2, 0.12},
                                           CasoRedondeo{0.135, 2, 0.14}, CasoRedondeo{1234.5678, 2, 1234.57},
                                           CasoRedondeo{-1234.5612, 2, -1234.56},
                                           CasoRedondeo{17.5, -1, 18}));  // below 0 reads as 0

// The digits a number field stores must be those of the general conversion, whatever the value:
// every value below is written both ways, at every precision a field can have.
TEST(NumerosCifrasFijas, IgualesALaConversionGeneral) {
    std::vector<double> valores = {0.0, -0.0, 0.125, 0.135, -0.125, 2.5, -2.5, 0.005, -0.004, -0.001, 1e-300, 12.34,
                                   1234.5, 99.995, 0.1 + 0.2, 1e14, -1e14, 1125899906842623.0, 1e15, 1e16, 1e300,
                                   5e-324, 0.5, 1.0 / 3.0, 123456789.125,
                                   // Whole numbers, which the work tables write with ten decimals, up to and past 2^53.
                                   20345678.0, -20345678.0, 4294967296.0, 9007199254740991.0, -9007199254740991.0,
                                   9007199254740992.0, 9007199254740994.0, 1e17, 0x1p50, 0x1p50 - 1.0};
    std::mt19937_64 azar(20261213);
    std::uniform_int_distribution<std::int64_t> centavos(-99'999'999'999, 99'999'999'999);
    std::uniform_real_distribution<double> cualquiera(-1e6, 1e6);
    for (int i = 0; i < 20000; ++i) {
        // Amounts as the tables hold them, and numbers with no short decimal form.
        valores.push_back(static_cast<double>(centavos(azar)) / 100.0);
        valores.push_back(cualquiera(azar));
    }
    for (int i = 0; i < 2000; ++i) {
        // Exact halves at some precision: the ties the quick path must leave alone.
        valores.push_back((static_cast<double>(centavos(azar) % 100000) + 0.5) / 100.0);
        valores.push_back(static_cast<double>(centavos(azar) * 1000));
        valores.push_back(static_cast<double>(centavos(azar) % 100000) / 8.0);
    }
    for (const double valor : valores) {
        for (int decimales = 0; decimales <= 15; ++decimales) {
            std::array<char, 400> esperado{};
            std::array<char, 400> obtenido{};
            const auto general = std::to_chars(esperado.data(), esperado.data() + esperado.size(), valor,
                                               std::chars_format::fixed, decimales);
            const auto rapido =
                numeros::CifrasFijas(obtenido.data(), obtenido.data() + obtenido.size(), valor, decimales);
            ASSERT_EQ(rapido.ec, general.ec);
            ASSERT_EQ(std::string(obtenido.data(), rapido.ptr), std::string(esperado.data(), general.ptr))
                << valor << " con " << decimales << " decimales";
        }
    }
}

TEST(NumerosCifrasFijas, SinLugarLoDiceComoLaConversionGeneral) {
    std::array<char, 6> corto{};
    const auto [fin, codigo] = numeros::CifrasFijas(corto.data(), corto.data() + corto.size(), -1234.5, 2);
    EXPECT_EQ(codigo, std::errc::value_too_large);
    EXPECT_EQ(fin, corto.data() + corto.size());
}

}  // namespace
}  // namespace teso

// The key filters of the number and code boxes.
#include "common/Teclas.h"

#include <gtest/gtest.h>

#include <string>

namespace teso {
namespace {

// One row: the allowed characters, the replacement text, the key code given, and the code expected
// after filtering, where 0 means the key was swallowed.
struct CasoFiltro {
    std::string permitidos;
    std::string reemplazo;
    int tecla;
    int resultado;
};

class Filtro : public ::testing::TestWithParam<CasoFiltro> {};

// FiltrarTecla rewrites the key through its reference, so the test works on a copy of the
// parameter and compares that copy afterwards.
TEST_P(Filtro, DejaPasarOTraga) {
    int tecla = GetParam().tecla;
    FiltrarTecla(GetParam().permitidos, tecla, GetParam().reemplazo);
    EXPECT_EQ(tecla, GetParam().resultado) << "tecla " << GetParam().tecla;
}

// Digits only: every other printable key, the dot and the hyphen included, is swallowed.
const std::string kDigitos = "0123456789";
// The code box also takes 'M', 'P' and the hyphen; lowercase 'm' is swallowed, so the comparison
// is case-sensitive.
const std::string kCodigo = "MP0123456789-";

// Keys outside the allowed set become 0, and so do carriage return 13, codes beyond a byte such as
// 300, and negative codes. Backspace 8 passes even with an empty allowed set. An allowed dot is
// swapped for the replacement ","; with an empty replacement it is swallowed instead.
INSTANTIATE_TEST_SUITE_P(Teclas, Filtro,
                         ::testing::Values(CasoFiltro{kDigitos, ".", '0', '0'}, CasoFiltro{kDigitos, ".", '9', '9'},
                                           CasoFiltro{kDigitos, ".", 8, 8},  // backspace always passes
                                           CasoFiltro{kDigitos, ".", 'A', 0}, CasoFiltro{kDigitos, ".", '.', 0},
                                           CasoFiltro{kDigitos, ".", '-', 0}, CasoFiltro{kDigitos, ".", 13, 0},
                                           CasoFiltro{kDigitos, ".", 0xF1, 0}, CasoFiltro{kDigitos, ".", 300, 0},
                                           CasoFiltro{kDigitos, ".", -1, 0}, CasoFiltro{kCodigo, ".", 'M', 'M'},
                                           CasoFiltro{kCodigo, ".", 'P', 'P'}, CasoFiltro{kCodigo, ".", '-', '-'},
                                           CasoFiltro{kCodigo, ".", 'm', 0}, CasoFiltro{kCodigo, ".", 8, 8},
                                           CasoFiltro{"0123456789.", ",", '.', ','},  // a passing dot is replaced
                                           CasoFiltro{"0123456789.", "", '.', 0}, CasoFiltro{"", ".", 8, 8}));

// One row: a key code and the code expected after conversion to a capital.
struct CasoMayuscula {
    int tecla;
    int resultado;
};

class Mayuscula : public ::testing::TestWithParam<CasoMayuscula> {};

// TeclaMayuscula also works in place on its argument.
TEST_P(Mayuscula, ConvierteLetras) {
    int tecla = GetParam().tecla;
    TeclaMayuscula(tecla);
    EXPECT_EQ(tecla, GetParam().resultado);
}

// Letters that have a capital are converted and everything else is returned unchanged: capitals,
// digits, the control keys 8 and 13, and 300, which is beyond a byte.
INSTANTIATE_TEST_SUITE_P(Teclas, Mayuscula,
                         ::testing::Values(CasoMayuscula{'a', 'A'}, CasoMayuscula{'z', 'Z'}, CasoMayuscula{'M', 'M'},
                                           CasoMayuscula{'1', '1'}, CasoMayuscula{0xF1, 0xD1},  // ñ
                                           CasoMayuscula{0xE9, 0xC9},                           // é
                                           CasoMayuscula{0xFF, 0x9F},                           // ÿ
                                           CasoMayuscula{0xF7, 0xF7},                           // division sign
                                           CasoMayuscula{0xDF, 0xDF},                           // sharp s
                                           CasoMayuscula{8, 8}, CasoMayuscula{13, 13}, CasoMayuscula{300, 300}));

}  // namespace
}  // namespace teso

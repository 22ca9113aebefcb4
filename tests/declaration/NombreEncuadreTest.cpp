/*
 * Checks NombreEncuadre, which turns an ENCPREV value into the label of its regime. Three tables
 * of cases share one parameterized test: the twelve numbers with their labels, texts read by their
 * number, and values of other kinds. Anything that matches none of 1 to 12 gives INEXSISTENTE.
 */
#include "declaration/NombreEncuadre.h"

#include <gtest/gtest.h>

namespace teso {
namespace {

struct CasoEncuadre {
    Valor encprev;
    const char* esperado;
};

// Prints text values in quotes, so that a failing case holding the text "1" can be told apart from
// one holding the number 1.
void PrintTo(const CasoEncuadre& caso, std::ostream* os) {
    *os << "ENCPREV " << (caso.encprev.EsTexto() ? "\"" + caso.encprev.Texto() + "\"" : caso.encprev.ComoTexto());
}

class NombreEncuadreTabla : public ::testing::TestWithParam<CasoEncuadre> {};

TEST_P(NombreEncuadreTabla, Etiqueta) { EXPECT_EQ(NombreEncuadre(GetParam().encprev), GetParam().esperado); }

INSTANTIATE_TEST_SUITE_P(LosDoceRegimenes, NombreEncuadreTabla,
                         ::testing::Values(CasoEncuadre{1, "GENERAL"}, CasoEncuadre{2, "DOCENTE"},
                                           CasoEncuadre{3, "INSALUBRE"}, CasoEncuadre{4, "DISCAPACITADO"},
                                           CasoEncuadre{5, "ARTISTICO"}, CasoEncuadre{6, "CONCEJAL MUN"},
                                           CasoEncuadre{7, "LEGIS. PROV."}, CasoEncuadre{8, "MAGIS/FUN PRV"},
                                           CasoEncuadre{9, "CONSEJERO ESC"}, CasoEncuadre{10, "GUARDAVIDA"},
                                           CasoEncuadre{11, "SERV PENITENC"}, CasoEncuadre{12, "SERV PEN AUM"}));

// Blanks around the number and leading zeros are ignored, and "3A" reads as 3. "8.5", "0", "13",
// letters and the empty text match no regime.
INSTANTIATE_TEST_SUITE_P(TextosLeidosPorSuNumero, NombreEncuadreTabla,
                         ::testing::Values(CasoEncuadre{"08", "MAGIS/FUN PRV"}, CasoEncuadre{"1", "GENERAL"},
                                           CasoEncuadre{" 3", "INSALUBRE"}, CasoEncuadre{"12 ", "SERV PEN AUM"},
                                           CasoEncuadre{"3A", "INSALUBRE"}, CasoEncuadre{"13", "INEXSISTENTE"},
                                           CasoEncuadre{"8.5", "INEXSISTENTE"}, CasoEncuadre{"0", "INEXSISTENTE"},
                                           CasoEncuadre{"AB", "INEXSISTENTE"}, CasoEncuadre{"", "INEXSISTENTE"}));

// A whole-valued double such as 8.0 counts as its number. Null, out-of-range numbers, 2.5 and a
// date do not.
INSTANTIATE_TEST_SUITE_P(Otros, NombreEncuadreTabla,
                         ::testing::Values(CasoEncuadre{Valor(), "INEXSISTENTE"}, CasoEncuadre{0, "INEXSISTENTE"},
                                           CasoEncuadre{13, "INEXSISTENTE"}, CasoEncuadre{-1, "INEXSISTENTE"},
                                           CasoEncuadre{8.0, "MAGIS/FUN PRV"}, CasoEncuadre{2.5, "INEXSISTENTE"},
                                           CasoEncuadre{Fecha{2002, 12, 1}, "INEXSISTENTE"}));

}  // namespace
}  // namespace teso

// The splitter of delimited texts.
#include "common/Tokenizen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace teso {
namespace {

// Collects the pieces through the 1-based accessor, from 1 to TotalCortes inclusive.
std::vector<std::string> Piezas(const Tokenizen& t) {
    std::vector<std::string> piezas;
    for (int i = 1; i <= t.TotalCortes(); ++i) piezas.push_back(t.Corte(i));
    return piezas;
}

// One row: the text, the separator, and the pieces expected in order.
struct CasoCorte {
    std::string cad;
    std::string carac;
    std::vector<std::string> piezas;
};

class TokenizenCortes : public ::testing::TestWithParam<CasoCorte> {};

// Each row uses a fresh Tokenizen, because pieces build up across calls.
TEST_P(TokenizenCortes, Divide) {
    Tokenizen t;
    t.GenerarCortes(GetParam().cad, GetParam().carac);
    EXPECT_EQ(Piezas(t), GetParam().piezas);
    EXPECT_EQ(t.TotalCortes(), static_cast<int>(GetParam().piezas.size()));
}

const std::vector<std::string> kEmpleador = {"P60004", "EMPRESA S.A.", "CALLE 1", "CIUDAD", "1234", "30123456789"};

// A trailing separator adds no empty piece, but a leading or doubled one does: "a;b;" gives two
// pieces, ";a" gives "" and "a", ";" gives one empty piece, and an empty text gives none. An empty
// separator leaves the text whole.
INSTANTIATE_TEST_SUITE_P(
    Textos, TokenizenCortes,
    ::testing::Values(CasoCorte{"P60004;EMPRESA S.A.;CALLE 1;CIUDAD;1234;30123456789", ";", kEmpleador},
                      CasoCorte{"P60004;EMPRESA S.A.;CALLE 1;CIUDAD;1234;30123456789;", ";", kEmpleador},
                      CasoCorte{"a;;b", ";", {"a", "", "b"}}, CasoCorte{"a;b;", ";", {"a", "b"}},
                      CasoCorte{";a", ";", {"", "a"}}, CasoCorte{";", ";", {""}}, CasoCorte{"", ";", {}},
                      CasoCorte{"CODEMP;C;1;6;0", ";", {"CODEMP", "C", "1", "6", "0"}},
                      CasoCorte{"a,b;c", ",", {"a", "b;c"}},
                      CasoCorte{"a;;b", ";;", {"a;;b"}},  // only a one-character separator matches
                      CasoCorte{"a;b", "", {"a;b"}}));

// GenerarCortes appends to the pieces of earlier calls instead of replacing them, and the pieces
// stay until Iniciar clears them.
TEST(Tokenizen, PiecesAccumulateUntilIniciar) {
    Tokenizen t;
    t.GenerarCortes("a;b", ";");
    t.GenerarCortes("c;;d;", ";");
    EXPECT_EQ(Piezas(t), (std::vector<std::string>{"a", "b", "c", "", "d"}));
    t.Iniciar();
    EXPECT_EQ(t.TotalCortes(), 0);
    t.GenerarCortes("x", ";");
    EXPECT_EQ(Piezas(t), (std::vector<std::string>{"x"}));
}

// Adicionar(n) appends n empty pieces after the existing ones; zero and negative counts add
// nothing.
TEST(Tokenizen, AdicionarAppendsEmptyPiecesKeepingThePrevious) {
    Tokenizen t;
    t.GenerarCortes("a;b", ";");
    t.Adicionar(3);
    EXPECT_EQ(Piezas(t), (std::vector<std::string>{"a", "b", "", "", ""}));
    t.Adicionar(0);
    t.Adicionar(-2);
    EXPECT_EQ(t.TotalCortes(), 5);
}

// Index 0, negative indexes and indexes past the last piece all give an empty text instead of
// failing.
TEST(Tokenizen, ElementZeroAndIndexesBeyondThePiecesAreEmpty) {
    Tokenizen t;
    t.GenerarCortes("a;b", ";");
    EXPECT_EQ(t.Corte(0), "");
    EXPECT_EQ(t.Corte(3), "");
    EXPECT_EQ(t.Corte(-1), "");
}

}  // namespace
}  // namespace teso

// The field checks shared by the validators.
#include "common/Errores_Grales.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace teso {
namespace {

namespace eg = Errores_Grales;

// A default-built Valor is null and writes as the empty text; it stands for a missing field in
// every table below.
const Valor kNulo;

struct CasoDigito {
    Valor numero;
    bool ok;
};

class DigitoVerificador : public ::testing::TestWithParam<CasoDigito> {};

// Each row pairs a number with whether its check part matches the modulo-11 check of its first ten
// digits. The wanted digit is 11 minus the remainder, except that remainders 0 and 1 both ask for
// 0.
TEST_P(DigitoVerificador, Modulo11) {
    EXPECT_EQ(eg::DigitoVerificadorOk(GetParam().numero), GetParam().ok) << GetParam().numero.ComoTexto();
}

// For 20000010007 the remainder 4 asks for 11 - 4 = 7, and 30123456781 leaves 10 and asks for 1.
// The later rows show how malformed input reads: everything past the tenth character forms the
// check part and is read as one number, and a character that is no digit counts as 0.
INSTANTIATE_TEST_SUITE_P(Numeros, DigitoVerificador,
                         ::testing::Values(CasoDigito{Valor("20000010007"), true},  // s = 15, remainder 4
                                           CasoDigito{Valor("20000010006"), false},
                                           CasoDigito{Valor("20000010090"), true},  // remainder 0 asks for 0
                                           CasoDigito{Valor("20000010040"), true},  // remainder 1 asks for 0, not 9
                                           CasoDigito{Valor("20000010049"), false},
                                           CasoDigito{Valor("30123456781"), true},    // remainder 10
                                           CasoDigito{Valor(20000010007.0), true},    // a number field reads the same
                                           CasoDigito{Valor("200000100070"), false},  // the check part reads 70
                                           CasoDigito{Valor("2000001009X"), true},    // no digit there reads 0
                                           CasoDigito{Valor("2000001000"), false},    // no check part: 0, wanted 7
                                           CasoDigito{kNulo, true}));  // all digits read 0; callers test blanks first

// The prefixes each table row may be checked against; a number is accepted only if its first two
// characters are exactly one of these.
const std::vector<std::string> kPrefijosCuil = {"20", "23", "24", "27"};
const std::vector<std::string> kPrefijosCuit = {"30", "33", "34", "35", "36", "37", "38"};

// One call's inputs: the number, the document it must contain, the allowed prefixes, the smallest
// document accepted, and the expected answer.
struct CasoCuit {
    Valor numero;
    Valor documento;
    std::vector<std::string> prefijos;
    double minimo;
    bool valido;
};

class CuitCuil : public ::testing::TestWithParam<CasoCuit> {};

TEST_P(CuitCuil, Valida) {
    const auto& c = GetParam();
    EXPECT_EQ(eg::CuitCuilValido(c.numero, c.documento, c.prefijos, c.minimo), c.valido)
        << c.numero.ComoTexto() << " / " << c.documento.ComoTexto();
}

// To pass, a number needs a prefix from the list, a check digit that holds, enough length, and a
// part between prefix and check digit equal to the document read as a number. In 20000010007 that
// part, 00001000, reads 1000, so Valor(1000) and Valor("1000") both match. The document must also
// reach the minimum. Blank or null numbers, a null document and the non-numeric "ABC" are refused.
INSTANTIATE_TEST_SUITE_P(
    Casos, CuitCuil,
    ::testing::Values(CasoCuit{Valor("20000010007"), Valor(1000), kPrefijosCuil, 1000, true},
                      CasoCuit{Valor("20000010007"), Valor("1000"), kPrefijosCuil, 1000, true},
                      CasoCuit{Valor("30000010007"), Valor(1000), kPrefijosCuil, 1000, false},   // prefix
                      CasoCuit{Valor("20000010007"), Valor(1001), kPrefijosCuil, 1000, false},   // document part
                      CasoCuit{Valor("20000010006"), Valor(1000), kPrefijosCuil, 1000, false},   // check digit
                      CasoCuit{Valor("2000001000"), Valor(1000), kPrefijosCuil, 1000, false},    // too short
                      CasoCuit{Valor(" 20000010007"), Valor(1000), kPrefijosCuil, 1000, false},  // untrimmed prefix
                      CasoCuit{Valor("   "), Valor(1000), kPrefijosCuil, 1000, false},
                      CasoCuit{kNulo, Valor(1000), kPrefijosCuil, 1000, false},
                      CasoCuit{Valor("20000010007"), kNulo, kPrefijosCuil, 1000, false},
                      CasoCuit{Valor("20000010007"), Valor("ABC"), kPrefijosCuil, 1000, false},
                      CasoCuit{Valor("30123456781"), Valor(12345678), kPrefijosCuit, 1, true},
                      CasoCuit{Valor("30000000007"), Valor(0), kPrefijosCuit, 1, false},  // all-zero document
                      CasoCuit{Valor("20123456781"), Valor(12345678), kPrefijosCuit, 1, false}));

TEST(CuitCuilValido, WithDocument999EveryCuilIsRefused) {
    // The document part of "20000009998" is 999 and its check digit is right: only the
    // minimum refuses it.
    EXPECT_TRUE(eg::CuitCuilValido(Valor("20000009998"), Valor(999), kPrefijosCuil, 1));
    // Only the minimum changes between the two calls, from 1 to 1000, and that alone turns the
    // answer to false.
    EXPECT_FALSE(eg::CuitCuilValido(Valor("20000009998"), Valor(999), kPrefijosCuil, 1000));
}

// Inputs of the framing check: regime, modality, employer code as plain text, and whether an error
// is expected.
struct CasoEncuadre {
    Valor regimen;
    Valor modalidad;
    std::string empleador;
    bool error;
};

class Encuadre : public ::testing::TestWithParam<CasoEncuadre> {};

TEST_P(Encuadre, Controla) {
    const auto& c = GetParam();
    // The employer is wrapped in a Valor only here, so the table can hold plain strings.
    EXPECT_EQ(eg::EncuadreErroneo(c.regimen, c.modalidad, Valor(c.empleador)), c.error)
        << c.regimen.ComoTexto() << " / " << c.modalidad.ComoTexto() << " / " << c.empleador;
}

// Read from the rows: with modality P, regimes 1, 7 and 11 pass. With C, regimes 6, 7 and 9 fail
// while 5 and 10 pass. Regime 12 with P passes for employer P60004 in either letter case but fails
// for M01234, and regime 12 with C fails for P60005. Regimes 0 and 13, the text "AB", and a
// missing regime or modality are errors, and a text "12" or "7" acts as the number.
INSTANTIATE_TEST_SUITE_P(
    Regimenes, Encuadre,
    ::testing::Values(
        CasoEncuadre{Valor(12), Valor("P"), "P60004", false}, CasoEncuadre{Valor(12), Valor("P"), "p60004", false},
        CasoEncuadre{Valor("12"), Valor("P"), "P60004", false}, CasoEncuadre{Valor(12), Valor("P"), "M01234", true},
        CasoEncuadre{Valor("12"), Valor("C"), "P60005", true}, CasoEncuadre{Valor(7), Valor("C"), "M01234", true},
        CasoEncuadre{Valor(7), Valor("c"), "M01234", true}, CasoEncuadre{Valor(6), Valor("C"), "M01234", true},
        CasoEncuadre{Valor(9), Valor("C"), "M01234", true}, CasoEncuadre{Valor(7), Valor("P"), "M01234", false},
        CasoEncuadre{Valor("7"), Valor("P"), "M01234", false}, CasoEncuadre{Valor(5), Valor("C"), "M01234", false},
        CasoEncuadre{Valor(10), Valor("C"), "M01234", false}, CasoEncuadre{Valor(1), Valor("P"), "M01234", false},
        CasoEncuadre{Valor(11), Valor("P"), "M01234", false}, CasoEncuadre{Valor(0), Valor("P"), "M01234", true},
        CasoEncuadre{Valor(13), Valor("P"), "M01234", true}, CasoEncuadre{Valor("AB"), Valor("P"), "M01234", true},
        CasoEncuadre{kNulo, Valor("P"), "M01234", true}, CasoEncuadre{Valor(7), kNulo, "M01234", true},
        // A fraction is read back from its written form ("5,5", "12,5"), which stops at the comma.
        CasoEncuadre{Valor(5.5), Valor("C"), "M01234", false}, CasoEncuadre{Valor(12.5), Valor("P"), "M01234", false},
        CasoEncuadre{Valor(0.5), Valor("P"), "M01234", true}, CasoEncuadre{Valor(-0.0), Valor("P"), "M01234", true},
        CasoEncuadre{Valor(1e15), Valor("P"), "M01234", true}));

// One value for the document type check and whether it must be reported as an error.
struct CasoTipoDoc {
    Valor valor;
    bool error;
};

class TipoDoc : public ::testing::TestWithParam<CasoTipoDoc> {};

TEST_P(TipoDoc, Controla) {
    EXPECT_EQ(eg::TipoDocErroneo(GetParam().valor), GetParam().error) << GetParam().valor.ComoTexto();
}

// Types 1, 8 and 12 pass, and so do the texts "567" and " 5 ", the spaces around 5 making no
// difference. Types 3, 9 and 0, the text "58" and a null value fail. An empty text passes where
// null does not.
INSTANTIATE_TEST_SUITE_P(Tipos, TipoDoc,
                         ::testing::Values(CasoTipoDoc{Valor(1), false}, CasoTipoDoc{Valor(8), false},
                                           CasoTipoDoc{Valor(12), false}, CasoTipoDoc{Valor("567"), false},
                                           CasoTipoDoc{Valor(" 5 "), false},
                                           CasoTipoDoc{Valor(""), false},  // empty occurs within
                                           CasoTipoDoc{Valor(3), true}, CasoTipoDoc{Valor(9), true},
                                           CasoTipoDoc{Valor(0), true}, CasoTipoDoc{Valor("58"), true},
                                           CasoTipoDoc{kNulo, true}));

// A value, the value it must equal, and whether the check reports a difference.
struct CasoDistinto {
    Valor valor;
    Valor esperado;
    bool error;
};

class Distinto : public ::testing::TestWithParam<CasoDistinto> {};

TEST_P(Distinto, Controla) { EXPECT_EQ(eg::ValorDistinto(GetParam().valor, GetParam().esperado), GetParam().error); }

// Both sides are compared as their written texts, with no trimming or case folding, so the number
// 12 equals "12" while "abc " differs from "abc". A blank or null value counts as an error even
// when the expected value is just as blank.
INSTANTIATE_TEST_SUITE_P(Valores, Distinto,
                         ::testing::Values(CasoDistinto{Valor("2002/12"), Valor("2002/12"), false},
                                           CasoDistinto{Valor("2002/12"), Valor("2002/11"), true},
                                           CasoDistinto{Valor("abc"), Valor("ABC"), true},  // exact comparison
                                           CasoDistinto{Valor("abc "), Valor("abc"), true},
                                           CasoDistinto{Valor(12), Valor("12"), false},  // compared as texts
                                           CasoDistinto{kNulo, Valor(""), true},
                                           CasoDistinto{Valor("   "), Valor("   "), true}));  // blank is an error

// The second argument is returned for a blank value, and anything else gives false. Null, the
// empty text and spaces count as blank, but the number 0 and a date do not.
TEST(ValorVacio, GivesTheFlagOnlyForBlankValues) {
    EXPECT_TRUE(eg::ValorVacio(kNulo, true));
    EXPECT_TRUE(eg::ValorVacio(Valor("   "), true));
    EXPECT_TRUE(eg::ValorVacio(Valor(""), true));
    EXPECT_FALSE(eg::ValorVacio(Valor("x"), true));
    EXPECT_FALSE(eg::ValorVacio(Valor(0), true));
    EXPECT_FALSE(eg::ValorVacio(Valor(Fecha{2002, 12, 31}), true));
    // With false as the flag the answer is false even for blank values, so passing false switches
    // the check off.
    EXPECT_FALSE(eg::ValorVacio(kNulo, false));
    EXPECT_FALSE(eg::ValorVacio(Valor(""), false));
}

// Membership needs an exact match with one element: "2" is not taken as the start of "20", and an
// empty list accepts nothing.
TEST(FueraDeLista, ComparesExactlyWithEachElement) {
    EXPECT_FALSE(eg::FueraDeLista(Valor("20"), kPrefijosCuil));
    EXPECT_FALSE(eg::FueraDeLista(Valor("27"), kPrefijosCuil));
    EXPECT_TRUE(eg::FueraDeLista(Valor("30"), kPrefijosCuil));
    EXPECT_TRUE(eg::FueraDeLista(Valor("2"), kPrefijosCuil));
    EXPECT_TRUE(eg::FueraDeLista(Valor("20"), {}));
    // A null value matches no element, not even the empty text, while an empty text does.
    EXPECT_TRUE(eg::FueraDeLista(kNulo, {""}));
    EXPECT_FALSE(eg::FueraDeLista(Valor(""), {""}));
}

}  // namespace
}  // namespace teso

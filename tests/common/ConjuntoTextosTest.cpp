// The set of persons' keys against the standard set, over enough texts to make its table
// grow many times: the same answer to every insertion, the empty text included, texts that
// share their start or differ in their last letter, and repeats far apart.
#include "common/ConjuntoTextos.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_set>

namespace teso {
namespace {

TEST(ConjuntoTextos, RespondeComoElConjuntoEstandar) {
    std::mt19937 azar(11);
    ConjuntoTextos conjunto;
    std::unordered_set<std::string> referencia;
    for (int i = 0; i < 200000; ++i) {
        std::string texto;
        switch (azar() % 4) {
            case 0: texto = ""; break;
            case 1: texto = "1" + std::to_string(azar() % 50000); break;  // repeats
            case 2: texto = std::string(azar() % 40, 'A') + static_cast<char>('A' + azar() % 26); break;
            default: texto = std::to_string(azar()) + std::to_string(i); break;  // new
        }
        ASSERT_EQ(conjunto.Insertar(texto), referencia.insert(texto).second) << i << " '" << texto << "'";
    }
    EXPECT_EQ(conjunto.Cantidad(), referencia.size());
    for (const auto& texto : referencia) ASSERT_FALSE(conjunto.Insertar(texto)) << texto;
}

}  // namespace
}  // namespace teso

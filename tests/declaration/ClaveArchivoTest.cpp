#include "declaration/ClaveArchivo.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

namespace teso {
namespace {

std::string Codigo(int numero) {
    std::string texto = std::to_string(numero);
    return std::string(4 - texto.size(), '0') + texto;
}

TEST(ClaveArchivo, OchoCaracteresLetraYDigito) {
    std::set<char> letras;
    for (int numero = 0; numero <= 9999; ++numero) {
        const std::string clave = ClaveArchivo(Codigo(numero));
        ASSERT_EQ(clave.size(), 8U) << Codigo(numero);
        for (std::size_t i = 0; i < 8; i += 2) {
            ASSERT_TRUE(std::isupper(static_cast<unsigned char>(clave[i]))) << clave;
            ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(clave[i + 1]))) << clave;
            letras.insert(clave[i]);
        }
    }
    EXPECT_EQ(letras.size(), 13U) << "the letters come from one table of thirteen";
}

// Archives made by earlier runs must still open: the password of a run code never changes.
TEST(ClaveArchivo, LaClaveDeUnCodigoNoCambia) {
    EXPECT_EQ(ClaveArchivo("3895"), "Z1M9R7J5");
    EXPECT_EQ(ClaveArchivo("0000"), "W7H5X3P1");
}

TEST(ClaveArchivo, CadaCodigoTieneSuClave) {
    std::set<std::string> claves;
    for (int numero = 0; numero <= 9999; ++numero) claves.insert(ClaveArchivo(Codigo(numero)));
    EXPECT_EQ(claves.size(), 10000U);
}

// The letter of a position depends on that position's digit only; the digits after the
// letters depend on the whole run code, so they do not just repeat its digits.
TEST(ClaveArchivo, LetrasPorDigitoYCifrasPorCodigoEntero) {
    std::map<std::pair<int, char>, char> letraDe;
    int cifrasQueCambian = 0;
    for (int numero = 0; numero <= 9999; ++numero) {
        const std::string codigo = Codigo(numero);
        const std::string clave = ClaveArchivo(codigo);
        for (int posicion = 0; posicion < 4; ++posicion) {
            const auto [it, nueva] = letraDe.emplace(std::pair{posicion, codigo[posicion]}, clave[2 * posicion]);
            ASSERT_EQ(it->second, clave[2 * posicion]) << codigo;
        }
        // Same first digit as the code before: does the first digit of the password change?
        if (numero % 10 != 0 && ClaveArchivo(Codigo(numero - 1))[1] != clave[1]) ++cifrasQueCambian;
    }
    EXPECT_EQ(letraDe.size(), 40U);
    EXPECT_GT(cifrasQueCambian, 5000);
}

TEST(ClaveArchivo, CodigoQueNoSonCuatroDigitosDaVacio) {
    for (const char* codigo : {"", "389", "38951", "38a5", " 389", "38.5"})
        EXPECT_EQ(ClaveArchivo(codigo), "") << '"' << codigo << '"';
}

}  // namespace
}  // namespace teso

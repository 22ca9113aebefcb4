// A table's fields asked for by name, as the record checks ask for them: any letter case, from
// texts that live on (a check's own name) and from one text that changes between questions.
#include "data/RegistrosTabla.h"
#include "support/CarpetaTemporal.h"
#include "support/TablaPrueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace teso {
namespace {

TEST(RegistrosTabla, CadaCampoPorSuNombreAunqueElTextoQueLoNombraCambie) {
    // Names of every length a field has, some that differ only in their middle or last letter.
    // Names of every length a field has; each of the same length as the one before it differs
    // from it in one letter only (first, middle or last), and is asked for right after it.
    const std::vector<std::string> nombres = {"A",          "B",          "AB",        "ABC",       "ABCD",
                                              "ABCE",       "XBCD",       "ABCDE",     "ABCDEF",    "ABCDEFG",
                                              "ABCDEFGH",   "ABCDXFGH",   "ABCDEFGX",  "ABCDEFGHI", "ABCDEFGHIJ",
                                              "ABCDEFGHIK", "XBCDEFGHIK", "ABCDEXGHIK"};
    std::vector<CampoDbf> campos;
    prueba::Fila fila;
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        campos.push_back({nombres[i], 'N', 4, 0, 0});
        fila[nombres[i]] = Valor(static_cast<double>(i));
    }
    prueba::CarpetaTemporal carpeta;
    const auto ruta = carpeta.Ruta() / "NOMBRES.DBF";
    prueba::CrearTabla(ruta, campos, {fila});
    std::string error;
    const auto tabla = RegistrosTabla::Abrir(ruta, error);
    ASSERT_TRUE(tabla) << error;

    std::string cambiante;
    cambiante.reserve(32);  // one address for every name below
    const char* const direccion = cambiante.data();
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        for (std::size_t i = 0; i < nombres.size(); ++i) {
            const Valor esperado(static_cast<double>(i));
            EXPECT_EQ(tabla->Campo(nombres[i]), esperado) << nombres[i];
            cambiante = nombres[i];
            ASSERT_EQ(cambiante.data(), direccion);
            EXPECT_EQ(tabla->Campo(cambiante), esperado) << nombres[i];
            for (char& c : cambiante) c = static_cast<char>(c - 'A' + 'a');
            EXPECT_EQ(tabla->Campo(cambiante), esperado) << cambiante;
            cambiante = nombres[i];  // what is asked here last is the name as the table has it
            EXPECT_EQ(tabla->Campo(cambiante), esperado) << nombres[i];
            EXPECT_TRUE(tabla->Campo(nombres[i] + "Z").EsNulo()) << nombres[i] << "Z";  // no such field
        }
    }
}

}  // namespace
}  // namespace teso

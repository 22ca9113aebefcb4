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

TEST(RegistrosTabla, CadaNumeroEsElDelRegistroEnQueSeEsta) {
    // A number field is asked for several times on each record, its legibility first: every
    // answer is the current record's, whatever order the walk takes and whatever was asked on
    // the record before, also for a record written after the walk began.
    prueba::CarpetaTemporal carpeta;
    const auto ruta = carpeta.Ruta() / "NUMEROS.DBF";
    const std::vector<CampoDbf> campos = {{"CLAVE", 'N', 3, 0, 0}, {"IMPORTE", 'N', 8, 2, 0}, {"NOMBRE", 'C', 6, 0, 0}};
    // File order 0..4; key order 4, 2, 0, 3, 1.
    const std::vector<double> claves = {3, 5, 2, 4, 1};
    std::vector<prueba::Fila> filas;
    for (double clave : claves) filas.push_back({{"CLAVE", Valor(clave)}, {"IMPORTE", Valor(clave * 100 + 0.25)}});
    filas[3].erase("IMPORTE");  // blank: null and legible
    prueba::CrearTabla(ruta, campos, filas);
    prueba::CambiarCrudo(ruta, 2, "IMPORTE", "1O0.25");  // a letter O among the digits
    const auto importe = [&](double clave) -> Valor {
        if (clave == 4 || clave == 2) return {};
        return Valor(clave * 100 + 0.25);
    };

    std::string error;
    const auto tabla = RegistrosTabla::Abrir(ruta, error);
    ASSERT_TRUE(tabla) << error;
    ASSERT_TRUE(tabla->SeleccionarIndice({"CLAVE"}, error)) << error;
    for (double clave = 1; clave <= 5; ++clave) {
        ASSERT_FALSE(tabla->AlFinal());
        ASSERT_EQ(tabla->Campo("CLAVE"), Valor(clave));
        EXPECT_EQ(tabla->ValorIlegible("IMPORTE").has_value(), clave == 2) << clave;
        EXPECT_EQ(tabla->Campo("IMPORTE"), importe(clave)) << clave;
        EXPECT_EQ(tabla->Campo("IMPORTE"), importe(clave)) << clave;
        EXPECT_FALSE(tabla->ValorIlegible("CLAVE").has_value()) << clave;
        tabla->MoverSiguiente();
    }
    EXPECT_TRUE(tabla->Campo("IMPORTE").EsNulo());  // past the last record
    // Back and forth by key, each value asked for once more.
    for (double clave : {5.0, 1.0, 2.0, 3.0, 2.0, 5.0}) {
        ASSERT_TRUE(tabla->Buscar({Valor(clave)})) << clave;
        EXPECT_EQ(tabla->Campo("IMPORTE"), importe(clave)) << clave;
        EXPECT_EQ(tabla->ValorIlegible("IMPORTE"), clave == 2 ? std::optional<std::string>("  1O0.25") : std::nullopt)
            << clave;
    }
    // A record written now is read as it was written.
    ASSERT_TRUE(tabla->AgregarNuevo());
    ASSERT_TRUE(tabla->Asignar("CLAVE", Valor(6.0)));
    ASSERT_TRUE(tabla->Asignar("IMPORTE", Valor(-7.5)));
    ASSERT_TRUE(tabla->Grabar(error)) << error;
    tabla->MoverUltimo();
    EXPECT_EQ(tabla->Campo("CLAVE"), Valor(6.0));
    EXPECT_EQ(tabla->Campo("IMPORTE"), Valor(-7.5));
}

}  // namespace
}  // namespace teso

// A table's fields asked for as the record checks ask for them: by name in any letter case, from
// texts that live on (a check's own name) and from one text that changes between questions; a
// number asked for again on the same record or on another; a text given as a view or a copy.
#include "common/Texto.h"
#include "data/RegistrosTabla.h"
#include "support/CarpetaTemporal.h"
#include "support/TablaPrueba.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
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

// What a field's text gives, without a copy or with one, is what its value writes: for every
// kind of field, blank or not, in file order and in an index's order, in a table of Windows-1252
// and in one of DOS 850, whose texts are converted.
class TextoDeCampo : public ::testing::TestWithParam<bool> {};

TEST_P(TextoDeCampo, EsElTextoDeSuValor) {
    const bool dos850 = GetParam();
    prueba::CarpetaTemporal carpeta;
    const auto ruta = carpeta.Ruta() / "TEXTOS.DBF";
    const std::vector<CampoDbf> campos = {{"CLAVE", 'N', 3, 0, 0},
                                          {"NOMBRE", 'C', 12, 0, 0},
                                          {"IMPORTE", 'N', 9, 2, 0},
                                          {"FECHA", 'D', 8, 0, 0},
                                          {"ACTIVO", 'L', 1, 0, 0}};
    std::vector<prueba::Fila> filas = {
        {{"CLAVE", Valor(3)}, {"NOMBRE", Valor("  LUIS  ")}, {"IMPORTE", Valor(-12.5)}, {"ACTIVO", Valor(-1.0)}},
        {{"CLAVE", Valor(1)}, {"NOMBRE", Valor("NU\xA5O")}, {"FECHA", Valor(Fecha{2002, 12, 31})}},
        {{"CLAVE", Valor(2)}, {"NOMBRE", Valor("            ")}, {"IMPORTE", Valor(0.0)}, {"ACTIVO", Valor(0.0)}},
    };
    prueba::CrearTabla(ruta, campos, filas);
    if (dos850) {
        std::fstream archivo(ruta, std::ios::binary | std::ios::in | std::ios::out);
        archivo.seekp(29);
        archivo.put('\x02');  // the header names DOS code page 850
    }
    std::string error;
    const auto tabla = RegistrosTabla::Abrir(ruta, error);
    ASSERT_TRUE(tabla) << error;

    const auto comparar = [&](const std::string& donde) {
        for (const char* nombre : {"CLAVE", "NOMBRE", "nombre", "IMPORTE", "FECHA", "ACTIVO", "NINGUNO"}) {
            const Valor valor = tabla->Campo(nombre);
            const std::optional<std::string> esperado =
                valor.EsNulo() ? std::nullopt : std::optional<std::string>(valor.ComoTexto());
            std::string respaldo = "sin tocar";
            const auto texto = tabla->TextoDeCampo(nombre, respaldo);
            EXPECT_EQ(texto ? std::optional<std::string>(*texto) : std::nullopt, esperado) << donde << " " << nombre;
        }
    };
    for (int registro = 0; !tabla->AlFinal(); tabla->MoverSiguiente(), ++registro)
        comparar("registro " + std::to_string(registro));
    comparar("al final");
    ASSERT_TRUE(tabla->SeleccionarIndice({"CLAVE"}, error)) << error;
    for (int clave = 1; !tabla->AlFinal(); tabla->MoverSiguiente(), ++clave) comparar("clave " + std::to_string(clave));

    // The texts themselves, where a mistake in the value and in the text would agree.
    ASSERT_TRUE(tabla->Buscar({Valor(1.0)}));
    std::string respaldo;
    EXPECT_EQ(tabla->TextoDeCampo("NOMBRE", respaldo), dos850 ? T("NUÑO") : std::string("NU\xA5O"));
    ASSERT_TRUE(tabla->Buscar({Valor(3.0)}));
    EXPECT_EQ(tabla->TextoDeCampo("NOMBRE", respaldo), std::string("  LUIS"));
    EXPECT_EQ(tabla->TextoDeCampo("IMPORTE", respaldo), std::string("-12,5"));
    ASSERT_TRUE(tabla->Buscar({Valor(2.0)}));
    EXPECT_EQ(tabla->TextoDeCampo("NOMBRE", respaldo), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(RegistrosTabla, TextoDeCampo, ::testing::Bool(),
                         [](const auto& caso) { return caso.param ? "Dos850" : "Windows1252"; });

}  // namespace
}  // namespace teso

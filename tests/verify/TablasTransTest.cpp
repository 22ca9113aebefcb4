// Stage 2's work tables are made on other threads while stage 1 checks the input tables. When
// their statements fail, the run says what it says making them one after the other: the first
// failure only, and nothing of a statement that would not have been made after it.
#include "support/CorridaPrueba.h"
#include "verify/CrearTablasTrans.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace teso {
namespace {

/// The engine's messages of a dialog record.
std::vector<prueba::LlamadaDialogo> ErroresDeApertura(const std::vector<prueba::LlamadaDialogo>& llamadas) {
    std::vector<prueba::LlamadaDialogo> errores;
    for (const auto& llamada : llamadas)
        if (llamada.titulo == " Error de Apertura") errores.push_back(llamada);
    return errores;
}

/// A folder with something in it where each of `tablas` goes: the run cannot remove it, and
/// the statement that creates the table fails.
void Bloquear(const prueba::CorridaPrueba& corrida, const std::vector<std::string>& tablas) {
    for (const auto& tabla : tablas) {
        const auto carpeta = corrida.carpetaPrograma.Trabajo() / (tabla + ".DBF");
        std::filesystem::create_directories(carpeta);
        prueba::EscribirArchivo(carpeta / "OCUPADO", "x");
    }
}

TEST(TablasTrans, UnaSentenciaQueFallaSeDiceComoAlHacerlasUnaTrasOtra) {
    const struct {
        std::vector<std::string> bloqueadas;
        const char* primera;  ///< the table of the statement that fails first, one after the other
    } casos[] = {
        {{}, nullptr},
        {{"APPTRANS"}, "APPTRANS"},
        {{"AFITRANS"}, "AFITRANS"},
        {{"SALTRANS", "APPTRANS"}, "SALTRANS"},
        {{"AFITRANS", "APPTRANS"}, "AFITRANS"},
        {{"REVTRANS"}, "REVTRANS"},
        {{"SALTRANS"}, "SALTRANS"},
        {{"REVTRANS", "SALTRANS", "APPTRANS"}, "REVTRANS"},
    };
    for (const auto& caso : casos) {
        const std::string nombre = caso.primera != nullptr ? caso.primera : "ninguna";
        bench::OpcionesNomina opciones;
        opciones.agentes = 8;
        prueba::CorridaPrueba corrida(opciones);
        Bloquear(corrida, caso.bloqueadas);

        // What the statements say made one after the other, on this thread.
        prueba::DialogosGuionados serie;
        prueba::FakePantalla pantalla;
        const bool hechas =
            CrearTablasTrans(corrida.carpetaPrograma, serie).Generar(corrida.pedido.carpetaDatos, pantalla);
        EXPECT_EQ(hechas, caso.primera == nullptr) << nombre;
        const auto esperados = ErroresDeApertura(serie.llamadas);
        ASSERT_EQ(esperados.size(), caso.primera != nullptr ? 1U : 0U) << nombre;
        if (caso.primera != nullptr) {
            EXPECT_NE(esperados[0].texto.find(caso.primera), std::string::npos) << nombre;
        }

        const auto fin = corrida.Ejecutar();
        ASSERT_TRUE(fin.has_value()) << nombre;
        EXPECT_EQ(*fin, caso.primera != nullptr ? ResultadoCorrida::Fallida : ResultadoCorrida::Limpia) << nombre;
        const auto dichos = ErroresDeApertura(corrida.dialogos.llamadas);
        ASSERT_EQ(dichos.size(), esperados.size()) << nombre;
        for (std::size_t i = 0; i < dichos.size(); ++i) {
            EXPECT_EQ(dichos[i].texto, esperados[i].texto) << nombre;
            EXPECT_EQ(dichos[i].icono, esperados[i].icono) << nombre;
        }
    }
}

}  // namespace
}  // namespace teso

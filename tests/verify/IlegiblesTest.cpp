// A number or date field whose stored text cannot be read ("***" left by a writer whose value
// did not fit, letters, a date that does not exist) is an error of its record in stage 1, never
// a blank that travels silently into the final tables.
#include "common/Formato.h"
#include "common/Texto.h"
#include "support/CorridaPrueba.h"
#include "support/TablaPrueba.h"
#include "verify/ReporteErrores.h"

#include <gtest/gtest.h>

namespace teso {
namespace {

using prueba::CorridaPrueba;

struct CasoIlegible {
    std::string nombre;
    std::string tabla;
    std::string campo;
    std::string crudo;    ///< stored into the second record
    std::string leyenda;  ///< the expected report line's legend; empty: the value reads (blank)
};

class Ilegibles : public ::testing::TestWithParam<CasoIlegible> {};

TEST_P(Ilegibles, SeInformanComoErrorDelRegistro) {
    const CasoIlegible& caso = GetParam();
    bench::OpcionesNomina opciones;
    opciones.agentes = 3;
    CorridaPrueba corrida(opciones);
    prueba::CambiarCrudo(corrida.datos / (caso.tabla + ".DBF"), 1, caso.campo, caso.crudo);
    const auto resultado = corrida.Ejecutar();
    ASSERT_TRUE(resultado.has_value());
    if (caso.leyenda.empty()) {
        EXPECT_EQ(*resultado, ResultadoCorrida::Limpia) << corrida.Reporte();
        return;
    }
    EXPECT_EQ(*resultado, ResultadoCorrida::ConErrores);
    EXPECT_TRUE(corrida.dialogos.resumenes.empty());

    // The line stands in the section of its table, in the layout of every record error.
    const std::string reporte = corrida.Reporte();
    const std::string linea =
        ReporteErrores::FormarLinea("     2" + std::string(10, ' ') + caso.leyenda, Estilo::Normal);
    const auto posicion = reporte.find(linea);
    ASSERT_NE(posicion, std::string::npos) << texto::AUtf8(reporte);
    EXPECT_EQ(posicion % 86, 0U);
    const auto seccion = reporte.rfind("Resumen de : ", posicion);
    ASSERT_NE(seccion, std::string::npos);
    EXPECT_EQ(reporte.substr(seccion + 13, caso.tabla.size()), caso.tabla);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Ilegibles,
    ::testing::Values(
        // An optional field: before, the run ended clean with a blank seniority.
        CasoIlegible{"DesbordeEnCampoOpcional", "REVISTA", "AROVT", "***", "Valor ilegible en el campo AROVT: '***'"},
        CasoIlegible{"DesbordeEnNumeroDeCargo", "REVISTA", "NCARGO", "*****",
                     "Valor ilegible en el campo NCARGO: '*****'"},
        CasoIlegible{"LetrasEnImporte", "SALARIO", "IMPORTE", "1O", "Valor ilegible en el campo IMPORTE: '1O'"},
        CasoIlegible{"ComaDecimal", "SALARIO", "IMPORTE", "0,5", "Valor ilegible en el campo IMPORTE: '0,5'"},
        CasoIlegible{"SoloSigno", "AFILIADO", "CANTHIJOS", "-", "Valor ilegible en el campo CANTHIJOS: '-'"},
        CasoIlegible{"LetrasEnFecha", "AFILIADO", "FECNAC", "19AB0101",
                     "Valor ilegible en el campo FECNAC: '19AB0101'"},
        CasoIlegible{"FechaInexistente", "REVISTA", "FECLIC", "20020230",
                     "Valor ilegible en el campo FECLIC: '20020230'"},
        // Blanks, and the zero date some writers leave for "no date", read as empty.
        CasoIlegible{"NumeroEnBlanco", "REVISTA", "AROVT", "", ""},
        CasoIlegible{"FechaEnCeros", "REVISTA", "FECLIC", "00000000", ""},
        CasoIlegible{"NumeroConExponente", "AFILIADO", "CANTHIJOS", "1E1", ""}),
    [](const ::testing::TestParamInfo<CasoIlegible>& caso) { return caso.param.nombre; });

// The user who reads the line finds its meaning in the manual's list of legends.
TEST(Ilegibles, LaLeyendaEstaEnElManual) {
    const std::string manual =
        prueba::LeerArchivo(std::filesystem::path(TESO_TESTS_DIR) / ".." / "resources" / "manual" / "AYUDA_D2003.txt");
    const auto leyendas = manual.find("SIGNIFICADO DE LAS LEYENDAS DE ERROR");
    ASSERT_NE(leyendas, std::string::npos);
    EXPECT_GT(manual.find("\"Valor ilegible en el campo X: 'valor'\""), leyendas);
}

}  // namespace
}  // namespace teso

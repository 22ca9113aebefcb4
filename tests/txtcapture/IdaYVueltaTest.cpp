// The sample payroll written out as text files and converted back: the same records, a clean
// verification and the same declaration as from the original tables.
#include "common/LineaCodificada.h"
#include "declaration/DecJur.h"
#include "support/CorridaPrueba.h"
#include "support/ExportarTxt.h"
#include "support/TablaPrueba.h"
#include "txtcapture/CapturaTXT.h"

#include <gtest/gtest.h>

namespace teso {
namespace {

using prueba::CorridaPrueba;

std::filesystem::path Muestra() { return std::filesystem::path(TESO_SAMPLES_DIR) / "nomina"; }
std::string LineaEmpleadorMuestra() {
    return prueba::LeerArchivo(std::filesystem::path(TESO_SAMPLES_DIR) / "empleador.txt");
}

/// The decoded lines of a declaration report; in the title line the date, the run code and
/// the bar-code text (drawn from the run code) are left out, since each run draws its own.
std::vector<std::string> Declaracion(const std::filesystem::path& reporte) {
    const std::string bytes = prueba::LeerArchivo(reporte);
    std::vector<std::string> lineas;
    for (std::size_t inicio = 0, fin; (fin = bytes.find("\r\n", inicio)) != std::string::npos; inicio = fin + 2) {
        auto linea = DecodificarLinea(std::string_view(bytes).substr(inicio, fin - inicio)).value_or("<ilegible>");
        if (lineas.empty()) {
            auto titulo = DecJur::LeerTitulo(linea);
            EXPECT_TRUE(titulo.has_value());
            if (!titulo) return {};
            for (const int variable : {7, 8, 10}) (*titulo)[static_cast<std::size_t>(variable)].clear();
            linea.clear();
            for (const auto& campo : *titulo) linea += campo + ";";
        }
        lineas.push_back(linea);
    }
    return lineas;
}

/// Converts the text files of `carpetaTxt` into the run's TABLAS_TRANSFER and points its
/// screen there, as the main screen does after a conversion.
void Convertir(CorridaPrueba& corrida, const std::filesystem::path& carpetaTxt) {
    CapturaTXT captura(corrida.carpetaPrograma, {carpetaTxt.string() + "/", corrida.pedido.empleador.codigo},
                       corrida.dialogos);
    const auto r = captura.PasarADbf(
        CapturaTXT::ArmarSeleccion({"AFILIADO.TXT", "DATOSEMP.TXT", "REVISTA.TXT", "SALARIO.TXT"}), corrida.pantalla);
    ASSERT_EQ(r.estado, EstadoCaptura::Convertida);
    corrida.pedido.carpetaDatos = r.carpeta.string() + "/";
}

class IdaYVuelta : public ::testing::TestWithParam<const char*> {};

TEST_P(IdaYVuelta, LasTablasConvertidasSonLasOriginales) {
    CorridaPrueba corrida(Muestra(), LineaEmpleadorMuestra());
    const auto txt = corrida.raiz.Sub("txt");
    std::string error;
    ASSERT_TRUE(prueba::ExportarTxt(Muestra(), txt, corrida.pedido.empleador.codigo, error, GetParam())) << error;
    Convertir(corrida, txt);
    for (const char* tabla : {"DATOSEMP.DBF", "AFILIADO.DBF", "REVISTA.DBF", "SALARIO.DBF"}) {
        const auto original = prueba::LeerTabla(Muestra() / tabla);
        ASSERT_FALSE(original.empty());
        EXPECT_EQ(prueba::LeerTabla(corrida.carpetaPrograma.TablasTransfer() / tabla), original) << tabla;
    }
}

INSTANTIATE_TEST_SUITE_P(FinesDeLinea, IdaYVuelta, ::testing::Values("\r\n", "\r"),
                         [](const auto& caso) { return std::string(caso.param[1] == '\n' ? "CrLf" : "Cr"); });

TEST(IdaYVueltaDeclaracion, MismaDeclaracionQueDesdeLasTablas) {
    CorridaPrueba original(Muestra(), LineaEmpleadorMuestra());
    ASSERT_EQ(original.Ejecutar(), ResultadoCorrida::Limpia);

    CorridaPrueba desdeTxt(Muestra(), LineaEmpleadorMuestra());
    const auto txt = desdeTxt.raiz.Sub("txt");
    std::string error;
    ASSERT_TRUE(prueba::ExportarTxt(desdeTxt.datos, txt, desdeTxt.pedido.empleador.codigo, error)) << error;
    Convertir(desdeTxt, txt);
    ASSERT_EQ(desdeTxt.Ejecutar(), ResultadoCorrida::Limpia) << prueba::LeerArchivo(desdeTxt.RutaReporte());

    const auto esperada = Declaracion(original.carpetaPrograma.ReportesOk() / original.nombreReporteDJ);
    ASSERT_GT(esperada.size(), 10U);
    EXPECT_EQ(Declaracion(desdeTxt.carpetaPrograma.ReportesOk() / desdeTxt.nombreReporteDJ), esperada);
}

}  // namespace
}  // namespace teso

// The sheets of a real declaration as a user gets them: a PDF read back with poppler's
// pdfinfo and pdftotext, and the bar code of the totals sheet decoded by zbarimg.
#include "ReportePrueba.h"

#include "common/Formato.h"
#include "common/Numeros.h"
#include "common/Texto.h"
#include "declaration/CodigoBarras.h"
#include "preview/ExportadorHojas.h"
#include "preview/ReporteDeclaracion.h"
#include "support/CorridaPrueba.h"
#include "support/PruebasZip.h"

#include <gtest/gtest.h>

#include <regex>

namespace teso {
namespace {

using prueba::Citar;

/// One clean run of the sample payroll, shared by the tests of this file.
class HojasDeMuestra : public ::testing::Test {
protected:
    // Runs once before the tests of this suite, with the sample payroll folder and the sample
    // employer file. A failed assertion here returns from this setup only; corrida_ is still set,
    // and each test reads its report from this one run.
    static void SetUpTestSuite() {
        corrida_ =
            new prueba::CorridaPrueba(std::filesystem::path(TESO_SAMPLES_DIR) / "nomina",
                                      prueba::LeerArchivo(std::filesystem::path(TESO_SAMPLES_DIR) / "empleador.txt"));
        ASSERT_EQ(corrida_->Ejecutar(), ResultadoCorrida::Limpia);
    }
    // Runs once after the last test; the pointer is reset so a later suite setup starts from null.
    static void TearDownTestSuite() {
        delete corrida_;
        corrida_ = nullptr;
    }

    // Each test opens its own report object from the shared run's accepted-reports folder, with
    // its own scripted dialogs and temporary output folder.
    void SetUp() override {
        ASSERT_NE(corrida_, nullptr);
        reporte =
            ReporteDeclaracion::Abrir(corrida_->carpetaPrograma.ReportesOk(), corrida_->nombreReporteDJ, dialogos);
        ASSERT_NE(reporte, nullptr);
    }

    static std::string Texto(const std::filesystem::path& pdf) {
        // "-layout" keeps the columns of each line apart with spaces, which the `\s+` patterns
        // depend on. "-" sends the text to standard output, which Ejecutar returns in `texto`.
        return prueba::Ejecutar("pdftotext -layout " + Citar(pdf.string()) + " -").texto;
    }

    // Static because suite setup and teardown are static; it is owned here and freed in
    // TearDownTestSuite.
    static prueba::CorridaPrueba* corrida_;
    prueba::CarpetaTemporal salida;
    prueba::DialogosGuionados dialogos;
    std::unique_ptr<ReporteDeclaracion> reporte;
};

prueba::CorridaPrueba* HojasDeMuestra::corrida_ = nullptr;

TEST_F(HojasDeMuestra, PdfUnaPaginaPorHojaEnA4YLegal) {
    ASSERT_EQ(reporte->CantidadHojas(), 3);
    // Each paper is paired with the line pdfinfo prints for it: A4 is 595 x 842 points, and Legal
    // is 8.5 x 14 inches at 72 points per inch, which gives 612 x 1008.
    const std::vector<std::pair<QPageSize::PageSizeId, std::string>> papeles{
        {QPageSize::A4, "Page size:       595 x 842 pts (A4)"}, {QPageSize::Legal, "Page size:       612 x 1008 pts"}};
    for (const auto& [papel, tamano] : papeles) {
        // The same path is reused for both papers, so the second export replaces the first.
        const auto pdf = salida.Ruta() / "declaracion.pdf";
        std::string error;
        ASSERT_TRUE(ExportadorHojas::Pdf(*reporte, pdf, papel, error)) << error;
        const auto info = prueba::Ejecutar("pdfinfo " + Citar(pdf.string()));
        ASSERT_EQ(info.codigo, 0) << info.texto;
        // The newline after the count keeps "Pages: 30" from matching.
        EXPECT_TRUE(std::regex_search(info.texto, std::regex("Pages:\\s+3\n"))) << info.texto;
        EXPECT_NE(info.texto.find(tamano), std::string::npos) << info.texto;
    }
}

TEST_F(HojasDeMuestra, PdfLlevaEncabezadoConceptosPersonasYMontoEnLetras) {
    const auto pdf = salida.Ruta() / "declaracion.pdf";
    std::string error;
    ASSERT_TRUE(ExportadorHojas::Pdf(*reporte, pdf, QPageSize::A4, error)) << error;
    const std::string texto = Texto(pdf);
    const auto& t = reporte->Titulo();
    // Title fields are converted with AUtf8 before searching, to match pdftotext's UTF-8 output.
    for (const auto& valor : {t[0], t[1], t[11], t[8], std::string("12/2002")})
        EXPECT_NE(texto.find(texto::AUtf8(valor)), std::string::npos) << valor;
    const std::vector<std::string> patrones{
        "Código de Empleador :\\s+P60004",
        "Hoja\\s+1\\s+de\\s+3",
        "Hoja\\s+3\\s+de\\s+3",
        "DECLARACIÓN JURADA MENSUAL UNIFICADA DE APORTES Y CONTRIBUCIONES",
        "DECLARACIÓN JURADA MENSUAL ANALITICA DE APORTES Y CONTRIBUCIONES",
        "General\\s+2\\s+0,00\\s+0,00\\s+14\\s+0,00\\s+12",
        "Artístico\\s+\\.+\\s+\\.+\\s+\\.+\\s+18",
        "A1B2C3D4\\s+SERV ANT 2003\\s+6\\s+0,00",
        "TOTAL RUBRO II\\)\\s+0,00",
        "Son Pesos : Cero con 00/100",
        "Total en pesos :\\s+Cero con 00/100",
        "RESUMEN POR TOTALES\\s+\\(Agentes : 6\\)",
        "20052828610\\s+MEDINA MARIO\\s+15/05/2001\\s+31/12/2002\\s+1105/02\\s+2782/02\\s+DOCENTE",
        "27288084535\\s+GIMENEZ INÉS\\s+26/04/2000",
        "ARTICULO 293 :",
        "Director General de Administración o Titular del",
    };
    for (const auto& patron : patrones) EXPECT_TRUE(std::regex_search(texto, std::regex(patron))) << patron;
}

/// What zbarimg reads in an image: "I2/5:" and the digits, or its error output.
std::string Decodificar(const std::filesystem::path& png) {
    // "-q" leaves only the decoded symbols, one "type:data" line each. Trailing newlines are
    // stripped so a single code compares exactly.
    auto salida = prueba::Ejecutar("zbarimg --nodbus -q " + Citar(png.string()));
    while (!salida.texto.empty() && salida.texto.back() == '\n') salida.texto.pop_back();
    return salida.texto;
}

TEST_F(HojasDeMuestra, CodigoDeBarrasDeLaHojaUnoSeLeeConLosDigitosDelTitulo) {
    const auto png = salida.Ruta() / "hoja1.png";
    std::string error;
    ASSERT_TRUE(ExportadorHojas::Png(*reporte, 1, png, error)) << error;
    // The 22 digits of the title record: "10", run code, employer, "21", month, year,
    // liquidation number.
    const auto& t = reporte->Titulo();
    // t[4] holds "MM/YYYY": substr(0, 2) is the month and substr(3, 4) the year. The liquidation
    // number is padded to two digits, so 1 gives "01". The fixed parts are 2 + 2 + 2 + 4 + 2 = 12
    // digits, which leaves 10 for t[8] and the employer code together.
    const std::string esperado = "10" + t[8] + CodigoEmpBarras(t[0]) + "21" + t[4].substr(0, 2) + t[4].substr(3, 4) +
                                 formato::Numero(numeros::Val(t[9]), "00");
    ASSERT_EQ(esperado.size(), 22u);
    EXPECT_EQ(Decodificar(png), "I2/5:" + esperado);

    // The other sheets carry no bar code.
    const auto otra = salida.Ruta() / "hoja2.png";
    ASSERT_TRUE(ExportadorHojas::Png(*reporte, 2, otra, error)) << error;
    // Only the absence of a decoded interleaved 2 of 5 code is checked; zbarimg's output for an
    // image without a code does not contain the prefix.
    EXPECT_EQ(Decodificar(otra).find("I2/5:"), std::string::npos);
}

// Uses a report written by ReportePrueba instead of a payroll run, so the expected digits are the
// fixed kDigitosBarras.
TEST(Exportador, BarrasDeUnReporteArmadoYSalidasImposibles) {
    prueba::CarpetaTemporal raiz;
    prueba::DialogosGuionados dialogos;
    prueba::ReportePrueba().Grabar(raiz.Ruta() / "R.DJ");
    const auto reporte = ReporteDeclaracion::Abrir(raiz.Ruta(), "R.DJ", dialogos);
    ASSERT_NE(reporte, nullptr);
    std::string error;
    ASSERT_TRUE(ExportadorHojas::Png(*reporte, 1, raiz.Ruta() / "h.png", error)) << error;
    EXPECT_EQ(Decodificar(raiz.Ruta() / "h.png"), "I2/5:" + prueba::kDigitosBarras);

    // The report has three sheets, so sheet 4 is refused with a message giving both numbers, and
    // no image file is left behind.
    EXPECT_FALSE(ExportadorHojas::Png(*reporte, 4, raiz.Ruta() / "h4.png", error));
    EXPECT_EQ(error, "EL REPORTE NO TIENE LA HOJA 4 (TIENE 3)");
    EXPECT_FALSE(std::filesystem::exists(raiz.Ruta() / "h4.png"));
    const auto sinCarpeta = raiz.Ruta() / "no" / "existe.pdf";
    // The parent folder does not exist and is not created, so the export fails and the message
    // names the full path.
    EXPECT_FALSE(ExportadorHojas::Pdf(*reporte, sinCarpeta, QPageSize::A4, error));
    EXPECT_EQ(error, "NO SE PUDO CREAR " + sinCarpeta.string());
}

}  // namespace
}  // namespace teso

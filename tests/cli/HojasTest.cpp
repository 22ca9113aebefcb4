// tesodj pdf and png as a user runs them: the files, the exit status and the messages.
#include "preview/ReportePrueba.h"
#include "support/CarpetaTemporal.h"
#include "support/CorridaPrueba.h"
#include "support/PruebasZip.h"
#include "support/Tesodj.h"

#include <gtest/gtest.h>

#include <regex>

namespace teso {
namespace {

using prueba::Citar;

// The report every test uses, saved by SetUp under REPORTES_OK so a bare name finds it.
constexpr const char* kReporte = "P60004_NV3895_1202_OA.DJ";

class Hojas : public ::testing::Test {
protected:
    prueba::CarpetaTemporal raiz;
    std::filesystem::path programa = raiz.Sub("programa");

    void SetUp() override {
        prueba::PrepararCarpetaPrograma(programa);
        prueba::ReportePrueba reporte;
        // Sixty concepts in the first group fill two detail sheets.
        reporte.rubros[0] = prueba::ReportePrueba::Conceptos(60);
        reporte.agentes = 10;
        // Ten persons fit on one person sheet, so the report has four pages in all.
        reporte.personas = prueba::ReportePrueba::Personas(10);
        reporte.Grabar(programa / "REPORTES_OK" / kReporte);
    }

    prueba::SalidaTesodj Correr(const std::string& argumentos) {
        return prueba::CorrerTesodj(argumentos, programa, raiz.Ruta());
    }

    static std::string Info(const std::filesystem::path& pdf) {
        return prueba::Ejecutar("pdfinfo " + Citar(pdf.string())).texto;
    }
};

TEST_F(Hojas, PdfPorOmisionEnImpresionesYEnLegalDondeSeIndique) {
    auto r = Correr(std::string("pdf ") + kReporte);
    ASSERT_EQ(r.codigo, 0) << r.errores;
    // With no --salida the PDF goes to IMPRESIONES under the report's name plus ".pdf".
    const auto porOmision = programa / "IMPRESIONES" / (std::string(kReporte) + ".pdf");
    EXPECT_EQ(r.salida, porOmision.string() + "\n");
    // Totals, two detail sheets (60 concepts), one person sheet.
    EXPECT_TRUE(std::regex_search(Info(porOmision), std::regex("Pages:\\s+4\n")));
    // A4 in points: 595 by 842.
    EXPECT_NE(Info(porOmision).find("595 x 842 pts (A4)"), std::string::npos);
    EXPECT_EQ(r.errores, "");

    const auto legal = raiz.Ruta() / "legal.pdf";
    // The report is named by its full path here, not only by its name.
    r = Correr(std::string("pdf ") + Citar((programa / "REPORTES_OK" / kReporte).string()) +
               " --papel legal --salida " + Citar(legal.string()));
    ASSERT_EQ(r.codigo, 0) << r.errores;
    // Legal is 8.5 by 14 inches; at 72 points an inch that is 612 by 1008.
    EXPECT_NE(Info(legal).find("612 x 1008 pts"), std::string::npos);
    const auto texto = prueba::Ejecutar("pdftotext -layout " + Citar(legal.string()) + " -").texto;
    // With -layout the columns are padded with spaces, so the pattern accepts any run of blanks
    // between fields.
    EXPECT_TRUE(std::regex_search(texto, std::regex("C60\\s+CONCEPTO 60\\s+1\\s+10,50")));
    EXPECT_TRUE(std::regex_search(texto, std::regex("20000000010\\s+PERSONA 10\\s+01/02/1990")));
}

TEST_F(Hojas, PngDeUnaHojaConSuCodigoDeBarras) {
    const auto png = raiz.Ruta() / "hoja1.png";
    const auto r = Correr(std::string("png ") + kReporte + " --hoja 1 --salida " + Citar(png.string()));
    ASSERT_EQ(r.codigo, 0) << r.errores;
    const auto leido = prueba::Ejecutar("zbarimg --nodbus -q " + Citar(png.string()));
    // zbarimg prints the symbology, a colon and the data; the sheet carries an Interleaved 2 of 5
    // code.
    EXPECT_EQ(leido.texto, "I2/5:" + prueba::kDigitosBarras + "\n");
}

TEST_F(Hojas, PedidosQueNoSePuedenCumplir) {
    struct Caso {
        std::string argumentos;
        int codigo;
        std::string mensaje;
    };
    const auto png = Citar((raiz.Ruta() / "h.png").string());
    const std::vector<Caso> casos{
        {std::string("pdf ") + kReporte + " --papel Carta", 2, "el papel es A4 o Legal, no Carta"},
        {"pdf NO_ESTA.DJ", 2, "NO SE HA ENCONTRADO NO_ESTA.DJ"},
        {std::string("png ") + kReporte + " --hoja 5 --salida " + png, 2, "EL REPORTE NO TIENE LA HOJA 5 (TIENE 4)"},
        {std::string("png ") + kReporte + " --hoja cero --salida " + png, 2, "--hoja N"},
        {std::string("png ") + kReporte + " --hoja 1", 2, "falta --salida"},
        {std::string("pdf ") + kReporte + " --salida " + Citar((raiz.Ruta() / "no" / "x.pdf").string()), 3,
         "NO SE PUDO CREAR"},
    };
    for (const auto& caso : casos) {
        const auto r = Correr(caso.argumentos);
        EXPECT_EQ(r.codigo, caso.codigo) << caso.argumentos << "\n" << r.errores;
        EXPECT_NE(r.errores.find(caso.mensaje), std::string::npos) << r.errores;
        EXPECT_EQ(r.salida, "") << caso.argumentos;
    }
    // None of the refused png requests may leave the file behind.
    EXPECT_FALSE(std::filesystem::exists(raiz.Ruta() / "h.png"));

    prueba::ReportePrueba otraVersion;
    // A report carrying another application version is refused before anything is written.
    otraVersion.version = "TESO DDJJ v 140";
    otraVersion.Grabar(programa / "REPORTES_OK" / "VIEJO.DJ");
    const auto r = Correr("pdf VIEJO.DJ");
    EXPECT_EQ(r.codigo, 2);
    EXPECT_NE(r.errores.find("LA VERSION DEL APLICATIVO ES INCORRECTA"), std::string::npos) << r.errores;
    EXPECT_FALSE(std::filesystem::exists(programa / "IMPRESIONES" / "VIEJO.DJ.pdf"));
}

}  // namespace
}  // namespace teso

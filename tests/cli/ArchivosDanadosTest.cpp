// Damaged or cut reports and receipts given to every order of tesodj that reads them: none
// shows, exports or packs anything; each names the file and its damage and exits 2.
#include "declaration/ArchivoZip.h"
#include "declaration/ClaveArchivo.h"
#include "preview/ReportePrueba.h"
#include "support/CarpetaTemporal.h"
#include "support/CorridaPrueba.h"
#include "support/RecepcionPrueba.h"
#include "support/Tesodj.h"

#include <gtest/gtest.h>

namespace teso {
namespace {

namespace fs = std::filesystem;

// Each file is written under these names and passed by the same names to tesodj, so the error text
// can be matched exactly.
constexpr const char* kReporte = "P60004_NV3895_1202_OA.DJ";
constexpr const char* kZip = "P60004_3895_122002_OA.ZIP";
constexpr const char* kRecibo = "P60004_3895_122002_OA.REC";

// Each test gets a fresh temporary root whose program folder SetUp prepares.
class ArchivosDanados : public ::testing::Test {
protected:
    prueba::CarpetaTemporal raiz;
    fs::path programa = raiz.Sub("programa");

    void SetUp() override { prueba::PrepararCarpetaPrograma(programa); }

    prueba::SalidaTesodj Correr(const std::string& argumentos) {
        return prueba::CorrerTesodj(argumentos, programa, raiz.Ruta());
    }

    /// The message as the terminal shows it: UTF-8, CR as a line break.
    static std::string EnConsola(std::string texto) {
        // tesodj's messages break lines with CR; the terminal form has LF, so CR is swapped before
        // the UTF-8 conversion.
        for (auto& c : texto)
            if (c == '\r') c = '\n';
        return texto::AUtf8(texto);
    }
};

class ReporteDanadoEnTesodj : public ArchivosDanados, public ::testing::WithParamInterface<prueba::ReporteDanado> {};

TEST_P(ReporteDanadoEnTesodj, NingunaOrdenLoUsa) {
    prueba::EscribirArchivo(programa / "REPORTES_OK" / kReporte, GetParam().bytes);
    // The archive of the run, so that adicionar-zip reaches the report.
    prueba::EscribirArchivo(programa / "ENVIOS" / "DEMFINAL.DBF", "tabla final");
    // A real archive of the run, so adicionar-zip reads the report rather than stopping for want
    // of a ZIP.
    ArchivoZip zip(programa / "ENVIOS" / kZip);
    ASSERT_TRUE(zip.Crear({programa / "ENVIOS" / "DEMFINAL.DBF"}, ClaveArchivo("3895"))) << zip.Error();
    // Bytes kept to prove at the end that adicionar-zip left the archive untouched.
    const std::string archivo = prueba::LeerArchivo(programa / "ENVIOS" / kZip);
    const std::string esperado =
        EnConsola(T("EL ARCHIVO ") + kReporte + T(" ESTÁ DAÑADO O INCOMPLETO:\r") + GetParam().detalle);
    const fs::path png = raiz.Ruta() / "hoja.png";
    const fs::path pdf = raiz.Ruta() / "hojas.pdf";
    // Each order that reads a report must exit 2, print nothing on standard output and name the
    // file and its damage on standard error.
    for (const std::string& orden :
         {std::string("mostrar ") + kReporte,
          std::string("pdf ") + kReporte + " --salida " + prueba::Citar(pdf.string()),
          std::string("png ") + kReporte + " --hoja 1 --salida " + prueba::Citar(png.string()),
          std::string("adicionar-zip ") + kReporte}) {
        const auto r = Correr(orden);
        EXPECT_EQ(r.codigo, 2) << orden << "\n" << r.errores;
        EXPECT_NE(r.errores.find(esperado), std::string::npos) << orden << "\n" << r.errores;
        EXPECT_EQ(r.salida, "") << orden;
    }
    // Neither output file may exist, not even partly written.
    EXPECT_FALSE(fs::exists(png));
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(prueba::LeerArchivo(programa / "ENVIOS" / kZip), archivo);
}

// Each case is named after its `nombre`, so a failure points to the damage that caused it.
INSTANTIATE_TEST_SUITE_P(Casos, ReporteDanadoEnTesodj, ::testing::ValuesIn(prueba::ReportesDanados()),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

class ReciboDanadoEnTesodj : public ArchivosDanados, public ::testing::WithParamInterface<prueba::ReciboDanado> {};

TEST_P(ReciboDanadoEnTesodj, NoSeMuestra) {
    prueba::EscribirArchivo(programa / "RECIBOS" / kRecibo, GetParam().bytes);
    const auto r = Correr(std::string("recibo ") + kRecibo);
    EXPECT_EQ(r.codigo, 2) << r.errores;
    // For a receipt the damage message follows the general report error and an empty line (two
    // CRs).
    EXPECT_NE(r.errores.find(EnConsola(T("ERROR AL GENERAR EL REPORTE\r\rEL ARCHIVO ") + kRecibo +
                                       T(" ESTÁ DAÑADO O INCOMPLETO:\r") + GetParam().detalle)),
              std::string::npos)
        << r.errores;
    EXPECT_EQ(r.salida, "");
}

INSTANTIATE_TEST_SUITE_P(Casos, ReciboDanadoEnTesodj, ::testing::ValuesIn(prueba::RecibosDanados()),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// Sound files of the same names show and exit 0, so the failures above come from the damage and
// not from the set-up.
TEST_F(ArchivosDanados, ReporteYReciboSanosSeMuestran) {
    prueba::ReportePrueba().Grabar(programa / "REPORTES_OK" / kReporte);
    auto r = Correr(std::string("mostrar ") + kReporte);
    EXPECT_EQ(r.codigo, 0) << r.errores;
    EXPECT_NE(r.salida.find("FIN DEC_ANALITICA"), std::string::npos);
    prueba::EscribirArchivo(programa / "RECIBOS" / kRecibo, prueba::ReciboSano());
    r = Correr(std::string("recibo ") + kRecibo);
    EXPECT_EQ(r.codigo, 0) << r.errores;
    EXPECT_NE(r.salida.find("Modo de Transferencia: BINARIO"), std::string::npos) << r.salida;
}

}  // namespace
}  // namespace teso

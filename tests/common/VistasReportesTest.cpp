// The four report lists of the main screen: which folder each shows, which names it lists
// and the caption of the button that opens an entry.
#include "common/Patrones.h"
#include "common/VistasReportes.h"

#include <gtest/gtest.h>

namespace teso {
namespace {

// One row of the table: the view under test, the folder name expected under the program folder,
// the caption of the button that opens an entry, names the view's pattern must match and names it
// must not.
struct CasoVista {
    VistaReportes vista;
    const char* carpeta;
    const char* boton;
    std::vector<const char*> listados;
    std::vector<const char*> omitidos;
};

// Parameterized over CasoVista, so the single test below runs once for each of the four rows given
// to INSTANTIATE_TEST_SUITE_P.
class Vistas : public ::testing::TestWithParam<CasoVista> {};

TEST_P(Vistas, CarpetaPatronYBoton) {
    const CasoVista& caso = GetParam();
    const CarpetaPrograma programa("/programa");
    const DefinicionVista& definicion = Definicion(caso.vista);
    EXPECT_EQ(definicion.vista, caso.vista);
    // CarpetaVista joins the program folder and the view's folder name, so for Envios the expected
    // path is "/programa/ENVIOS".
    EXPECT_EQ(CarpetaVista(programa, caso.vista), std::filesystem::path("/programa") / caso.carpeta);
    EXPECT_EQ(definicion.botonAbrir.utf8, caso.boton);
    for (const char* nombre : caso.listados) EXPECT_TRUE(CoincidePatron(nombre, definicion.patron)) << nombre;
    // The omitted names are near misses: an extra character after the extension ("...DJ1"), a
    // suffix after it ("...ERR.TMP") and a five-digit part where six are needed ("12200"). A match
    // on part of a name is therefore not enough. The lower-case name listed for DeclaracionesOk
    // shows that its pattern ignores case.
    for (const char* nombre : caso.omitidos) EXPECT_FALSE(CoincidePatron(nombre, definicion.patron)) << nombre;
}

INSTANTIATE_TEST_SUITE_P(
    Cuatro, Vistas,
    ::testing::Values(
        CasoVista{VistaReportes::DeclaracionesOk,
                  "REPORTES_OK",
                  "Ver DDJJ",
                  {"P60004_NV1234_0001_01.DJ", "p60004_nv1234_0001_01.dj"},
                  {"P60004_NV1234_0001_01.DJ1", "X.DJ", "P60004_1234_122002_OA.ZIP"}},
        CasoVista{VistaReportes::Envios,
                  "ENVIOS",
                  "Enviar",
                  {"P60004_1234_122002_OA.ZIP"},
                  {"DEMFINAL.DBF", "P60004_1234_12200_OA.ZIP"}},
        CasoVista{VistaReportes::Errores,
                  "REPORTES_ERR",
                  "Ver Reporte",
                  {"P60004_A.ERR", "M01234_000101_1202_OA.ERR", "TXTERR_0306151432.ERR"},
                  {"TXTER_X.ERR", "ABC.ERR", "M01234_000101_1202_OA.ERR.TMP"}},
        CasoVista{VistaReportes::Recibos, "RECIBOS", "Ver Recibo", {"P60004_1234_122002_OA.REC"}, {"OTRO.REC"}}),
    [](const auto& caso) { return std::string(caso.param.carpeta); });

// kVistasReportes must hold exactly these four views in this order. The help text of the last one
// is compared exactly, including its leading space.
TEST(Vistas, EnElOrdenDeSusBotones) {
    ASSERT_EQ(kVistasReportes.size(), 4U);
    EXPECT_EQ(kVistasReportes[0].vista, VistaReportes::DeclaracionesOk);
    EXPECT_EQ(kVistasReportes[1].vista, VistaReportes::Envios);
    EXPECT_EQ(kVistasReportes[2].vista, VistaReportes::Errores);
    EXPECT_EQ(kVistasReportes[3].vista, VistaReportes::Recibos);
    EXPECT_EQ(kVistasReportes[3].ayuda.utf8, " Constancias de Recepción");
}

}  // namespace
}  // namespace teso

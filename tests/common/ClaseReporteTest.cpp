// Which window opens an entry of the report lists, and the viewer requests of the reports.
#include "common/ClaseReporte.h"

#include <gtest/gtest.h>

#include <string>

namespace teso {
namespace {

// One row of the table: a file name as a report list shows it, and the window class that name must
// open.
struct CasoClase {
    std::string nombre;
    ClaseReporte clase;
};

class ClaseDeReporteTest : public ::testing::TestWithParam<CasoClase> {};

TEST_P(ClaseDeReporteTest, TheFirstExtensionFoundDecides) {
    // Each row is checked alone, and the name is printed on failure so the broken row can be found
    // in the list.
    EXPECT_EQ(ClaseDeReporte(GetParam().nombre), GetParam().clase) << GetParam().nombre;
}

// Besides the plain names, the mixed rows fix the order of the tests: a name holding ".DJ" and
// ".ERR" opens a declaration, and one holding ".ERR" and ".REC" opens errors, so ".ERR" is asked
// before ".REC".
INSTANTIATE_TEST_SUITE_P(Casos, ClaseDeReporteTest,
                         ::testing::Values(CasoClase{"P60004_NV1234_0001_01.DJ", ClaseReporte::Declaracion},
                                           CasoClase{"P60004_0101_20021212_1200.ERR", ClaseReporte::Errores},
                                           CasoClase{"TXTERR_0212121200.ERR", ClaseReporte::Errores},
                                           CasoClase{"P60004_1234_122002_OA.REC", ClaseReporte::Recibo},
                                           CasoClase{"P60004_1234_122002_OA.ZIP", ClaseReporte::Envio},
                                           // ".DJ" is tested first, as the list's buttons do.
                                           CasoClase{"X.DJ.ERR", ClaseReporte::Declaracion},
                                           CasoClase{"X.ERR.REC", ClaseReporte::Errores},
                                           // Letter case does not count: the lists show a copied-in
                                           // "x.err" as they show "X.ERR".
                                           CasoClase{"p60004_nv1234_0001_01.dj", ClaseReporte::Declaracion},
                                           CasoClase{"x.err", ClaseReporte::Errores},
                                           CasoClase{"p60004_1234_122002_oa.Rec", ClaseReporte::Recibo},
                                           CasoClase{"p60004_1234_122002_oa.zip", ClaseReporte::Envio}));

TEST(PedidosDelVisor, ErrorReportAndManual) {
    // The folder is given without a trailing slash, and both requests below add one, so
    // "/opt/teso" becomes "/opt/teso/".
    const CarpetaPrograma programa("/opt/teso");
    const PedidoVisor errores = PedidoReporteErrores(programa, "P60004_A.ERR");
    EXPECT_EQ(errores.archivo, "P60004_A.ERR");
    // Error reports are read from the REPORTES_ERR subfolder of the program folder, with records
    // 86 long and the file name itself as the title.
    EXPECT_EQ(errores.carpeta, "/opt/teso/REPORTES_ERR/");
    EXPECT_EQ(errores.largoRegistro, 86);
    EXPECT_EQ(errores.titulo, "P60004_A.ERR");
    EXPECT_FALSE(errores.conTemas);

    // The manual takes no file name: its file, title and record length of 99 are fixed, it sits at
    // the program folder's root and, unlike an error report, it opens with its topics.
    const PedidoVisor manual = PedidoManual(programa);
    EXPECT_EQ(manual.archivo, "AYUDA_D2003.HLP");
    EXPECT_EQ(manual.carpeta, "/opt/teso/");
    EXPECT_EQ(manual.largoRegistro, 99);
    EXPECT_EQ(manual.titulo, "MANUAL DE USUARIO");
    EXPECT_TRUE(manual.conTemas);
}

}  // namespace
}  // namespace teso

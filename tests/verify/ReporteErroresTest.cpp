// The error report's bound: at most 1000 record lines per section, the rest counted in one
// closing line, every line 86 bytes; and a report that cannot be written leaves nothing.
#include "common/Texto.h"
#include "support/CarpetaTemporal.h"
#include "verify/ReporteErrores.h"

#include <gtest/gtest.h>

namespace teso {
namespace {

namespace fs = std::filesystem;

struct CasoCota {
    long lineas;         ///< record lines handed to the section
    long escritas;       ///< record lines in the file
    std::string cierre;  ///< the closing line's text (UTF-8), or "" for none
};

class CotaDelReporte : public ::testing::TestWithParam<CasoCota> {};

TEST_P(CotaDelReporte, MilLineasPorSeccionYElRestoContado) {
    prueba::CarpetaTemporal carpeta;
    const fs::path ruta = carpeta.Ruta() / "R.ERR";
    ReporteErrores reporte(ruta);
    ASSERT_TRUE(reporte.Abierto());
    // Two sections: the bound starts again in the second.
    for (int seccion = 0; seccion < 2; ++seccion) {
        reporte.Linea("Resumen de : TABLA");
        for (long i = 1; i <= GetParam().lineas; ++i) reporte.LineaRegistro("     " + std::to_string(i) + "  error");
        reporte.FinRegistros();
        reporte.Linea("Se han detectado N errores.");
    }
    ASSERT_TRUE(reporte.Cerrar());
    const std::string bytes = prueba::LeerArchivo(ruta);
    ASSERT_EQ(bytes.size() % 86, 0U);
    const long conCierre = GetParam().cierre.empty() ? 0 : 1;
    ASSERT_EQ(static_cast<long>(bytes.size() / 86), 2 * (2 + GetParam().escritas + conCierre));
    const long lineaCierre = 1 + GetParam().escritas;  // 0-based, first section
    if (conCierre != 0) {
        const std::string linea = bytes.substr(static_cast<std::size_t>(lineaCierre) * 86, 86);
        EXPECT_EQ(linea.substr(0, 80),
                  ReporteErrores::FormarLinea(texto::DesdeUtf8(GetParam().cierre), Estilo::Negrita).substr(0, 80));
        EXPECT_EQ(linea.substr(80, 4), "1010");
    }
    EXPECT_EQ(bytes.substr(static_cast<std::size_t>(lineaCierre + conCierre) * 86, 27), "Se han detectado N errores.");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CotaDelReporte,
    ::testing::Values(CasoCota{0, 0, ""}, CasoCota{999, 999, ""}, CasoCota{1000, 1000, ""},
                      CasoCota{1001, 1000, "  ... y 1 errores más de esta tabla, no listados (se listan 1000)"},
                      CasoCota{250000, 1000,
                               "  ... y 249000 errores más de esta tabla, no listados (se listan 1000)"}));

TEST(ReporteErrores, EnDiscoLlenoNoQuedaNada) {
    prueba::CarpetaTemporal carpeta;
    const fs::path ruta = carpeta.Ruta() / "R.ERR";
    fs::create_symlink("/dev/full", ruta.string() + ".tmp");
    ReporteErrores reporte(ruta);
    for (int i = 0; i < 5000; ++i) reporte.LineaRegistro("error");
    reporte.FinRegistros();
    EXPECT_FALSE(reporte.Cerrar());
    EXPECT_EQ(reporte.Causa(), T("EL DISCO ESTÁ LLENO"));
    EXPECT_TRUE(fs::is_empty(carpeta.Ruta()));
}

}  // namespace
}  // namespace teso

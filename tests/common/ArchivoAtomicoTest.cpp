// Writing a file whole or not at all, and saying why not: a full disk, a missing folder, a
// name taken by a folder, a size limit. The earlier file stays and no temporary file is left.
#include "common/ArchivoAtomico.h"
#include "common/Texto.h"
#include "support/CarpetaTemporal.h"
#include "support/PruebasZip.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace teso {
namespace {

namespace fs = std::filesystem;

struct CasoFalla {
    const char* nombre;
    /// Prepares the folder for writing `ruta`; may return an object that must live during
    /// the write (a size limit).
    std::function<std::shared_ptr<void>(const fs::path& ruta)> preparar;
    const char* causa;  ///< UTF-8
};

class ArchivoAtomicoFalla : public ::testing::TestWithParam<CasoFalla> {};

TEST_P(ArchivoAtomicoFalla, DiceLaCausaYDejaElArchivoAnterior) {
    prueba::CarpetaTemporal carpeta;
    const fs::path ruta = carpeta.Ruta() / "REPORTE.ERR";
    prueba::EscribirArchivo(ruta, "anterior");
    const auto vida = GetParam().preparar(ruta);
    bool confirmado = true;
    std::string causa;
    {
        ArchivoAtomico archivo(ruta);
        // More than any buffer, so the failure shows while writing or at the close.
        for (int i = 0; i < 200; ++i) archivo.Escribir(std::string(1000, 'x'));
        confirmado = archivo.Confirmar();
        causa = archivo.Causa();
    }
    EXPECT_FALSE(confirmado);
    EXPECT_EQ(causa, texto::DesdeUtf8(GetParam().causa));
    std::error_code ec;
    if (fs::is_regular_file(ruta, ec)) {
        EXPECT_EQ(prueba::LeerArchivo(ruta), "anterior");
    }
    // No temporary file (a folder of that name is the test's own).
    const auto temporal = fs::symlink_status(fs::path(ruta.string() + ".tmp"), ec);
    EXPECT_FALSE(fs::is_regular_file(temporal) || fs::is_symlink(temporal));
}

INSTANTIATE_TEST_SUITE_P(Casos, ArchivoAtomicoFalla,
                         ::testing::Values(CasoFalla{"DiscoLleno",
                                                     [](const fs::path& ruta) {
                                                         // The device that answers every write with "no space left on device".
                                                         fs::create_symlink("/dev/full", ruta.string() + ".tmp");
                                                         return std::shared_ptr<void>();
                                                     },
                                                     "EL DISCO ESTÁ LLENO"},
                                           CasoFalla{"LimiteDeTamano",
                                                     [](const fs::path&) {
                                                         return std::shared_ptr<void>(
                                                             std::make_shared<prueba::LimiteDeArchivo>(4096));
                                                     },
                                                     "EL ARCHIVO SUPERA EL TAMAÑO QUE ADMITE EL DISCO"},
                                           CasoFalla{"CarpetaInexistente",
                                                     [](const fs::path& ruta) {
                                                         fs::remove_all(ruta.parent_path());
                                                         return std::shared_ptr<void>();
                                                     },
                                                     "LA CARPETA NO EXISTE"},
                                           CasoFalla{"NombreTomadoPorUnaCarpeta",
                                                     [](const fs::path& ruta) {
                                                         fs::create_directory(ruta.string() + ".tmp");
                                                         return std::shared_ptr<void>();
                                                     },
                                                     "EN SU LUGAR HAY UNA CARPETA"}),
                         [](const ::testing::TestParamInfo<CasoFalla>& caso) {
                             return std::string(caso.param.nombre);
                         });

TEST(ArchivoAtomico, SinFallaNoHayCausa) {
    prueba::CarpetaTemporal carpeta;
    ArchivoAtomico archivo(carpeta.Ruta() / "A.TXT");
    archivo.Escribir("hola");
    EXPECT_TRUE(archivo.Confirmar());
    EXPECT_EQ(archivo.Causa(), "");
    EXPECT_EQ(prueba::LeerArchivo(carpeta.Ruta() / "A.TXT"), "hola");
}

}  // namespace
}  // namespace teso

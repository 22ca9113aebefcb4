// The program folder: its working folders.
#include "common/CarpetaPrograma.h"

#include "support/CarpetaTemporal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace teso {
namespace {

namespace fs = std::filesystem;

TEST(CarpetasDeTrabajo, AFailureDoesNotStopTheLaterFolders) {
    prueba::CarpetaTemporal raiz;
    const CarpetaPrograma programa(raiz.Ruta());
    // Files where two folders go: the second and the fifth of the six.
    prueba::EscribirArchivo(programa.Envios(), "x");
    prueba::EscribirArchivo(programa.Recibos(), "x");
    std::string error;
    EXPECT_FALSE(programa.CrearCarpetasTrabajo(error));
    for (const auto& carpeta :
         {programa.ReportesOk(), programa.ReportesErr(), programa.TablasTransfer(), programa.Trabajo()})
        EXPECT_TRUE(fs::is_directory(carpeta)) << carpeta;
    EXPECT_EQ(error, "No se pudo crear la carpeta '" + programa.Envios().string() +
                         "' (Existe un archivo con ese nombre).\r" + "No se pudo crear la carpeta '" +
                         programa.Recibos().string() + "' (Existe un archivo con ese nombre).");

    fs::remove(programa.Envios());
    fs::remove(programa.Recibos());
    EXPECT_TRUE(programa.CrearCarpetasTrabajo(error));
    EXPECT_EQ(error, "");
    EXPECT_TRUE(fs::is_directory(programa.Recibos()));
}

}  // namespace
}  // namespace teso

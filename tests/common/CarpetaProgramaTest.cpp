// The program folder: where it is (command line, build folder, installed per user) and its
// working folders.
#include "common/ArchivosSistema.h"
#include "common/CarpetaPrograma.h"
#include "common/UbicacionPrograma.h"

#include "support/CarpetaTemporal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace teso {
namespace {

namespace fs = std::filesystem;

// Of the six working folders, the second and the fifth are blocked by files, yet the other four
// are still made.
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
    // There is one sentence per failure, in folder order, joined by "\r" with no trailing
    // separator.
    EXPECT_EQ(error, "No se pudo crear la carpeta '" + programa.Envios().string() +
                         "' (Existe un archivo con ese nombre).\r" + "No se pudo crear la carpeta '" +
                         programa.Recibos().string() + "' (Existe un archivo con ese nombre).");

    // With the files gone the same call succeeds, and it resets `error` to empty.
    fs::remove(programa.Envios());
    fs::remove(programa.Recibos());
    EXPECT_TRUE(programa.CrearCarpetasTrabajo(error));
    EXPECT_EQ(error, "");
    EXPECT_TRUE(fs::is_directory(programa.Recibos()));
}

/// Writes every model table and the manual into `carpeta`, each holding `contenido`.
void TablasModelo(const fs::path& carpeta, const std::string& contenido) {
    fs::create_directories(carpeta);
    // Requeridos is the same list that Faltantes checks in the install test below.
    for (const auto& nombre : ArchivosSistema::Requeridos()) prueba::EscribirArchivo(carpeta / nombre, contenido);
}

// The first argument counts only when it is an absolute path. Otherwise the home folder plus
// ".local/share" is used, and a null or empty home gives an empty path. Compartida maps a bin
// folder to its sibling "share/teso".
TEST(DatosDelUsuario, XdgWhenAbsoluteOtherwiseTheHome) {
    EXPECT_EQ(UbicacionPrograma::DatosUsuario("/datos/ana", "/home/ana"), fs::path("/datos/ana"));
    EXPECT_EQ(UbicacionPrograma::DatosUsuario("relativa", "/home/ana"), fs::path("/home/ana/.local/share"));
    EXPECT_EQ(UbicacionPrograma::DatosUsuario(nullptr, "/home/ana"), fs::path("/home/ana/.local/share"));
    EXPECT_EQ(UbicacionPrograma::DatosUsuario(nullptr, nullptr), fs::path());
    EXPECT_EQ(UbicacionPrograma::DatosUsuario(nullptr, ""), fs::path());
    EXPECT_EQ(UbicacionPrograma::Compartida("/usr/bin"), fs::path("/usr/share/teso"));
}

// A fake prefix: "usr/bin" holds the executable, "usr/share/teso" the installed copy, and
// "home/.local/share" the user data, with the program's own folder under it.
class Ubicacion : public ::testing::Test {
protected:
    prueba::CarpetaTemporal raiz;
    fs::path bin = raiz.Sub("usr/bin");
    fs::path compartida = raiz.Ruta() / "usr" / "share" / "teso";
    fs::path datos = raiz.Ruta() / "home" / ".local" / "share";
    fs::path usuario = datos / "teso";

    // Ubicar expects success with an empty error, and returns the empty path when no folder is
    // found.
    fs::path Ubicar(const fs::path& opcion = {}) {
        std::string error;
        const auto programa = UbicacionPrograma::Ubicar({opcion, bin, datos}, error);
        EXPECT_TRUE(programa) << error;
        EXPECT_EQ(error, "");
        return programa ? programa->Raiz() : fs::path();
    }
};

// The folder given on the command line wins even though it was never created, and no user folder
// is made.
TEST_F(Ubicacion, TheCommandLineWins) {
    TablasModelo(bin, "build");
    TablasModelo(compartida, "shared");
    EXPECT_EQ(Ubicar(raiz.Ruta() / "otra"), raiz.Ruta() / "otra");
    EXPECT_FALSE(fs::exists(usuario));
}

// Tables beside the executable take precedence over the installed copy.
TEST_F(Ubicacion, AFolderWithTheModelTablesBesideTheExecutableIsTheProgramFolder) {
    TablasModelo(bin, "build");
    TablasModelo(compartida, "shared");
    EXPECT_EQ(Ubicar(), bin);
    EXPECT_FALSE(fs::exists(usuario));
}

// With no tables found anywhere, the executable's folder is still chosen.
TEST_F(Ubicacion, WithoutTablesAnywhereTheExecutablesFolderStays) {
    EXPECT_EQ(Ubicar(), bin);
    EXPECT_FALSE(fs::exists(usuario));
}

// With tables only in the installed copy, the user folder gets every required file copied in and
// all six working folders made.
TEST_F(Ubicacion, InstalledTheUsersFolderIsPreparedOnFirstStartAndKeptAfter) {
    TablasModelo(compartida, "shared");
    EXPECT_EQ(Ubicar(), usuario);
    const CarpetaPrograma programa(usuario);
    EXPECT_TRUE(ArchivosSistema::Faltantes(programa).empty());
    EXPECT_EQ(prueba::LeerArchivo(usuario / "AYUDA_D2003.HLP"), "shared");
    for (const auto& carpeta : {programa.ReportesOk(), programa.Envios(), programa.ReportesErr(),
                                programa.TablasTransfer(), programa.Recibos(), programa.Trabajo()})
        EXPECT_TRUE(fs::is_directory(carpeta)) << carpeta;

    // The user's files stay; a model table that differs from the installed one is replaced.
    prueba::EscribirArchivo(programa.Empleador(), "P60004;X;Y;Z;1;30500600043\r\n");
    prueba::EscribirArchivo(programa.ReportesOk() / "P60004_NV0001_0001_01.DJ", "dj");
    // The installed copy changes, so the next start must replace the user's copy of this table.
    prueba::EscribirArchivo(compartida / "MODELOAF.DBF", "new");
    EXPECT_EQ(Ubicar(), usuario);
    EXPECT_EQ(prueba::LeerArchivo(usuario / "MODELOAF.DBF"), "new");
    EXPECT_EQ(prueba::LeerArchivo(programa.Empleador()), "P60004;X;Y;Z;1;30500600043\r\n");
    EXPECT_EQ(prueba::LeerArchivo(programa.ReportesOk() / "P60004_NV0001_0001_01.DJ"), "dj");
}

// A file sitting where the user folder would go makes Ubicar fail, and the error names that path.
TEST_F(Ubicacion, AUsersFolderThatCannotBeMadeIsNamed) {
    TablasModelo(compartida, "shared");
    fs::create_directories(datos);
    prueba::EscribirArchivo(usuario, "un archivo");
    std::string error;
    EXPECT_FALSE(UbicacionPrograma::Ubicar({{}, bin, datos}, error));
    EXPECT_EQ(error, "No se pudo crear la carpeta del programa '" + usuario.string() +
                         "' (Existe un archivo con ese nombre).");
}

}  // namespace
}  // namespace teso

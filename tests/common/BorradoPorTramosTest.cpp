// A working file of the run is removed a part at a time, the window given its chance between
// parts; a file with another name keeps its data there, and nothing blocks or throws.
#include "common/BorradoPorTramos.h"
#include "support/CarpetaTemporal.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace teso {
namespace {

namespace fs = std::filesystem;

/// A file of `tamano` bytes that takes no room (a hole) but for its last byte.
void CrearGrande(const fs::path& ruta, std::uintmax_t tamano) {
    { std::ofstream(ruta) << ""; }
    fs::resize_file(ruta, tamano - 1);
    std::ofstream(ruta, std::ios::app) << "z";
}

TEST(BorradoPorTramos, UnArchivoGrandeSeVaPorPartesYElQueTieneOtroNombreConservaSusDatos) {
    prueba::CarpetaTemporal carpeta;
    const auto grande = carpeta.Ruta() / "APPTRANS.DBF";
    CrearGrande(grande, 200ULL << 20U);
    int latidos = 0;
    EXPECT_TRUE(BorrarPorTramos(grande, [&latidos] { ++latidos; }));
    EXPECT_FALSE(fs::exists(grande));
    EXPECT_GE(latidos, 12);  // 200 MB in parts of 16

    // Another name of the same file: only this name goes.
    const auto conOtro = carpeta.Ruta() / "A.DBF";
    const auto otro = carpeta.Ruta() / "B.DBF";
    CrearGrande(conOtro, 150ULL << 20U);
    fs::create_hard_link(conOtro, otro);
    EXPECT_TRUE(BorrarPorTramos(conOtro, [] {}));
    EXPECT_FALSE(fs::exists(conOtro));
    ASSERT_TRUE(fs::exists(otro));
    EXPECT_EQ(fs::file_size(otro), 150ULL << 20U);
    std::ifstream leido(otro, std::ios::binary);
    leido.seekg(-1, std::ios::end);
    EXPECT_EQ(leido.get(), 'z');

    // A small file, one that is not there, a pipe nobody reads (opening it must not wait), and
    // a folder with something in it, which stays.
    const auto chico = carpeta.Ruta() / "CHICO.TMP";
    std::ofstream(chico) << "x";
    EXPECT_TRUE(BorrarPorTramos(chico, {}));
    EXPECT_FALSE(fs::exists(chico));
    EXPECT_TRUE(BorrarPorTramos(carpeta.Ruta() / "NO.DBF", {}));
    const auto tubo = carpeta.Ruta() / "PUBLICAR.LST.tmp";
    ASSERT_EQ(::mkfifo(tubo.c_str(), 0600), 0);
    EXPECT_TRUE(BorrarPorTramos(tubo, {}));
    EXPECT_FALSE(fs::exists(fs::symlink_status(tubo)));
    const auto lleno = carpeta.Ruta() / "LLENO.DBF";
    fs::create_directories(lleno);
    std::ofstream(lleno / "x") << "x";
    EXPECT_FALSE(BorrarPorTramos(lleno, {}));
    EXPECT_TRUE(fs::exists(lleno / "x"));
}

}  // namespace
}  // namespace teso

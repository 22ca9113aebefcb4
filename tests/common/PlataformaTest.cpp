// The workstation's name and a file's last-modified time.
#include "common/FechaArchivo.h"
#include "common/NombreEquipo.h"

#include "support/CarpetaTemporal.h"

#include <gtest/gtest.h>

#include <sys/time.h>

#include <ctime>
#include <fstream>
#include <string>

namespace teso {
namespace {

// The expected name is read from the kernel's hostname file. When that file cannot be read, the
// test is skipped instead of failing.
TEST(NombreEquipo, IsTheHostNameCutToTwentyCharacters) {
    std::ifstream archivo("/proc/sys/kernel/hostname");
    std::string nombre;
    if (!std::getline(archivo, nombre)) GTEST_SKIP() << "no host name to compare with";
    // substr stops at the end of the text, so a name shorter than twenty characters is expected
    // back whole.
    EXPECT_EQ(NombreEquipo(), nombre.substr(0, 20));
    EXPECT_LE(NombreEquipo().size(), 20U);
}

TEST(FechaArchivo, GivesTheLocalModificationTime) {
    prueba::CarpetaTemporal carpeta;
    const auto ruta = carpeta.Ruta() / "P60004_3895_122002_OA.ZIP";
    prueba::EscribirArchivo(ruta, "x");
    std::tm partes{};
    // tm_year counts from 1900 and tm_mon from 0, so 5 is June, matching the later check against
    // Fecha{2003, 6, 15}.
    partes.tm_year = 2003 - 1900;
    partes.tm_mon = 5;
    partes.tm_mday = 15;
    partes.tm_hour = 14;
    partes.tm_min = 32;
    partes.tm_sec = 5;
    // With -1, mktime decides on daylight saving for the local zone, so the stored time reads back
    // as the same local clock time.
    partes.tm_isdst = -1;
    const std::time_t segundos = std::mktime(&partes);
    // utimes takes the access time first, then the modification time; both are set to the same
    // second with zero microseconds.
    const timeval tiempos[2] = {{segundos, 0}, {segundos, 0}};
    ASSERT_EQ(::utimes(ruta.c_str(), tiempos), 0);

    const auto fecha = FechaArchivo(ruta.string());
    ASSERT_TRUE(fecha.has_value());
    EXPECT_EQ(fecha->fecha, (Fecha{2003, 6, 15}));
    EXPECT_EQ(fecha->hora, 14);
    EXPECT_EQ(fecha->minuto, 32);
    EXPECT_EQ(fecha->segundo, 5);
}

// A file that cannot be found gives an empty optional, not a default date.
TEST(FechaArchivo, AMissingFileHasNoDate) {
    prueba::CarpetaTemporal carpeta;
    EXPECT_FALSE(FechaArchivo((carpeta.Ruta() / "NO_EXISTE.ZIP").string()).has_value());
}

}  // namespace
}  // namespace teso

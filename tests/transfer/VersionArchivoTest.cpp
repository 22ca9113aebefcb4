/*
 * Tests the version mark written into archives. CifrarVersion turns the version tag into a
 * substitution of printable characters and drops the blanks. LineaVersion puts that scrambled tag
 * between a start marker and an end marker, with a CR LF pair on each side. GrabarVersion stores
 * that line as the ZIP comment. ArchivoVersionOk reports whether a file's last 31 bytes carry the
 * scrambled tag. The tests build files byte by byte to mark where ArchivoVersionOk starts and
 * stops accepting them.
 */
#include "transfer/VersionArchivo.h"

#include "declaration/ArchivoZip.h"
#include "support/CarpetaTemporal.h"
#include "support/PruebasZip.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace teso {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaTemporal;
using prueba::LeerArchivo;

// Restarts the search one byte after each match, so overlapping matches count. For example, "aa"
// in "aaaa" counts 3.
std::size_t Ocurrencias(const std::string& texto, const std::string& buscado) {
    std::size_t cuantas = 0;
    for (auto pos = texto.find(buscado); pos != std::string::npos; pos = texto.find(buscado, pos + 1)) ++cuantas;
    return cuantas;
}

TEST(CifrarVersion, UnCaracterPorCadaNoBlancoDeLaEtiqueta) {
    const std::string cifrada = CifrarVersion(kEtiquetaVersion);
    // 12 is the number of non-blank characters in the tag, as the plain "TESODDJJV141" checked
    // below shows.
    EXPECT_EQ(cifrada.size(), 12U);
    EXPECT_EQ(cifrada.find('~'), std::string::npos) << "every character of the tag is inside";
    EXPECT_EQ(cifrada.find(' '), std::string::npos);
    // Blanks are skipped and letters taken in upper case.
    EXPECT_EQ(CifrarVersion("teso ddjj V 141"), cifrada);
    EXPECT_EQ(CifrarVersion("TESODDJJV141"), cifrada);
    // The last digit differs, and a single changed character changes the scrambled result.
    EXPECT_NE(CifrarVersion("TESO DDJJ v 142"), cifrada);
    // A tag made only of blanks gives an empty result.
    EXPECT_EQ(CifrarVersion("   "), "");
    // The scrambled tag does not show the tag's own characters in place.
    const std::string plano = "TESODDJJV141";
    // Compares position by position: no character of the scrambled tag equals the plain character
    // at the same place.
    for (std::size_t i = 0; i < plano.size(); ++i) EXPECT_NE(cifrada[i], plano[i]) << i;
}

// The 46 codes the alphabet stands for ("0" to "]") give 46 different printable
// characters, so the substitution can be read back; codes outside give "~".
TEST(CifrarVersion, AlfabetoDeCuarentaYSeisCaracteres) {
    std::set<char> salida;
    // Codes '0' through ']' are 48 through 93, which makes 46 codes. Each must give exactly one
    // character strictly between ' ' and '~'. The set then holds 46 entries only if no two codes
    // share an output.
    for (int codigo = '0'; codigo <= ']'; ++codigo) {
        const std::string cifrado = CifrarVersion(std::string(1, static_cast<char>(codigo)));
        ASSERT_EQ(cifrado.size(), 1U);
        EXPECT_GT(cifrado[0], ' ');
        EXPECT_LT(cifrado[0], '~');
        salida.insert(cifrado[0]);
    }
    EXPECT_EQ(salida.size(), 46U);
    // '/', '^' and '!' lie outside 48 to 93, as does byte 0xE1, so each becomes '~'.
    EXPECT_EQ(CifrarVersion("/^!"), "~~~");
    EXPECT_EQ(CifrarVersion("\xE1"), "~");
}

TEST(LineaVersion, MarcasYEtiquetaCifradaEntreDosFinesDeLinea) {
    const std::string linea = LineaVersion();
    // 33 bytes: two CR LF pairs (4), the 12 scrambled characters and 17 bytes of markers. Without
    // its leading CR LF, the line is the 31 bytes ArchivoVersionOk reads.
    EXPECT_EQ(linea.size(), 33U);
    EXPECT_EQ(linea, "\r\n" + std::string(kMarcaInicioVersion) + CifrarVersion(kEtiquetaVersion) +
                         std::string(kMarcaFinVersion) + "\r\n");
    EXPECT_EQ(linea.find(std::string(kEtiquetaVersion)), std::string::npos);
}

struct CasoVersion {
    const char* caso;
    std::string bytes;  // the whole file; "<sin archivo>" for none
    bool esperado;
};

void PrintTo(const CasoVersion& caso, std::ostream* os) { *os << caso.caso; }

class ArchivoVersionOkTabla : public ::testing::TestWithParam<CasoVersion> {};

TEST_P(ArchivoVersionOkTabla, LeeLaLineaDe31BytesFinales) {
    CarpetaTemporal carpeta;
    const fs::path ruta = carpeta.Ruta() / "A.ZIP";
    // "<sin archivo>" leaves the file missing, so a path that does not exist is checked too.
    if (GetParam().bytes != "<sin archivo>") prueba::EscribirArchivo(ruta, GetParam().bytes);
    EXPECT_EQ(ArchivoVersionOk(ruta), GetParam().esperado);
}

// 500 test bytes placed before the mark, so the mark has to be found at the end of a longer file.
const std::string kRelleno = prueba::BytesDePrueba(500, 9);
const std::string kCifrada = CifrarVersion(kEtiquetaVersion);

INSTANTIATE_TEST_SUITE_P(
    Casos, ArchivoVersionOkTabla,
    ::testing::Values(CasoVersion{"con la linea de version", kRelleno + LineaVersion(), true},
                      CasoVersion{"solo la linea de 31 bytes", LineaVersion().substr(2), true},
                      CasoVersion{"otras marcas, misma etiqueta",
                                  kRelleno + "\r\n" + "############" + kCifrada + "#####\r\n", true},
                      // The line read then starts with the LF and still holds the scrambled tag.
                      CasoVersion{"un byte despues", kRelleno + LineaVersion() + "X", true},
                      CasoVersion{"veinte bytes despues", kRelleno + LineaVersion() + std::string(20, 'X'), false},
                      CasoVersion{"sin CR LF final", kRelleno + LineaVersion().substr(0, 31), false},
                      CasoVersion{"etiqueta sin cifrar",
                                  kRelleno + "\r\n" + std::string(kMarcaInicioVersion) + "TESODDJJV141" +
                                      std::string(kMarcaFinVersion) + "\r\n",
                                  false},
                      CasoVersion{"etiqueta de otra version",
                                  kRelleno + "\r\n" + std::string(kMarcaInicioVersion) +
                                      CifrarVersion("TESO DDJJ v 140") + std::string(kMarcaFinVersion) + "\r\n",
                                  false},
                      CasoVersion{"etiqueta lejos del final", kRelleno + kCifrada + kRelleno.substr(0, 40), false},
                      CasoVersion{"sin version", kRelleno, false},
                      CasoVersion{"mas corto que 31 bytes", LineaVersion().substr(3), false},
                      CasoVersion{"vacio", "", false}, CasoVersion{"inexistente", "<sin archivo>", false}));

// Starts from a real ZIP with one entry and a password, which has no mark yet. Writing the mark
// twice must leave the file ending in the line and holding the scrambled tag once, so the second
// write replaced the comment instead of adding to it. 7-Zip must still test and list the archive
// with its password.
TEST(GrabarVersion, ComentarioDelZipQueSeReemplazaYNoSeRepite) {
    CarpetaTemporal carpeta;
    prueba::EscribirArchivo(carpeta.Ruta() / "DEMFINAL.DBF", prueba::BytesDePrueba(3000, 10));
    const fs::path zip = carpeta.Ruta() / "A.ZIP";
    ArchivoZip archivo(zip);
    ASSERT_TRUE(archivo.Crear({carpeta.Ruta() / "DEMFINAL.DBF"}, "CLAVE1"));
    EXPECT_FALSE(ArchivoVersionOk(zip));

    std::string error;
    ASSERT_TRUE(GrabarVersion(zip, error)) << error;
    ASSERT_TRUE(GrabarVersion(zip, error)) << error;

    const std::string bytes = LeerArchivo(zip);
    EXPECT_TRUE(bytes.ends_with(LineaVersion().substr(2)));
    EXPECT_EQ(Ocurrencias(bytes, kCifrada), 1U);
    EXPECT_TRUE(ArchivoVersionOk(zip));
    EXPECT_TRUE(prueba::SieteZipPrueba(zip, "CLAVE1"));
    EXPECT_EQ(prueba::SieteZipNombres(zip, "CLAVE1"), std::vector<std::string>{"DEMFINAL.DBF"});
}

// A file that is not a ZIP makes GrabarVersion return false with an error text, and the file's
// bytes are left unchanged.
TEST(GrabarVersion, ArchivoQueNoEsZipQuedaComoEstaba) {
    CarpetaTemporal carpeta;
    const fs::path ruta = carpeta.Ruta() / "A.ZIP";
    prueba::EscribirArchivo(ruta, kRelleno);
    std::string error;
    EXPECT_FALSE(GrabarVersion(ruta, error));
    EXPECT_NE(error, "");
    EXPECT_EQ(LeerArchivo(ruta), kRelleno);
}

}  // namespace
}  // namespace teso

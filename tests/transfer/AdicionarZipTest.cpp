/*
 * Tests AdicionarZip, which puts the declaration report and its two companions (the report name
 * with "1" and "2") into the encrypted sending archive in ENVIOS. When the contents check passes,
 * it also appends a version trailer. Each test builds a program folder through the fixture, packs
 * the run tables with ArchivoDeLaCorrida, calls Adicionar and checks three things: the dialogs
 * recorded by DialogosGuionados, the archive as seen by 7-Zip and Info-ZIP, and the files left in
 * ENVIOS and REPORTES_OK. The failure cases (damaged inputs, missing files, wrong contents,
 * unreadable archives, failed writes) each expect the archive to stay byte for byte as it was. The
 * last suite checks how NombreArchivoZip turns a report name into an archive name.
 */
#include "transfer/AdicionarZip.h"

#include "common/LineaCodificada.h"
#include "common/Texto.h"
#include "declaration/ArchivoZip.h"
#include "declaration/ClaveArchivo.h"
#include "preview/ReportePrueba.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"
#include "support/PruebasZip.h"
#include "transfer/VersionArchivo.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace teso {
namespace {

namespace fs = std::filesystem;
using prueba::LeerArchivo;
using prueba::LlamadaDialogo;

// kZip is exactly the name NombreArchivoZip gives for kReporte, as the first case of the last
// suite requires.
constexpr const char* kReporte = "P60004_NV3895_1202_OA.DJ";
constexpr const char* kZip = "P60004_3895_122002_OA.ZIP";
// This order is the packing order and the order the entry listings are expected to keep.
const std::vector<std::string> kTablas{"DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF", "SALFINAL.DBF"};

std::size_t Ocurrencias(const std::string& texto, const std::string& buscado) {
    std::size_t cuantas = 0;
    // The search resumes one past each match, so overlapping matches count: "aa" occurs 2 times in
    // "aaa".
    for (auto pos = texto.find(buscado); pos != std::string::npos; pos = texto.find(buscado, pos + 1)) ++cuantas;
    return cuantas;
}

/// A program folder with the run's final tables packed into the sending archive (as the
/// run leaves it) and the declaration report in REPORTES_OK.
class AdicionarZipPrueba : public ::testing::Test {
public:
    // Only the report is written here; the archive comes from ArchivoDeLaCorrida, so a test that
    // skips it finds ENVIOS empty.
    AdicionarZipPrueba() {
        envios = carpeta.Sub("ENVIOS");
        reportes = carpeta.Sub("REPORTES_OK");
        prueba::ReportePrueba().Grabar(reportes / kReporte);
    }

    /// Packs the four final tables (or the names given) into the archive in ENVIOS.
    void ArchivoDeLaCorrida(const std::vector<std::string>& tablas = kTablas) {
        std::vector<fs::path> archivos;
        // The seed is pre-incremented, so the tables get 3000 bytes each from seeds 21, 22, 23 and
        // 24.
        unsigned semilla = 20;
        for (const auto& tabla : tablas) {
            archivos.push_back(envios / tabla);
            prueba::EscribirArchivo(archivos.back(), prueba::BytesDePrueba(3000, ++semilla));
        }
        ArchivoZip zip(envios / kZip);
        ASSERT_TRUE(zip.Crear(archivos, Clave())) << zip.Error();
    }

    [[nodiscard]] fs::path RutaZip() const { return envios / kZip; }
    // The password comes from the run code "3895" that appears in both file names.
    static std::string Clave() { return ClaveArchivo("3895"); }

    // A new AdicionarZip is built on every call but shares dialogos, so the recorded calls pile up
    // across calls until a test clears them.
    bool Adicionar() { return AdicionarZip(carpeta.Ruta(), dialogos).Adicionar(kReporte); }

    prueba::CarpetaTemporal carpeta;
    fs::path envios;
    fs::path reportes;
    prueba::DialogosGuionados dialogos;
};

const std::string kAtencion = T("Se incorporará esta información al Archivo :") + "\r'" + kZip + "'";

// Expected entry order: the four tables, then the report, then its "1" and "2" companions.
std::vector<std::string> LosSiete() {
    auto nombres = kTablas;
    for (const char* sufijo : {"", "1", "2"}) nombres.push_back(std::string(kReporte) + sufijo);
    return nombres;
}

TEST_F(AdicionarZipPrueba, ElArchivoQuedaConSieteEntradasYLaVersion) {
    ArchivoDeLaCorrida();
    ASSERT_TRUE(Adicionar());

    // Exactly two dialogs on success: the notice before the change, then "HECHO".
    ASSERT_EQ(dialogos.llamadas.size(), 2U);
    EXPECT_EQ(dialogos.llamadas[0].texto, kAtencion);
    EXPECT_EQ(dialogos.llamadas[0].titulo, " ATENCION");
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Ninguno);
    EXPECT_EQ(dialogos.llamadas[1].texto, "HECHO");
    EXPECT_EQ(dialogos.llamadas[1].titulo, "");
    EXPECT_EQ(dialogos.llamadas[1].icono, Icono::Ninguno);

    // 7-Zip reads the seven entries, in the traditional ZIP encryption under the password of
    // the run code; Info-ZIP unzip tests the whole archive too.
    const auto entradas = prueba::SieteZipEntradas(RutaZip(), Clave());
    ASSERT_EQ(entradas.size(), 7U);
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        // Names are compared position by position, so the archive's entry order is part of what is
        // checked.
        EXPECT_EQ(entradas[i].nombre, LosSiete()[i]);
        EXPECT_TRUE(entradas[i].cifrada);
        EXPECT_NE(entradas[i].metodo.find("ZipCrypto"), std::string::npos) << entradas[i].metodo;
    }
    EXPECT_TRUE(prueba::SieteZipPrueba(RutaZip(), Clave()));
    EXPECT_EQ(
        prueba::Ejecutar("unzip -t -P " + prueba::Citar(Clave()) + " " + prueba::Citar(RutaZip().string())).codigo, 0);
    // The packed report must equal the file in REPORTES_OK byte for byte.
    EXPECT_EQ(prueba::SieteZipExtraer(RutaZip(), Clave(), kReporte), LeerArchivo(reportes / kReporte));

    // The companions were created holding the encoded "0" and travel in the archive.
    for (const char* sufijo : {"1", "2"}) {
        const std::string companion = std::string(kReporte) + sufijo;
        EXPECT_EQ(LeerArchivo(reportes / companion), CodificarLinea("0") + "\r\n");
        EXPECT_EQ(prueba::SieteZipExtraer(RutaZip(), Clave(), companion), CodificarLinea("0") + "\r\n");
    }

    // The trailer is the last 31 bytes: its line and CR LF.
    const std::string bytes = LeerArchivo(RutaZip());
    // This guard keeps substr below from being called with a start past the end of a short file.
    ASSERT_GE(bytes.size(), 31U);
    // The first two characters of LineaVersion() are not expected in the archive's trailer.
    EXPECT_EQ(bytes.substr(bytes.size() - 31), LineaVersion().substr(2));
    EXPECT_TRUE(ArchivoVersionOk(RutaZip()));
    // Only the four tables and the archive remain in ENVIOS, listed in name order: neither
    // companions nor temporary files are left there.
    EXPECT_EQ(prueba::NombresEn(envios),
              (std::vector<std::string>{"AFIFINAL.DBF", "DEMFINAL.DBF", kZip, "REVFINAL.DBF", "SALFINAL.DBF"}));
}

TEST_F(AdicionarZipPrueba, DosVecesDejaSieteEntradasYUnaSolaVersion) {
    ArchivoDeLaCorrida();
    ASSERT_TRUE(Adicionar());
    // A companion that changed in between replaces its earlier copy.
    prueba::EscribirArchivo(reportes / (std::string(kReporte) + "1"), CodificarLinea("12,5") + "\r\n");
    ASSERT_TRUE(Adicionar());

    EXPECT_EQ(prueba::SieteZipNombres(RutaZip(), Clave()), LosSiete());
    EXPECT_TRUE(prueba::SieteZipPrueba(RutaZip(), Clave()));
    EXPECT_EQ(prueba::SieteZipExtraer(RutaZip(), Clave(), std::string(kReporte) + "1"),
              CodificarLinea("12,5") + "\r\n");
    const std::string bytes = LeerArchivo(RutaZip());
    // The encrypted label is counted in the raw bytes; a count of 1 means the second run replaced
    // the trailer instead of adding another.
    EXPECT_EQ(Ocurrencias(bytes, CifrarVersion(kEtiquetaVersion)), 1U);
    EXPECT_EQ(bytes.substr(bytes.size() - 31), LineaVersion().substr(2));
    EXPECT_EQ(dialogos.Mensajes(), (std::vector<std::string>{kAtencion, "HECHO", kAtencion, "HECHO"}));
}

// Each parameter supplies a damaged report's bytes and the detail line its message must carry.
class AdicionarZipDanado : public AdicionarZipPrueba, public ::testing::WithParamInterface<prueba::ReporteDanado> {};

// A damaged or cut report never reaches the archive: the archive stays byte for byte as it
// was and the message names the report and its damage.
TEST_P(AdicionarZipDanado, ElReporteSeRechazaYElArchivoNoCambia) {
    ArchivoDeLaCorrida();
    const std::string antes = LeerArchivo(RutaZip());
    // The report is damaged after packing, so `antes` is the archive as it was before the call.
    prueba::EscribirArchivo(reportes / kReporte, GetParam().bytes);
    EXPECT_FALSE(Adicionar());
    // Only the error dialog is shown, without the ATENCION notice, so the report is checked before
    // the user is asked anything.
    EXPECT_EQ(dialogos.Mensajes(),
              std::vector<std::string>{T("EL ARCHIVO ") + kReporte + T(" ESTÁ DAÑADO O INCOMPLETO:\r") +
                                       GetParam().detalle + T("\r\rEL ARCHIVO ZIP NO SE MODIFICÓ")});
    EXPECT_EQ(LeerArchivo(RutaZip()), antes);
}

// The case name becomes the test name, so each nombre must be a valid gtest name.
INSTANTIATE_TEST_SUITE_P(Casos, AdicionarZipDanado, ::testing::ValuesIn(prueba::ReportesDanados()),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

TEST_F(AdicionarZipPrueba, CompaneroDanadoSeRechazaYElArchivoNoCambia) {
    ArchivoDeLaCorrida();
    const std::string antes = LeerArchivo(RutaZip());
    const struct {
        const char* sufijo;
        std::string bytes;
        std::string detalle;
    } casos[] = {
        {"1", CodificarLinea("no es un importe") + "\r\n", "NO CONTIENE EL IMPORTE DEL AJUSTE POR REDONDEO"},
        {"1", CodificarLinea("0"), T("EL ARCHIVO ESTÁ CORTADO EN MEDIO DE LA LÍNEA 1")},
        {"2", "", T("EL ARCHIVO ESTÁ VACÍO")},
        {"2", CodificarLinea("0") + "\r\n" + CodificarLinea("0") + "\r\n",
         T("TIENE MÁS DE UNA LÍNEA Y DEBE TENER UNA SOLA")},
        {"2", "0\r\n", T("LA LÍNEA 1 (BYTE 1) NO SE PUEDE DECODIFICAR")},
    };
    for (const auto& caso : casos) {
        // Both companions are removed first, so each case leaves one bad companion and the other
        // absent; an absent one is created holding "0" rather than treated as an error.
        fs::remove(reportes / (std::string(kReporte) + "1"));
        fs::remove(reportes / (std::string(kReporte) + "2"));
        prueba::EscribirArchivo(reportes / (std::string(kReporte) + caso.sufijo), caso.bytes);
        // Cleared so that Mensajes holds only the current case's dialog.
        dialogos.llamadas.clear();
        EXPECT_FALSE(Adicionar()) << caso.detalle;
        // The message names the companion by its full file name, the report name plus the suffix.
        EXPECT_EQ(dialogos.Mensajes(), std::vector<std::string>{T("EL ARCHIVO ") + kReporte + caso.sufijo +
                                                                T(" ESTÁ DAÑADO O INCOMPLETO:\r") + caso.detalle +
                                                                T("\r\rEL ARCHIVO ZIP NO SE MODIFICÓ")});
        // Every case compares against the same `antes`, so no case may leave a change behind for
        // the next.
        EXPECT_EQ(LeerArchivo(RutaZip()), antes);
    }
}

TEST_F(AdicionarZipPrueba, ClaveEquivocadaNoAbreElArchivo) {
    ArchivoDeLaCorrida();
    ASSERT_TRUE(Adicionar());
    EXPECT_TRUE(prueba::SieteZipPrueba(RutaZip(), Clave()));
    // Neither a neighbouring run code nor the bare code opens the archive.
    for (const auto& otra : {ClaveArchivo("3896"), ClaveArchivo("5895"), std::string("3895")})
        EXPECT_FALSE(prueba::SieteZipPrueba(RutaZip(), otra)) << otra;
}

TEST_F(AdicionarZipPrueba, SinArchivoEnEnviosNoHaceNada) {
    ASSERT_FALSE(Adicionar());
    ASSERT_EQ(dialogos.llamadas.size(), 1U);
    EXPECT_EQ(dialogos.llamadas[0].texto, std::string("NO SE HA ENCONTRADO ") + kZip);
    EXPECT_EQ(dialogos.llamadas[0].titulo, " ERROR");
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Critico);
    // Nothing is created when the archive is missing: ENVIOS stays empty and REPORTES_OK holds
    // only the report, with no companions.
    EXPECT_TRUE(prueba::NombresEn(envios).empty());
    EXPECT_EQ(prueba::NombresEn(reportes), std::vector<std::string>{kReporte});
}

TEST_F(AdicionarZipPrueba, ElArchivoSeEncuentraSinMirarMayusculas) {
    ArchivoDeLaCorrida();
    // Only the case of the name changes, and the archive must still be found and filled under its
    // lowercase name.
    fs::rename(RutaZip(), envios / "p60004_3895_122002_oa.zip");
    ASSERT_TRUE(Adicionar());
    EXPECT_EQ(prueba::SieteZipNombres(envios / "p60004_3895_122002_oa.zip", Clave()), LosSiete());
}

// The contents check after adding: its message, and no trailer, so the archive cannot
// be sent.
struct CasoContenido {
    const char* caso;
    std::vector<std::string> tablas;
    std::string mensaje;
};

// Lets gtest print a parameter by its case name instead of its raw bytes.
void PrintTo(const CasoContenido& caso, std::ostream* os) { *os << caso.caso; }

class AdicionarZipContenido : public AdicionarZipPrueba, public ::testing::WithParamInterface<CasoContenido> {};

TEST_P(AdicionarZipContenido, NoMarcaLaVersion) {
    ArchivoDeLaCorrida(GetParam().tablas);
    EXPECT_FALSE(Adicionar());
    EXPECT_EQ(dialogos.Mensajes(), (std::vector<std::string>{kAtencion, GetParam().mensaje}));
    EXPECT_EQ(dialogos.llamadas.back().titulo, " ERROR");
    EXPECT_EQ(dialogos.llamadas.back().icono, Icono::Critico);
    // The archive still opens with the password, but without a trailer ArchivoVersionOk rejects
    // it.
    EXPECT_FALSE(ArchivoVersionOk(RutaZip()));
    EXPECT_TRUE(prueba::SieteZipPrueba(RutaZip(), Clave()));
}

// Entry counts: five tables plus three report files make 8 and three tables make 6, both wrong.
// The third case has the right 7 entries, but OTRA.DBF stands where REVFINAL.DBF should be, so the
// missing name is reported.
INSTANTIATE_TEST_SUITE_P(Casos, AdicionarZipContenido,
                         ::testing::Values(CasoContenido{"ocho entradas",
                                                         {"DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF",
                                                          "SALFINAL.DBF", "EXTRA.DBF"},
                                                         "LA CANTIDAD DE ARCHIVOS DEL ZIP NO ES LA CORRECTA"},
                                           CasoContenido{"seis entradas",
                                                         {"DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF"},
                                                         "LA CANTIDAD DE ARCHIVOS DEL ZIP NO ES LA CORRECTA"},
                                           CasoContenido{"falta una tabla",
                                                         {"DEMFINAL.DBF", "AFIFINAL.DBF", "OTRA.DBF", "SALFINAL.DBF"},
                                                         "NO SE ENCONTRARON EN EL ARCHIVO ZIP :\r\rREVFINAL.DBF\r"}));

TEST_F(AdicionarZipPrueba, ArchivoQueNoEsZipOTruncado) {
    ArchivoDeLaCorrida();
    const std::string bueno = LeerArchivo(RutaZip());
    // The two bad archives are plain text and the first half of a valid archive; each must be left
    // exactly as written.
    for (const std::string& bytes : {std::string("esto no es un zip"), bueno.substr(0, bueno.size() / 2)}) {
        prueba::EscribirArchivo(RutaZip(), bytes);
        dialogos.llamadas.clear();
        EXPECT_FALSE(Adicionar());
        ASSERT_EQ(dialogos.llamadas.size(), 1U);
        // Only the start of the message is fixed; the rest is the archive error's text.
        EXPECT_TRUE(dialogos.llamadas[0].texto.starts_with(
            std::string("NO SE PUDO INCORPORAR LA INFORMACION AL ARCHIVO :\r'") + kZip + "'\r\r"))
            << texto::AUtf8(dialogos.llamadas[0].texto);
        EXPECT_EQ(dialogos.llamadas[0].titulo, " ERROR");
        EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Critico);
        EXPECT_EQ(LeerArchivo(RutaZip()), bytes);
    }
}

TEST_F(AdicionarZipPrueba, SinReporteNoHaceNada) {
    ArchivoDeLaCorrida();
    fs::remove(reportes / kReporte);
    const std::string antes = LeerArchivo(RutaZip());
    EXPECT_FALSE(Adicionar());
    EXPECT_EQ(dialogos.Mensajes(), std::vector<std::string>{std::string("NO SE HA ENCONTRADO ") + kReporte});
    EXPECT_EQ(LeerArchivo(RutaZip()), antes);
    // With no report, no companions are created either, so REPORTES_OK stays empty.
    EXPECT_TRUE(prueba::NombresEn(reportes).empty());
}

// A write that fails leaves the archive byte for byte as it was, with no temporary file
// beside it, and says so.
struct CasoFallaEscritura {
    const char* nombre;
    std::function<bool(AdicionarZipPrueba&)> ejecutar;
    std::string mensaje;  // how the message begins
};

void PrintTo(const CasoFallaEscritura& caso, std::ostream* os) { *os << caso.nombre; }

const std::string kNoIncorporada =
    std::string("NO SE PUDO INCORPORAR LA INFORMACION AL ARCHIVO :\r'") + kZip + "'\r\rNO SE PUDO GRABAR";

class AdicionarZipFallaEscritura : public AdicionarZipPrueba,
                                   public ::testing::WithParamInterface<CasoFallaEscritura> {};

// After a failed write, the archive must still be the untouched original: only the four tables, no
// trailer, a single error dialog, and no leftover temporary file in either folder.
TEST_P(AdicionarZipFallaEscritura, ElOriginalQuedaIntacto) {
    ArchivoDeLaCorrida();
    const std::string antes = LeerArchivo(RutaZip());
    EXPECT_FALSE(GetParam().ejecutar(*this));
    EXPECT_EQ(LeerArchivo(RutaZip()), antes);
    EXPECT_TRUE(prueba::SieteZipPrueba(RutaZip(), Clave()));
    EXPECT_EQ(prueba::SieteZipNombres(RutaZip(), Clave()), kTablas);
    EXPECT_FALSE(ArchivoVersionOk(RutaZip()));
    ASSERT_EQ(dialogos.llamadas.size(), 1U);
    EXPECT_TRUE(dialogos.llamadas.back().texto.starts_with(GetParam().mensaje))
        << texto::AUtf8(dialogos.llamadas.back().texto);
    EXPECT_EQ(dialogos.llamadas.back().titulo, " ERROR");
    EXPECT_EQ(dialogos.llamadas.back().icono, Icono::Critico);
    EXPECT_EQ(prueba::NombresEn(envios),
              (std::vector<std::string>{"AFIFINAL.DBF", "DEMFINAL.DBF", kZip, "REVFINAL.DBF", "SALFINAL.DBF"}));
    for (const auto& nombre : prueba::NombresEn(reportes)) EXPECT_EQ(nombre.find(".tmp"), std::string::npos) << nombre;
}

INSTANTIATE_TEST_SUITE_P(
    Fallas, AdicionarZipFallaEscritura,
    ::testing::Values(CasoFallaEscritura{"CarpetaEnviosDeSoloLectura",
                                         [](AdicionarZipPrueba& p) {
                                             // Read and execute keep the archive readable and the
                                             // folder listable, while new files cannot be created
                                             // in it.
                                             fs::permissions(p.envios, fs::perms::owner_read | fs::perms::owner_exec);
                                             bool ok = false;
                                             // geteuid() of 0 means root, which the folder
                                             // permissions do not stop.
                                             if (geteuid() == 0) {
                                                 // Root writes into read-only folders anyway: a file-size
                                                 // limit makes the folder refuse the new archive instead.
                                                 prueba::LimiteDeArchivo limite(fs::file_size(p.RutaZip()) + 64);
                                                 ok = p.Adicionar();
                                             } else {
                                                 ok = p.Adicionar();
                                             }
                                             // Owner permissions are restored before returning so
                                             // the temporary folder can be removed.
                                             fs::permissions(p.envios, fs::perms::owner_all);
                                             return ok;
                                         },
                                         kNoIncorporada},
                      CasoFallaEscritura{"DiscoLleno",
                                         [](AdicionarZipPrueba& p) {
                                             // Large enough for the companions, not for the new archive.
                                             prueba::LimiteDeArchivo limite(fs::file_size(p.RutaZip()) + 64);
                                             return p.Adicionar();
                                         },
                                         kNoIncorporada},
                      CasoFallaEscritura{"CompanionIlegible",
                                         [](AdicionarZipPrueba& p) {
                                             // A directory with companion 2's name cannot be
                                             // written as a file, and the message names that
                                             // companion.
                                             fs::create_directories(p.reportes / (std::string(kReporte) + "2"));
                                             return p.Adicionar();
                                         },
                                         std::string("NO SE PUDO GRABAR ") + kReporte + "2"}),
    [](const ::testing::TestParamInfo<CasoFallaEscritura>& caso) { return std::string(caso.param.nombre); });

struct CasoNombre {
    const char* reporte;
    const char* zip;
};

class NombreArchivoZipTabla : public ::testing::TestWithParam<CasoNombre> {};

TEST_P(NombreArchivoZipTabla, PorPosicion) {
    EXPECT_EQ(AdicionarZip::NombreArchivoZip(GetParam().reporte), GetParam().zip);
}

// Even names too short for the usual pattern still yield an archive name ending in "20.ZIP":
// "CORTO.DJ" gives "CORTO.D20.ZIP" and an empty name gives "20.ZIP".
INSTANTIATE_TEST_SUITE_P(Casos, NombreArchivoZipTabla,
                         ::testing::Values(CasoNombre{"P60004_NV3895_1202_OA.DJ", "P60004_3895_122002_OA.ZIP"},
                                           CasoNombre{"M01234_NV0042_0199_OA.DJ", "M01234_0042_012099_OA.ZIP"},
                                           CasoNombre{"CORTO.DJ", "CORTO.D20.ZIP"}, CasoNombre{"", "20.ZIP"}));

}  // namespace
}  // namespace teso

/*
 * Checks ArchivoZip, which packs files into a password-protected ZIP archive through libzip, and
 * the settings that choose its encryption. Each test writes input files in the fixture's temporary
 * folder and calls Crear, Agregar, PonerComentario or Probar on one ArchivoZip. It then reads the
 * archive back through the prueba helpers and through command-line tools such as unzip, 7z, bsdtar
 * and Python's zipfile. The failure tests start from a good archive, make a write fail at a chosen
 * step, and compare the archive's bytes and its folder's listing with what was there before. One
 * test drives EntradasTradicionales and libzip directly so it can change an input file between
 * adding it and closing the archive.
 */
#include "declaration/ArchivoZip.h"

#include "common/Texto.h"
#include "declaration/ConfiguracionZip.h"
#include "declaration/EntradaTradicional.h"
#include "support/CarpetaTemporal.h"
#include "support/PruebasZip.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace teso {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaTemporal;
using prueba::LeerArchivo;

// Password for every archive here; the wrong-password checks use another word or change only its
// last character.
constexpr const char* kClave = "K3R8W1B5";

class ArchivoZipPrueba : public ::testing::Test {
protected:
    /// A file in the temporary folder (sub-folders created on demand).
    fs::path Archivo(const std::string& nombre, const std::string& bytes) {
        const fs::path ruta = carpeta.Ruta() / nombre;
        fs::create_directories(ruta.parent_path());
        prueba::EscribirArchivo(ruta, bytes);
        return ruta;
    }

    // Root of every input file and archive a test makes; each test gets a fresh fixture and so a
    // fresh instance.
    CarpetaTemporal carpeta;
};

TEST_F(ArchivoZipPrueba, CreaEntradasCifradasConSuNombreDesnudo) {
    // The table sits in ENVIOS, the archive's own folder, so the listing at the end expects it
    // beside the ZIP and would flag any other file as left over.
    const auto tabla = Archivo("ENVIOS/DEMFINAL.DBF", prueba::BytesDePrueba(5000, 1));
    const auto reporte = Archivo("REPORTES_OK/P60004_NV3895_1202_OA.DJ", "101102103\r\n");
    // An empty file still becomes an entry, and its folder name, space included, is dropped like
    // the others.
    const auto vacio = Archivo("otra carpeta/VACIO.TXT", "");
    const fs::path zip = carpeta.Ruta() / "ENVIOS" / "P60004_3895_122002_OA.ZIP";

    ArchivoZip archivo(zip);
    // Entries are named by file name only and keep the order of the list given.
    ASSERT_TRUE(archivo.Crear({tabla, reporte, vacio}, kClave)) << archivo.Error();
    EXPECT_EQ(archivo.Error(), "");

    // With the default encryption every entry must be encrypted and its reported method must
    // mention ZipCrypto.
    const auto entradas = prueba::SieteZipEntradas(zip, kClave);
    ASSERT_EQ(entradas.size(), 3U);
    const std::vector<std::string> nombres{"DEMFINAL.DBF", "P60004_NV3895_1202_OA.DJ", "VACIO.TXT"};
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        EXPECT_EQ(entradas[i].nombre, nombres[i]);
        EXPECT_TRUE(entradas[i].cifrada) << entradas[i].nombre;
        EXPECT_NE(entradas[i].metodo.find("ZipCrypto"), std::string::npos) << entradas[i].metodo;
    }
    // Entradas reads the names back from the written archive, in the same order.
    EXPECT_EQ(archivo.Entradas(), nombres);
    EXPECT_TRUE(prueba::SieteZipPrueba(zip, kClave));
    EXPECT_EQ(prueba::SieteZipExtraer(zip, kClave, "DEMFINAL.DBF"), LeerArchivo(tabla));
    EXPECT_EQ(prueba::SieteZipExtraer(zip, kClave, "P60004_NV3895_1202_OA.DJ"), "101102103\r\n");
    // No temporary file is left beside the archive.
    EXPECT_EQ(prueba::NombresEn(zip.parent_path()),
              (std::vector<std::string>{"DEMFINAL.DBF", "P60004_3895_122002_OA.ZIP"}));
}

// The receiving side is not ours to choose: the default archive opens in every common tool.
TEST_F(ArchivoZipPrueba, ElArchivoPorOmisionLoAbreCadaHerramienta) {
    const auto tabla = Archivo("DEMFINAL.DBF", prueba::BytesDePrueba(5000, 3));
    const auto reporte = Archivo("P60004_NV3895_1202_OA.DJ", std::string(3000, 'x') + "\r\n");
    const fs::path zip = carpeta.Ruta() / "P60004_3895_122002_OA.ZIP";
    ArchivoZip archivo(zip);
    ASSERT_TRUE(archivo.Crear({tabla, reporte}, kClave)) << archivo.Error();
    // A comment is set as well, so every tool also meets an archive whose end record carries one.
    ASSERT_TRUE(archivo.PonerComentario("TESO DDJJ v 141")) << archivo.Error();
    const std::string z = prueba::Citar(zip.string());
    const std::string c = prueba::Citar(kClave);
    // Each tool gets one command with the right password, which must exit 0, and one with the word
    // equivocada, which must not.
    const struct {
        const char* herramienta;
        std::string conClave;
        std::string sinClave;
    } herramientas[] = {
        {"unzip", "unzip -t -P " + c + " " + z, "unzip -t -P equivocada " + z},
        {"python3 zipfile",
         "python3 -c 'import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); z.setpassword(sys.argv[2].encode()); "
         "sys.exit(0 if z.testzip() is None else 1)' " +
             z + " " + c,
         "python3 -c 'import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); z.setpassword(b\"equivocada\"); "
         "sys.exit(0 if z.testzip() is None else 1)' " +
             z},
        {"7z", "7z t -y -p" + c + " " + z, "7z t -y -pequivocada " + z},
        {"bsdtar", "bsdtar -x -O --passphrase " + c + " -f " + z + " >/dev/null",
         "bsdtar -x -O --passphrase equivocada -f " + z + " >/dev/null"},
    };
    for (const auto& h : herramientas) {
        const auto bien = prueba::Ejecutar(h.conClave);
        EXPECT_EQ(bien.codigo, 0) << h.herramienta << ": " << bien.texto;
        EXPECT_NE(prueba::Ejecutar(h.sinClave).codigo, 0) << h.herramienta;
    }
    // Besides the exit codes, one entry is extracted to standard output and compared byte for
    // byte; stderr is discarded so that only file data is compared.
    EXPECT_EQ(prueba::Capturar("unzip -p -P " + c + " " + z + " DEMFINAL.DBF 2>/dev/null").texto, LeerArchivo(tabla));
}

// The whole-archive test before sending: every entry decrypts and matches its CRC.
TEST_F(ArchivoZipPrueba, ProbarDescubreUnByteDanado) {
    // Both encryptions go through the same checks on the same path.
    for (const CifradoZip cifrado : {CifradoZip::Tradicional, CifradoZip::Aes256}) {
        const fs::path zip = carpeta.Ruta() / "PRUEBA.ZIP";
        ArchivoZip archivo(zip, cifrado);
        // The test relies on byte 10000 of the archive lying inside this entry's stored data,
        // hence the 20000-byte file.
        ASSERT_TRUE(archivo.Crear({Archivo("REVFINAL.DBF", prueba::BytesDePrueba(20000, 4))}, kClave));
        EXPECT_TRUE(archivo.Probar(kClave)) << archivo.Error();
        // A wrong password makes the test fail as well, and the message names the entry that
        // failed.
        EXPECT_FALSE(archivo.Probar("otra")) << "clave equivocada";
        EXPECT_NE(archivo.Error().find("REVFINAL.DBF"), std::string::npos) << archivo.Error();
        std::string bytes = LeerArchivo(zip);
        // Flipping one bit with XOR 0x10 is enough: afterwards both the outside check and Probar
        // must reject the archive and name the entry.
        bytes[10000] = static_cast<char>(bytes[10000] ^ 0x10);
        prueba::EscribirArchivo(zip, bytes);
        EXPECT_FALSE(prueba::SieteZipPrueba(zip, kClave));
        EXPECT_FALSE(archivo.Probar(kClave));
        EXPECT_NE(archivo.Error().find("REVFINAL.DBF"), std::string::npos) << archivo.Error();
        // Removing the archive lets the next encryption start with no file at that path.
        fs::remove(zip);
    }
    // An entry without encryption is not one of ours.
    const fs::path plano = carpeta.Ruta() / "PLANO.ZIP";
    // REVFINAL.DBF is still in the folder from the loop; 7z gets no password here, so its entry is
    // stored without encryption.
    ASSERT_EQ(prueba::Ejecutar("cd " + prueba::Citar(carpeta.Ruta().string()) + " && 7z a -tzip PLANO.ZIP REVFINAL.DBF")
                  .codigo,
              0);
    ArchivoZip sinCifrar(plano);
    EXPECT_FALSE(sinCifrar.Probar(kClave));
    // The full message is compared, not just the failure.
    EXPECT_EQ(sinCifrar.Error(), T("LA ENTRADA REVFINAL.DBF NO ESTÁ CIFRADA"));
}

TEST_F(ArchivoZipPrueba, AesPorAjuste) {
    // Empty text means Tradicional. Section and key names match without regard to case, spaces
    // around the equals sign and either line ending are accepted, and both aes256 and aes select
    // Aes256. The key counts only under [ZIP].
    EXPECT_EQ(ConfiguracionZip::DesdeTexto(""), CifradoZip::Tradicional);
    EXPECT_EQ(ConfiguracionZip::DesdeTexto("[ZIP]\r\nCifrado=aes256\r\n"), CifradoZip::Aes256);
    EXPECT_EQ(ConfiguracionZip::DesdeTexto("[zip]\nCIFRADO = AES\n"), CifradoZip::Aes256);
    EXPECT_EQ(ConfiguracionZip::DesdeTexto("[ZIP]\nCifrado=tradicional\n"), CifradoZip::Tradicional);
    EXPECT_EQ(ConfiguracionZip::DesdeTexto("[FTP]\nCifrado=aes256\n"), CifradoZip::Tradicional);
    // Here [ZIP] follows another section, and Leer is given the folder that holds this file.
    prueba::EscribirArchivo(carpeta.Ruta() / "TESO.INI", "[FTP]\r\nServidor=x\r\n[ZIP]\r\nCifrado=AES256\r\n");
    const fs::path zip = carpeta.Ruta() / "AES.ZIP";
    ArchivoZip archivo(zip, ConfiguracionZip::Leer(CarpetaPrograma(carpeta.Ruta())));
    ASSERT_TRUE(archivo.Crear({Archivo("DATOS.DBF", "datos")}, kClave));
    const auto entradas = prueba::SieteZipEntradas(zip, kClave);
    ASSERT_EQ(entradas.size(), 1U);
    // The entry's reported method must mention AES-256.
    EXPECT_NE(entradas[0].metodo.find("AES-256"), std::string::npos) << entradas[0].metodo;
    EXPECT_TRUE(archivo.Probar(kClave)) << archivo.Error();
}

TEST_F(ArchivoZipPrueba, ClaveEquivocadaNoAbre) {
    const fs::path zip = carpeta.Ruta() / "A.ZIP";
    ArchivoZip archivo(zip);
    ASSERT_TRUE(archivo.Crear({Archivo("DATOS.DBF", prueba::BytesDePrueba(300, 2))}, kClave));
    EXPECT_TRUE(prueba::SieteZipPrueba(zip, kClave));
    // Only the exact password opens the archive; one differing in its last character is refused,
    // and so is an empty one.
    EXPECT_FALSE(prueba::SieteZipPrueba(zip, "K3R8W1B6"));
    EXPECT_FALSE(prueba::SieteZipPrueba(zip, ""));
}

TEST_F(ArchivoZipPrueba, CrearReemplazaUnArchivoAnterior) {
    const fs::path zip = carpeta.Ruta() / "A.ZIP";
    ArchivoZip archivo(zip);
    // A second Crear on the same path replaces the archive rather than adding to it.
    ASSERT_TRUE(archivo.Crear({Archivo("VIEJO.DBF", "viejo")}, kClave));
    ASSERT_TRUE(archivo.Crear({Archivo("NUEVO.DBF", "nuevo")}, kClave));
    EXPECT_EQ(prueba::SieteZipNombres(zip, kClave), std::vector<std::string>{"NUEVO.DBF"});
}

TEST_F(ArchivoZipPrueba, AgregarReemplazaSinMirarMayusculasYConservaElComentario) {
    const fs::path zip = carpeta.Ruta() / "A.ZIP";
    ArchivoZip archivo(zip);
    ASSERT_TRUE(
        archivo.Crear({Archivo("uno/DEMFINAL.DBF", "tabla"), Archivo("uno/REPORTE.DJ", "reporte viejo")}, kClave));
    ASSERT_TRUE(archivo.PonerComentario("\r\nMARCA\r\n")) << archivo.Error();

    // reporte.dj matches REPORTE.DJ when case is ignored, so it replaces that entry and the
    // archive keeps the new spelling; REPORTE.DJ1 is a different name and is added.
    ASSERT_TRUE(
        archivo.Agregar({Archivo("dos/reporte.dj", "reporte nuevo"), Archivo("dos/REPORTE.DJ1", "compania")}, kClave))
        << archivo.Error();

    EXPECT_EQ(prueba::SieteZipNombres(zip, kClave),
              (std::vector<std::string>{"DEMFINAL.DBF", "reporte.dj", "REPORTE.DJ1"}));
    EXPECT_EQ(prueba::SieteZipExtraer(zip, kClave, "reporte.dj"), "reporte nuevo");
    EXPECT_EQ(prueba::SieteZipExtraer(zip, kClave, "DEMFINAL.DBF"), "tabla");
    EXPECT_TRUE(prueba::SieteZipPrueba(zip, kClave));
    // The comment set before Agregar survives the rewrite.
    EXPECT_EQ(archivo.Comentario(), "\r\nMARCA\r\n");
}

TEST_F(ArchivoZipPrueba, ElComentarioSeReemplazaYCierraElArchivo) {
    const fs::path zip = carpeta.Ruta() / "A.ZIP";
    ArchivoZip archivo(zip);
    ASSERT_TRUE(archivo.Crear({Archivo("DATOS.DBF", "datos")}, kClave));
    // A new archive has an empty comment, not a missing one.
    EXPECT_EQ(archivo.Comentario(), "");
    ASSERT_TRUE(archivo.PonerComentario("\r\nPRIMERO\r\n"));
    ASSERT_TRUE(archivo.PonerComentario("\r\nSEGUNDO\r\n"));

    const std::string bytes = LeerArchivo(zip);
    // The ZIP comment is the last thing in the file, so the bytes must end with the second comment
    // and keep no trace of the first.
    EXPECT_TRUE(bytes.ends_with("\r\nSEGUNDO\r\n"));
    EXPECT_EQ(bytes.find("PRIMERO"), std::string::npos);
    EXPECT_TRUE(prueba::SieteZipPrueba(zip, kClave));
}

TEST_F(ArchivoZipPrueba, ArchivosIlegiblesSeInforman) {
    // The good archive is built inside a lambda, so its ArchivoZip is gone before the bytes are
    // cut.
    const std::string bueno = [&] {
        ArchivoZip zip(carpeta.Ruta() / "BUENO.ZIP");
        EXPECT_TRUE(zip.Crear({Archivo("DATOS.DBF", prueba::BytesDePrueba(2000, 3))}, kClave));
        return LeerArchivo(zip.Ruta());
    }();
    // The cases are text that is not a ZIP, half an archive, an archive missing its last ten bytes
    // (part of its end record), and no file at all.
    const struct {
        const char* caso;
        std::string bytes;  // empty: no file at all
    } casos[] = {{"no es un zip", "esto no es un archivo comprimido"},
                 {"truncado", bueno.substr(0, bueno.size() / 2)},
                 {"sin su final", bueno.substr(0, bueno.size() - 10)},
                 {"inexistente", ""}};
    for (const auto& caso : casos) {
        const fs::path ruta = carpeta.Ruta() / "MALO.ZIP";
        // Clears the previous case's file, so the last case really has none.
        fs::remove(ruta);
        if (!caso.bytes.empty()) prueba::EscribirArchivo(ruta, caso.bytes);
        ArchivoZip zip(ruta);
        // In each case reading fails with an error that names the file, both writes refuse, and
        // any bytes present stay exactly as they were.
        EXPECT_FALSE(zip.Entradas().has_value()) << caso.caso;
        EXPECT_NE(zip.Error().find("MALO.ZIP"), std::string::npos) << caso.caso << ": " << zip.Error();
        EXPECT_FALSE(zip.Comentario().has_value()) << caso.caso;
        // Agregar gets a valid input, so it fails only because the archive cannot be read.
        EXPECT_FALSE(zip.Agregar({Archivo("X.DBF", "x")}, kClave)) << caso.caso;
        EXPECT_FALSE(zip.PonerComentario("\r\nX\r\n")) << caso.caso;
        if (!caso.bytes.empty()) {
            EXPECT_EQ(LeerArchivo(ruta), caso.bytes) << caso.caso;
        }
    }
}

// A write that fails at any step leaves the archive exactly as it was, and nothing else
// in its folder.
struct CasoFalla {
    const char* nombre;
    // Receives the archive and the root of the temporary folder, where the inputs are written, and
    // returns the write's result.
    std::function<bool(ArchivoZip&, const fs::path& carpeta)> escribir;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const CasoFalla& caso, std::ostream* os) { *os << caso.nombre; }

class ArchivoZipFalla : public ArchivoZipPrueba, public ::testing::WithParamInterface<CasoFalla> {};

TEST_P(ArchivoZipFalla, ElArchivoQuedaIntacto) {
    // The archive lives in ENVIOS while inputs stay in the root, so the listing at the end sees
    // only what the write left beside the archive.
    const fs::path envios = carpeta.Sub("ENVIOS");
    const fs::path zip = envios / "A.ZIP";
    ArchivoZip archivo(zip);
    ASSERT_TRUE(archivo.Crear({Archivo("DEMFINAL.DBF", prueba::BytesDePrueba(4000, 4))}, kClave));
    // The comment is part of what must survive unchanged.
    ASSERT_TRUE(archivo.PonerComentario("\r\nMARCA\r\n"));
    const std::string antes = LeerArchivo(zip);

    // Every case must fail and leave a message.
    EXPECT_FALSE(GetParam().escribir(archivo, carpeta.Ruta()));
    EXPECT_NE(archivo.Error(), "");

    // The archive must keep the same bytes, with nothing new in ENVIOS, and must still pass the
    // outside check.
    EXPECT_EQ(LeerArchivo(zip), antes);
    EXPECT_EQ(prueba::NombresEn(envios), std::vector<std::string>{"A.ZIP"});
    EXPECT_TRUE(prueba::SieteZipPrueba(zip, kClave));
}

// The last lambda names each test instance after its case's nombre.
INSTANTIATE_TEST_SUITE_P(
    Fallas, ArchivoZipFalla,
    ::testing::Values(CasoFalla{"ArchivoInexistente",
                                [](ArchivoZip& zip, const fs::path& carpeta) {
                                    // An input file that does not exist.
                                    return zip.Agregar({carpeta / "NO_EXISTE.DJ"}, kClave);
                                }},
                      CasoFalla{"EntradaQueEsCarpeta",
                                [](ArchivoZip& zip, const fs::path& carpeta) {
                                    fs::create_directories(carpeta / "REPORTE.DJ1");
                                    // An input path that is a folder.
                                    return zip.Agregar({carpeta / "REPORTE.DJ1"}, kClave);
                                }},
                      CasoFalla{"ClaveVacia",
                                [](ArchivoZip& zip, const fs::path& carpeta) {
                                    prueba::EscribirArchivo(carpeta / "R.DJ", "r");
                                    // An empty password.
                                    return zip.Agregar({carpeta / "R.DJ"}, "");
                                }},
                      CasoFalla{"DiscoLleno",
                                [](ArchivoZip& zip, const fs::path& carpeta) {
                                    // The copy of the archive fits; the new entry does not.
                                    prueba::EscribirArchivo(carpeta / "GRANDE.DJ", prueba::BytesDePrueba(8000, 5));
                                    const auto tamanio = fs::file_size(zip.Ruta());
                                    // The limit object stays in scope through the Agregar call; it
                                    // allows the archive's size plus 64 bytes.
                                    prueba::LimiteDeArchivo limite(tamanio + 64);
                                    return zip.Agregar({carpeta / "GRANDE.DJ"}, kClave);
                                }},
                      CasoFalla{"DiscoLlenoAlCrear",
                                [](ArchivoZip& zip, const fs::path& carpeta) {
                                    prueba::EscribirArchivo(carpeta / "GRANDE.DJ", prueba::BytesDePrueba(8000, 6));
                                    // The limit is far below the 8000-byte input, and Crear must
                                    // fail while an archive is already there, keeping the old one.
                                    prueba::LimiteDeArchivo limite(1000);
                                    return zip.Crear({carpeta / "GRANDE.DJ"}, kClave);
                                }},
                      CasoFalla{"CarpetaDeSoloLectura",
                                [](ArchivoZip& zip, const fs::path& carpeta) {
                                    prueba::EscribirArchivo(carpeta / "R.DJ", prueba::BytesDePrueba(3000, 7));
                                    const fs::path envios = zip.Ruta().parent_path();
                                    // The owner may read and list the folder but not write in it,
                                    // so no new file can be made beside the archive.
                                    fs::permissions(envios, fs::perms::owner_read | fs::perms::owner_exec);
                                    bool ok = false;
                                    // Both branches call Agregar the same way; only the root
                                    // branch adds a size limit.
                                    if (geteuid() == 0) {
                                        // Root writes into read-only folders: a size limit refuses the
                                        // new archive instead.
                                        prueba::LimiteDeArchivo limite(fs::file_size(zip.Ruta()) + 64);
                                        ok = zip.Agregar({carpeta / "R.DJ"}, kClave);
                                    } else {
                                        ok = zip.Agregar({carpeta / "R.DJ"}, kClave);
                                    }
                                    // Write permission comes back whatever Agregar returned,
                                    // before the result is handed back.
                                    fs::permissions(envios, fs::perms::owner_all);
                                    return ok;
                                }}),
    [](const ::testing::TestParamInfo<CasoFalla>& caso) { return std::string(caso.param.nombre); });

TEST_F(ArchivoZipPrueba, ListaVaciaNoSeCreaPeroNoCambiaNadaAlAgregar) {
    const fs::path zip = carpeta.Ruta() / "A.ZIP";
    ArchivoZip archivo(zip);
    // Crear refuses an empty list and makes no file.
    EXPECT_FALSE(archivo.Crear({}, kClave));
    EXPECT_FALSE(fs::exists(zip));
    ASSERT_TRUE(archivo.Crear({Archivo("D.DBF", "d")}, kClave));
    const std::string antes = LeerArchivo(zip);
    // Agregar with an empty list succeeds and leaves the archive's bytes unchanged.
    EXPECT_TRUE(archivo.Agregar({}, kClave));
    EXPECT_EQ(LeerArchivo(zip), antes);
}

TEST_F(ArchivoZipPrueba, DestinoOcupadoPorUnaCarpetaNoSePisa) {
    // The new archive is complete but cannot take the place of the target: it must not
    // stay behind, and what stood there stays.
    const fs::path envios = carpeta.Sub("ENVIOS");
    // A folder with a file inside it occupies the archive's path.
    const auto dentro = Archivo("ENVIOS/A.ZIP/DENTRO.TXT", "dentro");
    ArchivoZip archivo(envios / "A.ZIP");
    EXPECT_FALSE(archivo.Crear({Archivo("D.DBF", "d")}, kClave));
    EXPECT_NE(archivo.Error(), "");
    EXPECT_EQ(LeerArchivo(dentro), "dentro");
    // Only the folder A.ZIP stays in ENVIOS; D.DBF was written in the root.
    EXPECT_EQ(prueba::NombresEn(envios), std::vector<std::string>{"A.ZIP"});
}

// Entries of every size the entry's own encryption meets: empty, one byte, on either side of
// a block (an entry is deflated a megabyte at a time, the blocks on several threads),
// incompressible (the deflated data is longer than the file) and mostly blanks as a final
// table is, up to many blocks; each tool reads every byte back with the password and refuses
// a wrong one.
TEST_F(ArchivoZipPrueba, EntradasDeCualquierTamanoLasAbreCadaHerramienta) {
    std::vector<fs::path> archivos;
    std::vector<std::string> contenidos;
    constexpr std::size_t kMega = 1 << 20;
    // Sizes cover empty, one byte, and just under, on and just over the 1 MiB block boundary and
    // several of its multiples; the true flag blanks most of the file.
    const std::pair<std::size_t, bool> casos[] = {
        {0, false},        {1, false},        {262143, true},         {kMega - 1, false},       {kMega, false},
        {kMega + 1, true}, {3 * kMega, true}, {2 * kMega + 1, false}, {5 * kMega + 4097, true}, {4 * kMega - 1, false}};
    for (const auto& [tamano, blancos] : casos) {
        // Seeding with the size makes each file's content differ.
        std::string bytes = prueba::BytesDePrueba(tamano, static_cast<unsigned>(tamano));
        // With blanks, only every 97th byte keeps its test value. A 262143-byte file keeps 2703 of
        // them, at indices 0 through 262094, and the rest become spaces.
        if (blancos)
            for (std::size_t i = 0; i < bytes.size(); ++i)
                if (i % 97 != 0) bytes[i] = ' ';
        contenidos.push_back(bytes);
        // Names run from E0.DBF to E9.DBF, numbered by how many files came before.
        archivos.push_back(Archivo("E" + std::to_string(archivos.size()) + ".DBF", bytes));
    }
    const fs::path zip = carpeta.Ruta() / "TAMANOS.ZIP";
    ArchivoZip archivo(zip);
    ASSERT_TRUE(archivo.Crear(archivos, kClave)) << archivo.Error();
    EXPECT_TRUE(archivo.Probar(kClave)) << archivo.Error();
    const std::string z = prueba::Citar(zip.string());
    EXPECT_EQ(prueba::Ejecutar("unzip -t -P " + prueba::Citar(kClave) + " " + z).codigo, 0);
    EXPECT_NE(prueba::Ejecutar("unzip -t -P equivocada " + z).codigo, 0);
    EXPECT_EQ(prueba::Ejecutar("python3 -c 'import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                               "z.setpassword(sys.argv[2].encode()); sys.exit(0 if z.testzip() is None else 1)' " +
                               z + " " + prueba::Citar(kClave))
                  .codigo,
              0);
    // Every entry is extracted twice, by unzip and by SieteZipExtraer, and compared with the bytes
    // written.
    for (std::size_t i = 0; i < archivos.size(); ++i) {
        const std::string nombre = archivos[i].filename().string();
        EXPECT_EQ(
            prueba::Capturar("unzip -p -P " + prueba::Citar(kClave) + " " + z + " " + nombre + " 2>/dev/null").texto,
            contenidos[i])
            << nombre;
        EXPECT_EQ(prueba::SieteZipExtraer(zip, kClave, nombre), contenidos[i]) << nombre;
    }
}

// A file written to between being added and being packed makes the archive fail: its data
// would not be the data its CRC was taken of. Whether its data is made ahead or when libzip
// reads it, grown or cut short (in the middle of its blocks), nothing of it stays behind.
TEST_F(ArchivoZipPrueba, UnArchivoQueCambiaAlComprimirseHaceFallarElArchivo) {
    // Each pair gives the sizes before and after the change: 100000 bytes grow by one, and 3 MiB
    // are cut to 2 MiB plus 5 bytes, inside the third block.
    const std::pair<std::size_t, std::size_t> cambios[] = {{100000, 100001}, {3U << 20U, (2U << 20U) + 5}};
    for (const auto& [antes, despues] : cambios)
        for (const bool adelantada : {false, true}) {
            const fs::path tabla = Archivo("SALFINAL.DBF", prueba::BytesDePrueba(antes, 8));
            const fs::path otra = Archivo("AFIFINAL.DBF", prueba::BytesDePrueba(300000, 3));
            const fs::path ruta = carpeta.Ruta() / "CAMBIA.ZIP";
            int codigo = 0;
            // ZIP_EXCL refuses an existing file, so each pass also depends on the previous one
            // having left no CAMBIA.ZIP.
            zip_t* zip = zip_open(ruta.c_str(), ZIP_CREATE | ZIP_EXCL, &codigo);
            ASSERT_NE(zip, nullptr);
            {
                // Its path sits beside the archive's, and the block ends its lifetime before the
                // folder is listed.
                EntradasTradicionales entradas(carpeta.Ruta() / "CAMBIA.ZIP.tmp");
                // otra is added first, so the changed file is the second entry.
                for (const auto& archivo : {otra, tabla}) {
                    zip_source_t* fuente = entradas.Crear(zip, archivo, kClave, codigo);
                    ASSERT_NE(fuente, nullptr);
                    const zip_int64_t indice = zip_file_add(zip, archivo.filename().c_str(), fuente, 0);
                    ASSERT_GE(indice, 0);
                    // No password is passed here; kClave went to entradas.Crear together with the
                    // source.
                    ASSERT_EQ(
                        zip_file_set_encryption(zip, static_cast<zip_uint64_t>(indice), ZIP_EM_TRAD_PKWARE, nullptr),
                        0);
                }
                // Rewrites tabla after it was added and before the archive is written.
                prueba::EscribirArchivo(tabla, prueba::BytesDePrueba(despues, 8));
                if (adelantada) entradas.Preparar(2);
                EXPECT_NE(zip_close(zip), 0) << adelantada;
                // ZIP_ER_CHANGED is libzip's code for an entry whose data changed.
                EXPECT_EQ(zip_error_code_zip(zip_get_error(zip)), ZIP_ER_CHANGED) << adelantada;
                // A failed zip_close leaves the handle open; zip_discard frees it without writing.
                zip_discard(zip);
            }
            // Neither the archive nor anything else stays behind, only the two inputs.
            EXPECT_FALSE(fs::exists(ruta));
            std::vector<std::string> quedan;
            for (const auto& archivo : fs::directory_iterator(carpeta.Ruta()))
                quedan.push_back(archivo.path().filename());
            std::sort(quedan.begin(), quedan.end());
            EXPECT_EQ(quedan, (std::vector<std::string>{"AFIFINAL.DBF", "SALFINAL.DBF"})) << adelantada;
        }
    // A missing file has no source.
    EntradasTradicionales entradas(carpeta.Ruta() / "NO.ZIP.tmp");
    int codigo = 0;
    // For a missing file Crear returns no source and sets codigo to ZIP_ER_NOENT; no archive
    // handle is passed.
    EXPECT_EQ(entradas.Crear(nullptr, carpeta.Ruta() / "NO.DBF", kClave, codigo), nullptr);
    EXPECT_EQ(codigo, ZIP_ER_NOENT);
}

TEST_F(ArchivoZipPrueba, CrearEnCarpetaInexistenteFalla) {
    // The parent folder does not exist, and Crear must fail without creating it.
    ArchivoZip archivo(carpeta.Ruta() / "NO_EXISTE" / "A.ZIP");
    EXPECT_FALSE(archivo.Crear({Archivo("D.DBF", "d")}, kClave));
    EXPECT_NE(archivo.Error(), "");
    EXPECT_FALSE(fs::exists(carpeta.Ruta() / "NO_EXISTE"));
}

}  // namespace
}  // namespace teso

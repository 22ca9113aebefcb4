/*
 * Checks the ZIP content verification at two levels. ArchivosFaltantes gets name lists directly
 * from a parameterized table. ZipContenidoOk gets real archives written to a temporary folder.
 * Both are measured against the seven names in kEsperados, and each test reads back the dialogs
 * recorded by DialogosGuionados to see the text, title and icon shown. The table expects a wrong
 * entry count to give "NO" with the count message. Otherwise the result lists each missing
 * expected name, each followed by \r, in kEsperados order, and the same list appears after the
 * kFaltan header.
 */
#include "transfer/ContenidoZip.h"

#include "declaration/ArchivoZip.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"
#include "support/PruebasZip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace teso {
namespace {

namespace fs = std::filesystem;
using prueba::DialogosGuionados;

// The four tables come first, then the report and its two companions; indexes 4 to 6 are the three
// names Verificar hands to ZipContenidoOk.
const std::vector<std::string> kEsperados{"DEMFINAL.DBF",
                                          "AFIFINAL.DBF",
                                          "REVFINAL.DBF",
                                          "SALFINAL.DBF",
                                          "P60004_NV3895_1202_OA.DJ",
                                          "P60004_NV3895_1202_OA.DJ1",
                                          "P60004_NV3895_1202_OA.DJ2"};

// One table row: items is the archive listing given to ArchivosFaltantes, resultado its expected
// return, mensaje the single dialog text expected.
struct CasoFaltantes {
    const char* caso;
    std::vector<std::string> items;
    std::string resultado;
    std::string mensaje;  // "" when no message is expected
};

// Lets gtest name a failing row by its description instead of dumping the struct's bytes.
void PrintTo(const CasoFaltantes& caso, std::ostream* os) { *os << caso.caso; }

class ArchivosFaltantesTabla : public ::testing::TestWithParam<CasoFaltantes> {};

TEST_P(ArchivosFaltantesTabla, ListaYMensaje) {
    const auto& caso = GetParam();
    DialogosGuionados dialogos;
    // The 7 matches the size of kEsperados; the "uno de mas", "uno de menos" and "ninguno" rows
    // show that any other item count yields "NO" and the count message.
    EXPECT_EQ(ArchivosFaltantes(kEsperados, caso.items, 7, dialogos), caso.resultado);
    if (caso.mensaje.empty()) {
        EXPECT_TRUE(dialogos.llamadas.empty());
    } else {
        // ASSERT rather than EXPECT, so the indexing below never reads an empty call list.
        ASSERT_EQ(dialogos.llamadas.size(), 1U);
        EXPECT_EQ(dialogos.llamadas[0].tipo, "mensaje");
        EXPECT_EQ(dialogos.llamadas[0].texto, caso.mensaje);
        EXPECT_EQ(dialogos.llamadas[0].titulo, " ERROR");
        EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Critico);
    }
}

// Works on a copy and replaces the entry at index quitar; at() throws on a bad index, so a
// mistyped row fails instead of writing out of range.
std::vector<std::string> Con(std::vector<std::string> items, std::size_t quitar, const std::string& poner) {
    items.at(quitar) = poner;
    return items;
}

const std::string kCantidad = "LA CANTIDAD DE ARCHIVOS DEL ZIP NO ES LA CORRECTA";
const std::string kFaltan = "NO SE ENCONTRARON EN EL ARCHIVO ZIP :\r\r";

// For example, "falta una tabla" puts OTRA.DBF at index 3 in place of SALFINAL.DBF: the count
// stays seven, so the result is "SALFINAL.DBF\r" and the message is kFaltan followed by that same
// text.
INSTANTIATE_TEST_SUITE_P(
    Casos, ArchivosFaltantesTabla,
    ::testing::Values(
        CasoFaltantes{"los siete", kEsperados, "", ""},
        CasoFaltantes{
            "en otro orden",
            {kEsperados[6], kEsperados[0], kEsperados[5], kEsperados[1], kEsperados[4], kEsperados[2], kEsperados[3]},
            "",
            ""},
        CasoFaltantes{"sin extension", Con(kEsperados, 0, "DEMFINAL"), "", ""},
        CasoFaltantes{"minusculas y blancos", Con(kEsperados, 1, "  afifinal.dbf "), "", ""},
        CasoFaltantes{"uno de mas",
                      [] {
                          auto items = kEsperados;
                          items.push_back("EXTRA.DBF");
                          return items;
                      }(),
                      "NO", kCantidad},
        CasoFaltantes{"uno de menos", std::vector<std::string>(kEsperados.begin(), kEsperados.end() - 1), "NO",
                      kCantidad},
        CasoFaltantes{"ninguno", {}, "NO", kCantidad},
        CasoFaltantes{"falta una tabla", Con(kEsperados, 3, "OTRA.DBF"), "SALFINAL.DBF\r", kFaltan + "SALFINAL.DBF\r"},
        CasoFaltantes{"faltan dos, en el orden esperado", Con(Con(kEsperados, 3, "OTRA.DBF"), 0, "OTRA2.DBF"),
                      "DEMFINAL.DBF\rSALFINAL.DBF\r", kFaltan + "DEMFINAL.DBF\rSALFINAL.DBF\r"}));

class ZipContenidoOkPrueba : public ::testing::Test {
protected:
    /// A real archive in the temporary folder with entries of these names.
    fs::path Zip(const std::vector<std::string>& nombres) {
        // Each source file gets its own content, which names it, and all sources live in the
        // "fuentes" subfolder.
        std::vector<fs::path> archivos;
        for (const auto& nombre : nombres) {
            archivos.push_back(carpeta.Sub("fuentes") / nombre);
            prueba::EscribirArchivo(archivos.back(), "contenido de " + nombre);
        }
        ArchivoZip zip(carpeta.Ruta() / "P60004_3895_122002_OA.ZIP");
        // EXPECT, not ASSERT, because gtest's ASSERT macros only work in functions returning void;
        // the archive's error text is printed on failure.
        EXPECT_TRUE(zip.Crear(archivos, "CLAVE")) << zip.Error();
        return zip.Ruta();
    }

    bool Verificar(const fs::path& zip) {
        return ZipContenidoOk(zip, kEsperados[4], kEsperados[5], kEsperados[6], dialogos);
    }

    prueba::CarpetaTemporal carpeta;
    DialogosGuionados dialogos;
};

TEST_F(ZipContenidoOkPrueba, LosSieteArchivos) {
    EXPECT_TRUE(Verificar(Zip(kEsperados)));
    EXPECT_TRUE(dialogos.llamadas.empty());
}

TEST_F(ZipContenidoOkPrueba, OchoEntradasNoSirven) {
    auto nombres = kEsperados;
    nombres.push_back("EXTRA.DBF");
    EXPECT_FALSE(Verificar(Zip(nombres)));
    EXPECT_EQ(dialogos.Mensajes(), std::vector<std::string>{kCantidad});
}

TEST_F(ZipContenidoOkPrueba, FaltaUnaTabla) {
    // Index 1 is AFIFINAL.DBF, so only that table is reported missing; OTRO.TXT does not count for
    // it.
    EXPECT_FALSE(Verificar(Zip(Con(kEsperados, 1, "OTRO.TXT"))));
    EXPECT_EQ(dialogos.Mensajes(), std::vector<std::string>{kFaltan + "AFIFINAL.DBF\r"});
}

// Names are matched by containment both ways, so the report's entry also answers for a
// companion ("X.DJ" lies within "X.DJ2"): with seven entries only the tables can be
// reported missing.
TEST_F(ZipContenidoOkPrueba, ElReporteCubreASusCompanions) {
    EXPECT_TRUE(Verificar(Zip(Con(kEsperados, 6, "OTRO.TXT"))));
    EXPECT_TRUE(dialogos.llamadas.empty());
}

TEST_F(ZipContenidoOkPrueba, ArchivoIlegibleDaUnMensajeClaro) {
    // The bytes of a good archive feed the "truncado" case, which keeps only the first two thirds
    // of the file.
    const std::string bueno = prueba::LeerArchivo(Zip(kEsperados));
    const struct {
        const char* caso;
        std::string bytes;
    } casos[] = {{"no es un zip", "PK esto no es un archivo comprimido"},
                 {"truncado", bueno.substr(0, bueno.size() * 2 / 3)},
                 {"vacio", ""}};
    // All three cases write to the same path, each overwriting the previous bytes, and each case
    // gets its own recorder so the dialog counts never carry over.
    for (const auto& caso : casos) {
        const fs::path ruta = carpeta.Ruta() / "ROTO.ZIP";
        prueba::EscribirArchivo(ruta, caso.bytes);
        DialogosGuionados propios;
        EXPECT_FALSE(ZipContenidoOk(ruta, kEsperados[4], kEsperados[5], kEsperados[6], propios)) << caso.caso;
        ASSERT_EQ(propios.llamadas.size(), 1U) << caso.caso;
        EXPECT_TRUE(propios.llamadas[0].texto.starts_with("NO SE PUEDE LEER EL ARCHIVO ZIP :\r\r")) << caso.caso;
        // Besides the fixed header, the message must name the unreadable file.
        EXPECT_NE(propios.llamadas[0].texto.find("ROTO.ZIP"), std::string::npos) << caso.caso;
        EXPECT_EQ(propios.llamadas[0].titulo, " ERROR");
        EXPECT_EQ(propios.llamadas[0].icono, Icono::Critico);
    }
}

TEST_F(ZipContenidoOkPrueba, ArchivoInexistente) {
    // A missing archive also gives exactly one message, and that message names the file.
    EXPECT_FALSE(Verificar(carpeta.Ruta() / "NO_ESTA.ZIP"));
    ASSERT_EQ(dialogos.Mensajes().size(), 1U);
    EXPECT_NE(dialogos.Mensajes()[0].find("NO_ESTA.ZIP"), std::string::npos);
}

}  // namespace
}  // namespace teso

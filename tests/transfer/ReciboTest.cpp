// The receipt file: its name, its 13 lines, writing it and reading it back, and files that
// are not receipts of this version.
#include "transfer/Recibo.h"

#include "common/LineaCodificada.h"
#include "common/Texto.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"
#include "support/PruebasZip.h"
#include "support/RecepcionPrueba.h"

#include <gtest/gtest.h>

namespace teso {
namespace {

namespace fs = std::filesystem;

// Tests Recibo: how the receipt name follows from the ZIP name, the 13 lines built from a
// reception, the long Spanish date, writing the receipt into RECIBOS and reading it back.
// Codificado builds the expected file bytes by encoding each line with CodificarLinea and ending
// it with CRLF. The ReciboArchivo fixture provides a temporary program folder and scripted dialogs
// that record each call, so tests check the text, title and icon of every message. Leer refuses
// receipts of another version, missing files and damaged files, showing exactly one message for
// each.
std::string Codificado(const std::vector<std::string>& lineas) {
    std::string bytes;
    for (const auto& l : lineas) bytes += CodificarLinea(l) + "\r\n";
    return bytes;
}

// The last three characters become upper-case "REC" whatever their case, and a two-character name
// yields just "REC".
TEST(Recibo, NombreDelArchivo) {
    EXPECT_EQ(Recibo::Nombre("P60004_3895_122002_OA.ZIP"), "P60004_3895_122002_OA.REC");
    EXPECT_EQ(Recibo::Nombre("p60004_3895_122002_oa.zip"), "p60004_3895_122002_oa.REC");
    EXPECT_EQ(Recibo::Nombre("AB"), "REC");
}

// The entity is trimmed of its surrounding blanks, and "Original"/"Adicional" come from the "OA"
// letters before the extension of the receipt name.
TEST(Recibo, LasTreceLineas) {
    const auto lineas =
        Recibo::Lineas(prueba::RecepcionDePrueba(), "  MUNICIPALIDAD DE EJEMPLO  ", "P60004_3895_122002_OA.REC");
    const std::array<std::string, 13> esperadas{"v 141",
                                                "MUNICIPALIDAD DE EJEMPLO",
                                                "P60004",
                                                "2002/12",
                                                "Original",
                                                "Adicional",
                                                "P60004_3895_122002_OA.ZIP",
                                                "lunes, 2 de diciembre de 2002  09:05:07",
                                                "48213",
                                                "P60004_3895_122002_OA.ZIP",
                                                "domingo, 15 de junio de 2003  14:32:00",
                                                "48213",
                                                "BINARIO"};
    EXPECT_EQ(lineas, esperadas);
}

// Before the extension, a first letter of O or R gives Original or Rectificativa, and a second
// letter of C, N or A gives Complementaria, Normal or Adicional. Unknown or lower-case letters, or
// a name too short, give the fallback text for both.
TEST(Recibo, TiposDeDeclaracionYLiquidacion) {
    const struct {
        const char* nombre;
        const char* declaracion;
        const char* liquidacion;
    } casos[] = {
        {"P60004_3895_122002_OC.REC", "Original", "Complementaria"},
        {"P60004_3895_122002_RN.REC", "Rectificativa", "Normal"},
        {"P60004_3895_122002_RA.REC", "Rectificativa", "Adicional"},
        {"P60004_3895_122002_XZ.REC", "No Infomormada", "No Infomormada"},
        {"P60004_3895_122002_oa.REC", "No Infomormada", "No Infomormada"},
        {"REC", "No Infomormada", "No Infomormada"},
    };
    for (const auto& c : casos) {
        const auto lineas = Recibo::Lineas(prueba::RecepcionDePrueba(), "X", c.nombre);
        EXPECT_EQ(lineas[4], c.declaracion) << c.nombre;
        EXPECT_EQ(lineas[5], c.liquidacion) << c.nombre;
    }
}

// The weekday must be right across a century change and on the leap day 2000-02-29. A default
// FechaHora prints as zeros in numeric form, and two blanks always separate the date from the
// time.
TEST(Recibo, FechaLargaDeLaConfiguracionRegional) {
    const struct {
        FechaHora momento;
        const char* esperado;
    } casos[] = {
        {{{2002, 12, 4}, 0, 0, 0}, "miércoles, 4 de diciembre de 2002  00:00:00"},
        {{{2002, 12, 7}, 23, 59, 59}, "sábado, 7 de diciembre de 2002  23:59:59"},
        {{{2000, 2, 29}, 12, 0, 1}, "martes, 29 de febrero de 2000  12:00:01"},
        {{{1999, 12, 31}, 1, 2, 3}, "viernes, 31 de diciembre de 1999  01:02:03"},
        {{{2026, 1, 1}, 8, 0, 0}, "jueves, 1 de enero de 2026  08:00:00"},
        {{}, "00/00/0000  00:00:00"},
    };
    for (const auto& c : casos) EXPECT_EQ(Recibo::FechaYHora(c.momento), texto::DesdeUtf8(c.esperado));
}

// Members are initialised in declaration order, so the temporary folder exists before programa and
// recibos take its path.
class ReciboArchivo : public ::testing::Test {
protected:
    prueba::CarpetaTemporal carpeta;
    CarpetaPrograma programa{carpeta.Ruta()};
    fs::path recibos = carpeta.Sub("RECIBOS");
    prueba::DialogosGuionados dialogos;
};

// Saving shows one plain dialog, and the bytes written equal the encoded 13 lines.
TEST_F(ReciboArchivo, GrabaLeeYReemplaza) {
    const auto ruta = Recibo::GrabarRecibo(programa, prueba::RecepcionDePrueba(), T("PEÑA Y CÍA"), dialogos);
    ASSERT_TRUE(ruta.has_value());
    EXPECT_EQ(*ruta, recibos / "P60004_3895_122002_OA.REC");
    ASSERT_EQ(dialogos.llamadas.size(), 1U);
    EXPECT_EQ(dialogos.llamadas[0].texto,
              "SE HA GENERADO LA CONSTANCIA DE RECEPCION\rCON EL NOMBRE P60004_3895_122002_OA.REC EN 'RECIBOS'");
    EXPECT_EQ(dialogos.llamadas[0].titulo, " OK");
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Ninguno);

    const auto lineas = Recibo::Lineas(prueba::RecepcionDePrueba(), T("PEÑA Y CÍA"), "P60004_3895_122002_OA.REC");
    EXPECT_EQ(prueba::LeerArchivo(*ruta), Codificado({lineas.begin(), lineas.end()}));
    const auto valores = Recibo::Leer(*ruta, dialogos);
    ASSERT_TRUE(valores.has_value());
    for (std::size_t k = 0; k < Recibo::kValores; ++k) EXPECT_EQ((*valores)[k], lineas[k + 1]);
    // A successful read adds no dialog.
    EXPECT_EQ(dialogos.llamadas.size(), 1U);

    // Sending again replaces the receipt; no temporary file stays behind.
    auto otra = prueba::RecepcionDePrueba();
    otra.AnchoArchivoRec = 7;
    ASSERT_TRUE(Recibo::GrabarRecibo(programa, otra, "X", dialogos));
    EXPECT_EQ((*Recibo::Leer(*ruta, dialogos))[10], "7");
    EXPECT_EQ(prueba::NombresEn(recibos), std::vector<std::string>{"P60004_3895_122002_OA.REC"});
}

// With RECIBOS removed the save fails, and a critical dialog names both the receipt and the cause.
TEST_F(ReciboArchivo, SinCarpetaRecibosLoDiceYNoDejaNada) {
    fs::remove(recibos);
    EXPECT_FALSE(Recibo::GrabarRecibo(programa, prueba::RecepcionDePrueba(), "X", dialogos).has_value());
    ASSERT_EQ(dialogos.llamadas.size(), 1U);
    EXPECT_EQ(dialogos.llamadas[0].texto,
              "NO SE PUDO GRABAR LA CONSTANCIA DE RECEPCION P60004_3895_122002_OA.REC:\rLA CARPETA NO EXISTE");
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Critico);
}

TEST_F(ReciboArchivo, LineasDeMasSeIgnoranYLasQueFaltanNoSeMuestran) {
    std::vector<std::string> lineas{"v 141"};
    for (int i = 1; i <= 15; ++i)
        lineas.push_back(i == 8 || i == 11 ? std::to_string(i) : "valor " + std::to_string(i));
    lineas[12] = "BINARIO";
    prueba::EscribirArchivo(recibos / "MAS.REC", Codificado(lineas));
    auto valores = Recibo::Leer(recibos / "MAS.REC", dialogos);
    ASSERT_TRUE(valores.has_value());
    EXPECT_EQ(valores->front(), "valor 1");
    EXPECT_EQ(valores->back(), "BINARIO");
    // Lines ended by LF alone read the same.
    std::string soloLf = prueba::ReciboSano();
    // Erasing one character at the CR leaves the LF, and the next search restarts at that LF.
    for (auto pos = soloLf.find("\r\n"); pos != std::string::npos; pos = soloLf.find("\r\n", pos)) soloLf.erase(pos, 1);
    prueba::EscribirArchivo(recibos / "LF.REC", soloLf);
    valores = Recibo::Leer(recibos / "LF.REC", dialogos);
    ASSERT_TRUE(valores.has_value());
    EXPECT_EQ((*valores)[0], "EMPLEADOR");
    // Neither valid read shows a dialog.
    EXPECT_TRUE(dialogos.llamadas.empty());
}

class ReciboDanado : public ReciboArchivo, public ::testing::WithParamInterface<prueba::ReciboDanado> {};

// A cut or damaged receipt is not shown with blank or false values: the message names the
// file and its damage.
TEST_P(ReciboDanado, NoSeMuestraYElMensajeDiceElDano) {
    // The expected message appends the case's damage detail after the file name.
    prueba::EscribirArchivo(recibos / "X.REC", GetParam().bytes);
    EXPECT_FALSE(Recibo::Leer(recibos / "X.REC", dialogos).has_value());
    ASSERT_EQ(dialogos.llamadas.size(), 1U);
    EXPECT_EQ(dialogos.llamadas[0].texto,
              T("ERROR AL GENERAR EL REPORTE\r\rEL ARCHIVO X.REC ESTÁ DAÑADO O INCOMPLETO:\r") + GetParam().detalle);
    EXPECT_EQ(dialogos.llamadas[0].titulo, " ERROR");
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Critico);
}

INSTANTIATE_TEST_SUITE_P(Recibo, ReciboDanado, ::testing::ValuesIn(prueba::RecibosDanados()),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// A "v 140" tag and a missing file each give one message. The first dialog's title is "ERROR"
// without the leading blank used for damaged files.
TEST_F(ReciboArchivo, OtraVersionOInexistenteNoSeMuestra) {
    prueba::EscribirArchivo(recibos / "X.REC", Codificado({"v 140", "E"}));
    EXPECT_FALSE(Recibo::Leer(recibos / "X.REC", dialogos).has_value());
    EXPECT_FALSE(Recibo::Leer(recibos / "NO_EXISTE.REC", dialogos).has_value());
    EXPECT_EQ(dialogos.Mensajes(), (std::vector<std::string>{"ESTE ACUSE RECIBO NO CORRESPONDE A LA VERSION ACTUAL",
                                                             "ERROR AL GENERAR EL REPORTE\r\rNO SE HA ENCONTRADO "
                                                             "NO_EXISTE.REC"}));
    EXPECT_EQ(dialogos.llamadas[0].titulo, "ERROR");
}

TEST(Recibo, TitulosDeLosValores) {
    const auto& t = Recibo::Titulos();
    EXPECT_EQ(t[0], "Entidad");
    EXPECT_EQ(t[1], T("Código de la entidad"));
    EXPECT_EQ(t[7], T("Tamaño en Bytes"));
    EXPECT_EQ(t[10], T("Tamaño en Bytes"));
    EXPECT_EQ(t[11], "Modo de Transferencia");
}

}  // namespace
}  // namespace teso

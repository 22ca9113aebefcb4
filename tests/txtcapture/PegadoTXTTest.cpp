// The conversion of checked text files into the tables of TABLAS_TRANSFER: field values, the
// summary, which tables are replaced, and what is left when the conversion cannot finish.
#include "EntornoTXT.h"

#include "support/PruebasZip.h"
#include "support/TablaPrueba.h"
#include "txtcapture/Colec_VTXT.h"

namespace teso {
namespace {

using prueba::EntornoTXT;
using prueba::Fila;

/// A line from its fields, each already as wide as its columns.
std::string Linea(std::initializer_list<std::string> campos, std::size_t ancho) {
    // The fields are concatenated in order. The width check catches a helper whose pieces do not
    // add up to the layout, before a shifted line reaches the conversion.
    std::string linea;
    for (const auto& campo : campos) linea += campo;
    EXPECT_EQ(linea.size(), ancho) << linea;
    // The CR LF makes each line of a file 2 bytes longer than its layout width.
    return linea + "\r\n";
}

// Pads with blanks or cuts to exactly `ancho` characters; for example, "PROG 1" at width 20
// becomes 6 characters plus 14 blanks.
std::string Ancho(const std::string& texto, std::size_t ancho) {
    std::string t = texto;
    t.resize(ancho, ' ');
    return t;
}

// The widths add up to 122 (6+1+8+8+1+2+7+2+1+1+6+8+3+25+9+5+2+3+20+4), so each line takes 124
// bytes with CR LF. `importe` fills the 9 columns and `nrodoc` the 8 columns before "LEG00001".
// The tests expect "00012" to read as JURIS 12, the blank "  " as JURAUX 0, and "0001" as NCARGO
// 1.
std::string LineaSalarioP(const std::string& importe, const std::string& nrodoc = "12345678") {
    return Linea({"P60004",
                  "1",
                  nrodoc,
                  "LEG00001",
                  "P",
                  "01",
                  "2002/12",
                  "01",
                  "A",
                  "O",
                  "A1B2C3",
                  "A1B2C3D4",
                  "RSA",
                  Ancho("SERV ANT 2003", 25),
                  importe,
                  "00012",
                  "  ",
                  "003",
                  Ancho("PROG 1", 20),
                  "0001"},
                 122);
}

// `fecnac` must be the 10 date columns, and `apenom` is padded to 35; the line is 158 wide.
std::string LineaAfiliado(const std::string& apenom, const std::string& fecnac) {
    return Linea({"P60004", "1", "12345678", "20123456786", Ancho(apenom, 35), Ancho("CALLE 1", 30), Ancho("VILLA", 20),
                  "6300  ", fecnac, "A", "M", "S", "3", Ancho("ABOGADO", 25), "02"},
                 158);
}

// `nombre` is padded to 40 columns; the line is 113 wide.
std::string LineaDatosemp(const std::string& nombre) {
    return Linea({"P60004", Ancho(nombre, 40), Ancho("AV. SAN MARTIN 1250", 30), Ancho("VILLA EJEMPLO", 20), "6300  ",
                  "30500600043"},
                 113);
}

class PegadoTXT : public EntornoTXT {
protected:
    // The folder where pasted tables land, inside the program folder.
    std::filesystem::path transfer = carpeta.TablasTransfer();

    /// Checks and pastes a selection as the main screen does.
    ResultadoPegado Pegar(const std::string& seleccion) {
        // Runs the same order as the screen: select, check, then paste. The check's result is
        // asserted but pasting is still tried, so a failed check shows as a test failure.
        Colec_VTXT colec(carpeta, origen, pantalla, dialogos);
        colec.Seleccionados(seleccion);
        colec.ComprobarArchivosTXT();
        EXPECT_TRUE(colec.ComprobacionOk());
        return colec.PegarArchivosTXT();
    }

    /// The names in TABLAS_TRANSFER and their bytes.
    [[nodiscard]] std::map<std::string, std::string> Contenido() const {
        // A sorted map of names to full bytes, so two snapshots compare byte for byte whatever
        // order the folder lists in.
        std::map<std::string, std::string> contenido;
        for (const auto& nombre : prueba::NombresEn(transfer))
            contenido[nombre] = prueba::LeerArchivo(transfer / nombre);
        return contenido;
    }

    /// Earlier tables of TABLAS_TRANSFER, one record each, distinguishable from new ones.
    void TablasAnteriores() {
        // Each earlier table holds one "ANTERIOR" record, so a kept table and a replaced one tell
        // apart by content.
        prueba::CrearTablaEntrada(transfer, "DATOSEMP", {Fila{{"NOMEMP", Valor("ANTERIOR")}}});
        prueba::CrearTablaEntrada(transfer, "AFILIADO", {Fila{{"APENOM", Valor("ANTERIOR")}}});
        prueba::CrearTablaEntrada(transfer, "REVISTA", {Fila{{"NROLEG", Valor("ANTERIOR")}}});
        prueba::CrearTablaEntrada(transfer, "SALARIO", {Fila{{"NROLEG", Valor("ANTERIOR")}}});
    }
};

TEST_F(PegadoTXT, CamposConvertidosSegunSuTipo) {
    // Three amounts: 12345 / 100 = 123.45; a sign inside the digits reads 0; a leading sign gives
    // -100 / 100 = -1.
    Escribir("SALARIO.TXT", LineaSalarioP("000012345") + LineaSalarioP("00000-100") + LineaSalarioP("-00000100"));
    // The second date is blank and the third (31 February) does not exist; both are expected as
    // null dates.
    Escribir("AFILIADO.TXT", LineaAfiliado(T("PEÑA ÉLIDA"), "15/06/1970") + LineaAfiliado("B", "          ") +
                                 LineaAfiliado("C", "31/02/1970"));
    // The selected names are separated by '\r'.
    ASSERT_EQ(Pegar("SALARIO.TXT\rAFILIADO.TXT"), ResultadoPegado::Pegado);

    const auto salario = prueba::LeerTabla(transfer / "SALARIO.DBF");
    ASSERT_EQ(salario.size(), 3U);
    EXPECT_EQ(salario[0].at("IMPORTE"), Valor(123.45));
    EXPECT_EQ(salario[1].at("IMPORTE"), Valor(0));
    EXPECT_EQ(salario[2].at("IMPORTE"), Valor(-1));
    EXPECT_EQ(salario[0].at("JURAUX"), Valor(0));  // blank number: 0, not null
    EXPECT_EQ(salario[0].at("JURIS"), Valor(12));
    EXPECT_EQ(salario[0].at("NRODOC"), Valor(12345678));
    EXPECT_EQ(salario[0].at("PERLIQ"), Valor("2002/12"));
    EXPECT_EQ(salario[0].at("DESCRI"), Valor("SERV ANT 2003"));
    EXPECT_EQ(salario[0].at("CATPROG"), Valor("PROG 1"));
    EXPECT_EQ(salario[0].at("NCARGO"), Valor(1));

    const auto afiliado = prueba::LeerTabla(transfer / "AFILIADO.DBF");
    ASSERT_EQ(afiliado.size(), 3U);
    EXPECT_EQ(afiliado[0].at("APENOM"), Valor(T("PEÑA ÉLIDA")));
    EXPECT_EQ(afiliado[0].at("FECNAC"), Valor(Fecha{1970, 6, 15}));
    EXPECT_TRUE(afiliado[1].at("FECNAC").EsNulo());
    EXPECT_TRUE(afiliado[2].at("FECNAC").EsNulo());
    EXPECT_EQ(afiliado[0].at("CANTHIJOS"), Valor(2));
    EXPECT_EQ(afiliado[0].at("CODPOSTAL"), Valor("6300"));

    // Exactly two dialogs: the confirmation before writing and the summary after. The summary
    // lists each file in selection order with lines read and lines transferred.
    ASSERT_EQ(dialogos.llamadas.size(), 2U);
    EXPECT_EQ(dialogos.llamadas[0].texto,
              "SE PEGARAN LOS ARCHIVOS TXT A LAS TABLAS CORRESPONDIENTES\rDE LA CARPETA TABLAS_TRANSFER DE SU "
              "APLICACION.\rSI DESEA RESGUARDAR LA INFORMACION EXISTE PRESIONE CANCELAR,\rDE LO CONTRARIO SE "
              "SOBREESCRIBIRAN LOS MISMOS");
    EXPECT_EQ(dialogos.llamadas[0].titulo, " ATENCION");
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Pregunta);
    EXPECT_EQ(dialogos.llamadas[1].texto,
              "SE HAN PROCESADO 2 ARCHIVOS EN EL SIG. DETALLE :\r\rSALARIO.TXT\rDE 3 SE TRANSFIRIERON 3\r\r"
              "AFILIADO.TXT\rDE 3 SE TRANSFIRIERON 3\r\r\r\r" +
                  T("El Sistema se ubicará en la carpeta TABLAS_TRANSFER") + "\rpara su proceso.");
    EXPECT_EQ(dialogos.llamadas[1].titulo, " TRANSFERENCIA OK");
    EXPECT_EQ(dialogos.llamadas[1].icono, Icono::Ninguno);
    // A progress legend is shown for each file and cleared at the end.
    EXPECT_NE(std::find(pantalla.leyendas.begin(), pantalla.leyendas.end(), "PEGANDO AFILIADO.TXT. ESPERE ..."),
              pantalla.leyendas.end());
    EXPECT_EQ(pantalla.leyenda, "");
    EXPECT_EQ(pantalla.anchoBarra, 15);
}

// Only DATOSEMP and SALARIO are selected, so AFILIADO and REVISTA must keep their earlier bytes.
TEST_F(PegadoTXT, SoloSeReemplazanLasTablasSeleccionadas) {
    TablasAnteriores();
    const auto antes = Contenido();
    Escribir("DATOSEMP.TXT", LineaDatosemp("NUEVO"));
    Escribir("SALARIO.TXT", LineaSalarioP("000000100") + LineaSalarioP("000000200"));
    ASSERT_EQ(Pegar("DATOSEMP.TXT\rSALARIO.TXT"), ResultadoPegado::Pegado);
    const auto despues = Contenido();
    // The same number of names before and after means no working file was left in the folder.
    EXPECT_EQ(despues.size(), antes.size());  // nothing left beside the tables
    EXPECT_EQ(despues.at("AFILIADO.DBF"), antes.at("AFILIADO.DBF"));
    EXPECT_EQ(despues.at("REVISTA.DBF"), antes.at("REVISTA.DBF"));
    const auto datosemp = prueba::LeerTabla(transfer / "DATOSEMP.DBF");
    ASSERT_EQ(datosemp.size(), 1U);
    EXPECT_EQ(datosemp[0].at("NOMEMP"), Valor("NUEVO"));
    EXPECT_EQ(prueba::LeerTabla(transfer / "SALARIO.DBF").size(), 2U);
    EXPECT_EQ(dialogos.Mensajes().back().substr(0, 48), "SE HAN PROCESADO 2 ARCHIVOS EN EL SIG. DETALLE :");
}

// The second paste replaces the table rather than adding to it: 3 records, then 2, leaves only the
// 2. "000000700" with 2 decimals is 7.
TEST_F(PegadoTXT, SegundaConversionDejaSoloSusRegistros) {
    Escribir("SALARIO.TXT", LineaSalarioP("000000100") + LineaSalarioP("000000200") + LineaSalarioP("000000300"));
    ASSERT_EQ(Pegar("SALARIO.TXT"), ResultadoPegado::Pegado);
    Escribir("SALARIO.TXT", LineaSalarioP("000000700") + LineaSalarioP("000000800"));
    ASSERT_EQ(Pegar("SALARIO.TXT"), ResultadoPegado::Pegado);
    const auto salario = prueba::LeerTabla(transfer / "SALARIO.DBF");
    ASSERT_EQ(salario.size(), 2U);
    EXPECT_EQ(salario[0].at("IMPORTE"), Valor(7));
    EXPECT_EQ(salario[1].at("IMPORTE"), Valor(8));
}

// The scripted answer `false` declines the confirmation. The result is Cancelado, the folder is
// unchanged, and only the confirmation dialog appears.
TEST_F(PegadoTXT, CancelarNoCambiaNada) {
    TablasAnteriores();
    const auto antes = Contenido();
    Escribir("SALARIO.TXT", LineaSalarioP("000000100"));
    dialogos.respuestas = {false};
    EXPECT_EQ(Pegar("SALARIO.TXT"), ResultadoPegado::Cancelado);
    EXPECT_EQ(Contenido(), antes);
    EXPECT_EQ(dialogos.llamadas.size(), 1U);
}

// The "corta" line makes the check fail. Pasting is refused both before any check and after a
// failed one, and no table is created.
TEST_F(PegadoTXT, SinComprobacionAprobadaNoSePega) {
    Escribir("SALARIO.TXT", LineaSalarioP("000000100") + "corta\r\n");
    Colec_VTXT colec(carpeta, origen, pantalla, dialogos);
    colec.Seleccionados("SALARIO.TXT");
    EXPECT_EQ(colec.PegarArchivosTXT(), ResultadoPegado::Cancelado);  // not checked yet
    colec.ComprobarArchivosTXT();
    EXPECT_FALSE(colec.ComprobacionOk());
    EXPECT_EQ(colec.PegarArchivosTXT(), ResultadoPegado::Cancelado);
    EXPECT_FALSE(std::filesystem::exists(transfer / "SALARIO.DBF"));
}

TEST_F(PegadoTXT, ValorQueNoCabeDejaFueraSuLinea) {
    // "00009E20" reads as 9E20, more digits than NRODOC holds.
    Escribir("SALARIO.TXT", LineaSalarioP("000000100") + LineaSalarioP("000000100", "00009E20"));
    ASSERT_EQ(Pegar("SALARIO.TXT"), ResultadoPegado::Pegado);
    // Only the readable line is kept; the summary reports 2 read and 1 transferred.
    EXPECT_EQ(prueba::LeerTabla(transfer / "SALARIO.DBF").size(), 1U);
    EXPECT_NE(dialogos.Mensajes().back().find("SALARIO.TXT\rDE 2 SE TRANSFIRIERON 1\r"), std::string::npos);
}

// `cambiar` alters SALARIO.TXT after a successful check and before the paste.
struct CasoCambio {
    const char* nombre;
    void (*cambiar)(const std::filesystem::path& salario);
    const char* mensaje;  ///< UTF-8
};

// Combines the paste fixture with a per-case parameter.
class ArchivoCambiado : public PegadoTXT, public ::testing::WithParamInterface<CasoCambio> {};

// The change hits only SALARIO.TXT. Even so, the paste fails as a whole: the folder is byte for
// byte as before, a single error dialog gives the cause plus a fixed suffix, and no table is
// reported as pasted.
TEST_P(ArchivoCambiado, NingunaTablaSeReemplaza) {
    TablasAnteriores();
    const auto antes = Contenido();
    Escribir("DATOSEMP.TXT", LineaDatosemp("NUEVO"));
    Escribir("SALARIO.TXT", LineaSalarioP("000000100") + LineaSalarioP("000000200") + LineaSalarioP("000000300"));
    Colec_VTXT colec(carpeta, origen, pantalla, dialogos);
    colec.Seleccionados("DATOSEMP.TXT\rSALARIO.TXT");
    colec.ComprobarArchivosTXT();
    ASSERT_TRUE(colec.ComprobacionOk());
    GetParam().cambiar(datos / "SALARIO.TXT");
    EXPECT_EQ(colec.PegarArchivosTXT(), ResultadoPegado::Fallido);
    // DATOSEMP.DBF was complete but is not put in place without SALARIO.DBF.
    EXPECT_EQ(Contenido(), antes);
    ASSERT_EQ(dialogos.Mensajes().size(), 1U);
    EXPECT_EQ(dialogos.Mensajes()[0],
              texto::DesdeUtf8(GetParam().mensaje) + T("\rNO SE MODIFICÓ NINGUNA TABLA DE TABLAS_TRANSFER."));
    EXPECT_EQ(dialogos.llamadas.back().titulo, " ERROR");
    EXPECT_TRUE(colec.TablasPegadas().empty());
}

INSTANTIATE_TEST_SUITE_P(
    EntreComprobacionYPegado, ArchivoCambiado,
    ::testing::Values(CasoCambio{"Borrado", [](const std::filesystem::path& r) { std::filesystem::remove(r); },
                                 "NO SE PUEDE LEER EL ARCHIVO SALARIO.TXT"},
                      CasoCambio{"Acortado",
                                 [](const std::filesystem::path& r) { std::filesystem::resize_file(r, 124 * 2); },
                                 "EL ARCHIVO SALARIO.TXT CAMBIÓ DESPUÉS DE SU VERIFICACIÓN (LÍNEA 3)"},
                      CasoCambio{"LineaModificada",
                                 [](const std::filesystem::path& r) {
                                     prueba::EscribirArchivo(
                                         r, LineaSalarioP("000000100") + "corta\r\n" + LineaSalarioP("000000300"));
                                 },
                                 "EL ARCHIVO SALARIO.TXT CAMBIÓ DESPUÉS DE SU VERIFICACIÓN (LÍNEA 2)"}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// With 3000 lines of SALARIO.TXT, the paste must fail while writing. The earlier tables must stay
// whole, and the error must name the table that could not be written.
TEST_F(PegadoTXT, DiscoLlenoNoDejaTablasAMedias) {
    TablasAnteriores();
    const auto antes = Contenido();
    std::string lineas;
    for (int i = 0; i < 3000; ++i) lineas += LineaSalarioP("000000100");
    Escribir("SALARIO.TXT", lineas);
    ResultadoPegado resultado;
    {
        // `limite` lives only inside this block, so the content checks below run without it.
        const prueba::LimiteDeArchivo limite(64 * 1024);
        resultado = Pegar("SALARIO.TXT");
    }
    EXPECT_EQ(resultado, ResultadoPegado::Fallido);
    EXPECT_EQ(Contenido(), antes);
    ASSERT_FALSE(dialogos.Mensajes().empty());
    EXPECT_EQ(dialogos.Mensajes().back(),
              T("NO SE PUEDE GRABAR LA TABLA SALARIO.DBF EN TABLAS_TRANSFER\rNO SE MODIFICÓ "
                "NINGUNA TABLA DE TABLAS_TRANSFER."));
}

}  // namespace
}  // namespace teso

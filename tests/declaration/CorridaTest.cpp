// Whole runs of the driver: a clean run ends with the declaration, the final tables and the
// archive; refusals stop before any report; failures leave nothing that looks complete.
#include "common/Patrones.h"
#include "common/Texto.h"
#include "data/ArchivoDbf.h"
#include "data/DisenoTablas.h"
#include "declaration/ChequeoReporte.h"
#include "declaration/ClaveArchivo.h"
#include "support/CorridaPrueba.h"
#include "support/PruebasZip.h"
#include "support/TablaPrueba.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>

namespace teso {
namespace {

using prueba::CorridaPrueba;

// Splits only on '\r', the line break of the program's dialogs, and keeps any '\n' as an ordinary
// character. It starts with one empty line, so "" gives {""} and "A\rB\r" gives {"A", "B", ""}: a
// trailing break always adds a last empty element.
std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> lineas(1);
    for (const char c : texto) {
        if (c == '\r')
            lineas.emplace_back();
        else
            lineas.back().push_back(c);
    }
    return lineas;
}

// The parameter picks the payroll variant: true runs the M variant with an M employer code, false
// the P variant with a P code.
class CorridaLimpia : public ::testing::TestWithParam<bool> {};

TEST_P(CorridaLimpia, TerminaConDeclaracionTablasFinalesYArchivo) {
    bench::OpcionesNomina opciones;
    opciones.agentes = 5;
    opciones.varianteM = GetParam();
    opciones.codigoEmpleador = GetParam() ? "M01234" : "P60004";
    CorridaPrueba corrida(opciones);
    // On a failed run the last dialog message is printed in UTF-8, since the dialogs hold text in
    // the program's own encoding.
    ASSERT_EQ(corrida.Ejecutar(), ResultadoCorrida::Limpia) << texto::AUtf8(corrida.dialogos.Mensajes().back());

    const auto& programa = corrida.carpetaPrograma;
    // A clean run still writes an error report, but it must leave nothing in the error folder.
    EXPECT_TRUE(std::filesystem::is_empty(programa.ReportesErr()));
    EXPECT_TRUE(CoincidePatron(corrida.nombreReporteDJ, "??????_NV????_????_??.DJ")) << corrida.nombreReporteDJ;
    EXPECT_TRUE(std::filesystem::exists(programa.ReportesOk() / corrida.nombreReporteDJ));
    // The report a run writes passes the whole check every reader makes.
    const EstadoReporte estado = ChequeoReporte::Revisar(programa.ReportesOk() / corrida.nombreReporteDJ);
    EXPECT_TRUE(estado.Sano()) << texto::AUtf8(estado.Mensaje(corrida.nombreReporteDJ));
    EXPECT_TRUE(CoincidePatron(corrida.nombreArchivoZip, "??????_????_??????_??.ZIP")) << corrida.nombreArchivoZip;
    // The four characters after the archive's first underscore must equal the four after "_NV" in
    // the declaration's name. The same four characters give the archive password below, so both
    // files belong to one run.
    EXPECT_EQ(corrida.nombreArchivoZip.substr(7, 4), corrida.nombreReporteDJ.substr(9, 4));

    // The archive holds the four final tables, encrypted with the run's password.
    const auto zip = programa.Envios() / corrida.nombreArchivoZip;
    const std::string clave = ClaveArchivo(corrida.nombreArchivoZip.substr(7, 4));
    // The archive lists exactly these four tables in this order when opened with the right
    // password. Adding "X" to the password must make the archive test fail.
    EXPECT_EQ(prueba::SieteZipNombres(zip, clave),
              (std::vector<std::string>{"DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF", "SALFINAL.DBF"}));
    EXPECT_TRUE(prueba::SieteZipPrueba(zip, clave));
    EXPECT_FALSE(prueba::SieteZipPrueba(zip, clave + "X"));

    // The run shows one summary dialog, whose four rows follow the order of the final tables.
    ASSERT_EQ(corrida.dialogos.resumenes.size(), 1U);
    const ResumenTablas& resumen = corrida.dialogos.resumenes[0];
    EXPECT_EQ(resumen.titulo, "INFORMACION FINAL OK");
    EXPECT_EQ(resumen.mensaje, "");
    // Row 1 is AFILIADO, with five agents read and captured. Row 3 reads and captures 30 records
    // for the same five generated agents.
    ASSERT_EQ(resumen.filas.size(), 4U);
    EXPECT_EQ(resumen.filas[1].tabla, "AFILIADO");
    EXPECT_EQ(resumen.filas[1].leidos, "5");
    EXPECT_EQ(resumen.filas[1].capturados, "5");
    EXPECT_EQ(resumen.filas[3].leidos, "30");
    EXPECT_EQ(resumen.filas[3].capturados, "30");

    // The final "PROCESO TERMINADO" box is the call before the last, not the last dialog call.
    const auto& ultimo = corrida.dialogos.llamadas.at(corrida.dialogos.llamadas.size() - 2);
    EXPECT_EQ(ultimo.titulo, " OK");
    const auto lineas = Lineas(ultimo.texto);
    ASSERT_EQ(lineas.size(), 17U);
    EXPECT_EQ(lineas[0], "PROCESO TERMINADO");
    EXPECT_EQ(lineas[6], corrida.nombreReporteDJ);
    EXPECT_EQ(lineas[10], corrida.nombreArchivoZip);
    EXPECT_EQ(lineas[15], "este Reporte a : " + corrida.nombreArchivoZip);
    EXPECT_EQ(corrida.dialogos.declaraciones, std::vector<std::string>{corrida.nombreReporteDJ});
    // Only the view of accepted declarations is shown. The progress bar ends at width 15 and its
    // caption is cleared.
    EXPECT_EQ(corrida.pantalla.vistas, std::vector<VistaReportes>{VistaReportes::DeclaracionesOk});
    EXPECT_EQ(corrida.pantalla.anchoBarra, 15);
    EXPECT_EQ(corrida.pantalla.leyenda, "");
}

// Names each instance by its variant, so the tests read CorridaLimpia.../P and .../M.
INSTANTIATE_TEST_SUITE_P(Variantes, CorridaLimpia, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& v) { return v.param ? "M" : "P"; });

// Fields are reversed, numeric widths are changed and two unknown fields are added. The file is
// also saved under a lower-case name, and the run must still be clean.
TEST(Corrida, CamposEnOtroOrdenYCamposDeMasSeAceptan) {
    bench::OpcionesNomina opciones;
    opciones.agentes = 3;
    CorridaPrueba corrida(opciones);
    // The rows are read before the file is removed, so they can be written back under the new
    // layout.
    auto filas = prueba::LeerTabla(corrida.datos / "AFILIADO.DBF");
    auto campos = DisenoTablas::CamposDbf(DisenoTablas::Afiliado());
    std::reverse(campos.begin(), campos.end());
    for (auto& campo : campos)
        if (campo.tipo == 'N') campo.ancho = 10;  // N(10,0) and N(12,2) both report a number
    // These extra fields, one text and one numeric with decimals, must be ignored.
    campos.push_back({"OBSERVA", 'C', 30, 0, 0});
    campos.push_back({"SUELDO", 'N', 12, 2, 0});
    std::filesystem::remove(corrida.datos / "AFILIADO.DBF");
    prueba::CrearTabla(corrida.datos / "afiliado.dbf", campos, filas);
    EXPECT_EQ(corrida.Ejecutar(), ResultadoCorrida::Limpia);
}

// The previous run's final tables in ENVIOS go whatever way this run ends (they are removed on
// another thread, waited for before this run puts its own there); other files there stay.
TEST(Corrida, LasTablasFinalesDeLaCorridaAnteriorSeVanSeaCualSeaElFin) {
    // An empty fin stands for a refusal, where Ejecutar returns no value at all.
    const struct {
        const char* falla;  ///< of the generated payroll; none for a clean run
        std::optional<ResultadoCorrida> fin;
    } casos[] = {
        {nullptr, ResultadoCorrida::Limpia},
        {"agente-sin-afiliado", ResultadoCorrida::ConErrores},
        {"empleador-distinto", std::nullopt},
    };
    const std::vector<std::string> finales = {"DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF", "SALFINAL.DBF"};
    for (const auto& caso : casos) {
        bench::OpcionesNomina opciones;
        opciones.agentes = 4;
        if (caso.falla != nullptr) opciones.fallas = {caso.falla};
        CorridaPrueba corrida(opciones);
        const auto envios = corrida.carpetaPrograma.Envios();
        // Leftover final tables and an unrelated archive are placed before each run. Only the
        // tables must go; the archive must keep its content.
        for (const auto& tabla : finales) prueba::EscribirArchivo(envios / tabla, "de la corrida anterior");
        prueba::EscribirArchivo(envios / "P60004_1111_122002_OA.ZIP", "otro envio");
        EXPECT_EQ(corrida.Ejecutar(), caso.fin) << (caso.falla != nullptr ? caso.falla : "limpia");
        for (const auto& tabla : finales) {
            // The tables exist afterwards only when the run is clean, and then they hold new
            // content rather than the leftover text.
            const bool nueva = caso.fin == ResultadoCorrida::Limpia;
            ASSERT_EQ(std::filesystem::exists(envios / tabla), nueva) << tabla;
            if (nueva) {
                EXPECT_NE(prueba::LeerArchivo(envios / tabla), "de la corrida anterior") << tabla;
            }
        }
        EXPECT_EQ(prueba::LeerArchivo(envios / "P60004_1111_122002_OA.ZIP"), "otro envio");
    }
}

// nombre names the test, fallas goes to the payroll generator, preparar may edit the data folder
// and may be empty, and mensaje is the exact text of the one dialog.
struct CasoRechazo {
    std::string nombre;
    std::vector<std::string> fallas;
    std::function<void(const std::filesystem::path&)> preparar;
    std::string mensaje;
};

class Rechazos : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(Rechazos, SeRechazaAntesDeCrearReporte) {
    bench::OpcionesNomina opciones;
    opciones.agentes = 3;
    opciones.fallas = GetParam().fallas;
    CorridaPrueba corrida(opciones);
    // An empty std::function converts to false, so cases without preparar skip this step.
    if (GetParam().preparar) GetParam().preparar(corrida.datos);
    EXPECT_FALSE(corrida.Ejecutar().has_value());
    // A refusal shows exactly one critical error dialog and nothing else. The message is compared
    // after conversion from UTF-8, with '\r' as its line break.
    ASSERT_EQ(corrida.dialogos.llamadas.size(), 1U);
    EXPECT_EQ(corrida.dialogos.llamadas[0].texto, texto::DesdeUtf8(GetParam().mensaje));
    EXPECT_EQ(corrida.dialogos.llamadas[0].titulo, " ERROR");
    EXPECT_EQ(corrida.dialogos.llamadas[0].icono, Icono::Critico);
    // No error report may exist, so a refusal stops before any report is created.
    EXPECT_TRUE(std::filesystem::is_empty(corrida.carpetaPrograma.ReportesErr()));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Rechazos,
    ::testing::Values(
        CasoRechazo{"DatosempDoble",
                    {"datosemp-doble"},
                    nullptr,
                    "LA TABLA 'DATOSEMP' DEBE CONTENER UN SOLO REGISTRO.\r(Puede tener registros no borrados "
                    "físicamente. Ver punto 8 Manual de Usuario)"},
        CasoRechazo{"DatosempConRegistroBorrado",
                    {},
                    [](const std::filesystem::path& d) {
                        // The only row is copied as a second record and written back with that
                        // record listed in the last argument. The expected message is the same as
                        // for a true duplicate.
                        auto filas = prueba::LeerTabla(d / "DATOSEMP.DBF");
                        filas.push_back(filas.front());
                        std::filesystem::remove(d / "DATOSEMP.DBF");
                        prueba::CrearTablaEntrada(d, "DATOSEMP", filas, false, {1});
                    },
                    "LA TABLA 'DATOSEMP' DEBE CONTENER UN SOLO REGISTRO.\r(Puede tener registros no borrados "
                    "físicamente. Ver punto 8 Manual de Usuario)"},
        CasoRechazo{"EmpleadorDistinto",
                    {"empleador-distinto"},
                    nullptr,
                    "EL CODIGO DE EMPLEADOR DE LA TABLA NO COINCIDE CON EL INGRESADO"},
        CasoRechazo{"DatosempVacia",
                    {},
                    [](const std::filesystem::path& d) {
                        // An empty DATOSEMP is refused with the same message as a missing one.
                        std::filesystem::remove(d / "DATOSEMP.DBF");
                        prueba::CrearTablaEntrada(d, "DATOSEMP", {});
                    },
                    "NO EXISTE DATOSEMP o TABLA VACIA"},
        CasoRechazo{"DatosempSinCodemp",
                    {},
                    [](const std::filesystem::path& d) {
                        std::filesystem::remove(d / "DATOSEMP.DBF");
                        // A table with only NOMEMP lacks CODEMP, and that is refused by name.
                        prueba::CrearTabla(d / "DATOSEMP.DBF", {{"NOMEMP", 'C', 40, 0, 0}}, {{{"NOMEMP", Valor("X")}}});
                    },
                    "LA TABLA 'DATOSEMP' NO TIENE EL CAMPO CODEMP"}),
    [](const ::testing::TestParamInfo<CasoRechazo>& caso) { return caso.param.nombre; });

// The expected message only has to appear inside some dialog, not match it whole.
struct CasoFalla {
    std::string nombre;
    std::function<void(CorridaPrueba&)> preparar;
    std::string mensaje;  ///< a message the run must have shown (substring)
};

class Fallas : public ::testing::TestWithParam<CasoFalla> {};

TEST_P(Fallas, NoQuedaNingunReporteQueParezcaCompleto) {
    bench::OpcionesNomina opciones;
    opciones.agentes = 3;
    CorridaPrueba corrida(opciones);
    GetParam().preparar(corrida);
    EXPECT_EQ(corrida.Ejecutar(), ResultadoCorrida::Fallida);
    const auto mensajes = corrida.dialogos.Mensajes();
    bool visto = false;
    // Any dialog of the run may hold the text; each message is searched for the substring.
    for (const auto& mensaje : mensajes)
        visto = visto || mensaje.find(texto::DesdeUtf8(GetParam().mensaje)) != std::string::npos;
    EXPECT_TRUE(visto) << "falta el mensaje: " << GetParam().mensaje;
    std::error_code ec;
    // The error_code overload keeps a missing folder, or the plain file of
    // CarpetaDeReportesInutilizable, from throwing. Only folders that exist are checked for being
    // empty.
    for (const auto& carpeta : {corrida.carpetaPrograma.ReportesErr(), corrida.carpetaPrograma.ReportesOk()})
        if (std::filesystem::is_directory(carpeta, ec)) {
            EXPECT_TRUE(std::filesystem::is_empty(carpeta)) << carpeta;
        }
    // A failed run opens no viewer and records no declaration.
    EXPECT_TRUE(corrida.dialogos.visores.empty());
    EXPECT_TRUE(corrida.dialogos.declaraciones.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Fallas,
    ::testing::Values(CasoFalla{"TablaDanada",
                                [](CorridaPrueba& c) {
                                    std::string bytes = prueba::LeerArchivo(c.datos / "REVISTA.DBF");
                                    // Byte 4 is the low byte of the dBase record count. Setting it
                                    // to 0x7F (127) makes the header announce far more records
                                    // than the file holds.
                                    bytes[4] = static_cast<char>(0x7F);  // promises more records than it holds
                                    prueba::EscribirArchivo(c.datos / "REVISTA.DBF", bytes);
                                },
                                "REVISTA.DBF"},
                      CasoFalla{"RegistrosTrasElConteo",
                                [](CorridaPrueba& c) {
                                    std::string bytes = prueba::LeerArchivo(c.datos / "AFILIADO.DBF");
                                    // A count of 2 with three records present must be reported
                                    // with both numbers, as in the message below.
                                    bytes[4] = 2;  // three agents, a count of two
                                    prueba::EscribirArchivo(c.datos / "AFILIADO.DBF", bytes);
                                },
                                "AFILIADO.DBF' no es una tabla dBase válida: el encabezado anuncia 2 registros y el "
                                "archivo contiene 3."},
                      CasoFalla{"CarpetaDeReportesInutilizable",
                                [](CorridaPrueba& c) {
                                    // The error folder is replaced by a plain file of the same
                                    // name, so no report can be created in it.
                                    std::filesystem::remove(c.carpetaPrograma.ReportesErr());
                                    prueba::EscribirArchivo(c.carpetaPrograma.ReportesErr(), "no es una carpeta");
                                },
                                "NO SE PUEDE CREAR EL REPORTE DE ERRORES"},
                      // The error report is written and closed in every run, also a clean one.
                      CasoFalla{"ReporteEnDiscoLleno",
                                [](CorridaPrueba& c) {
                                    // The report is written under this ".tmp" name before it gets
                                    // its final ".ERR" name. Linking that name to /dev/full makes
                                    // every write fail as if the disk were full, and the message
                                    // must name the final file.
                                    std::filesystem::create_symlink(
                                        "/dev/full", c.carpetaPrograma.ReportesErr() / "P60004_000101_1202_OA.ERR.tmp");
                                },
                                "NO SE PUDO GRABAR EL REPORTE DE ERRORES 'P60004_000101_1202_OA.ERR' EN"},
                      CasoFalla{"SinTablasModelo",
                                [](CorridaPrueba& c) { std::filesystem::remove(c.programa / "REVMODEL.DBF"); },
                                "PREVIOIN"},
                      CasoFalla{"TablaFinalQueNoCaptura",
                                [](CorridaPrueba& c) {
                                    // A final table without the CUIL field cannot take the posts.
                                    std::filesystem::remove(c.programa / "REVFINAL.DBF");
                                    // A REVFINAL that has only CODEMP cannot take rows that need
                                    // CUIL.
                                    prueba::CrearTabla(c.programa / "REVFINAL.DBF", {{"CODEMP", 'C', 6, 0, 0}}, {});
                                },
                                "CUIL"}),
    [](const ::testing::TestParamInfo<CasoFalla>& caso) { return caso.param.nombre; });

/// Makes a table of the program folder unreadable: its header promises more records than it holds.
void DanarTabla(const std::filesystem::path& ruta) {
    std::string bytes = prueba::LeerArchivo(ruta);
    // A fatal assertion here leaves only this helper, not the calling test; the table must have at
    // least five bytes for byte 4 to exist.
    ASSERT_GT(bytes.size(), 4U) << ruta;
    // Byte 4, the low byte of the record count, is set to 127, so the header announces more
    // records than the table holds.
    bytes[4] = static_cast<char>(0x7F);
    prueba::EscribirArchivo(ruta, bytes);
}

// romper breaks something once stage 2 has filled PREVIOIN, and mensaje must appear in the second
// to last dialog.
struct CasoPrevio {
    std::string nombre;
    std::function<void(CorridaPrueba&)> romper;  ///< once stage 2 has filled PREVIOIN
    std::string mensaje;
};

class PreparacionPrevio : public ::testing::TestWithParam<CasoPrevio> {};

// The seniority table of the final agents is prepared after stage 2: a failure there fails the
// run as a failure of stage 2's own seniority table does, instead of sending blank seniorities.
TEST_P(PreparacionPrevio, UnaFallaDetieneLaCorridaSinTablasFinales) {
    bench::OpcionesNomina opciones;
    opciones.agentes = 3;
    CorridaPrueba corrida(opciones);
    // Broken when stage 2 is over (its last check's caption cleared), before the final tables
    // start beside the declaration.
    bool roto = false;
    std::string anterior;
    // alMostrar sees every caption, and an empty caption means the bar was cleared. anterior keeps
    // the last non-empty caption, so the end of stage 2 is an empty caption that comes right after
    // its last check. roto makes romper run only once.
    corrida.pantalla.alMostrar = [&](const std::string& leyenda) {
        const bool finEtapa2 = leyenda.empty() && anterior == "VERIFICANDO LEGAJOS Y ANTIG. EN REVISTA. ESPERE...";
        if (!leyenda.empty()) anterior = leyenda;
        if (roto || !finEtapa2) return;
        roto = true;
        GetParam().romper(corrida);
    };
    EXPECT_EQ(corrida.Ejecutar(), ResultadoCorrida::Fallida);
    EXPECT_TRUE(roto);
    const auto mensajes = corrida.dialogos.Mensajes();
    ASSERT_GE(mensajes.size(), 2U);
    // The second to last message names what broke, and the last must start with the "could not
    // complete" text (rfind at position 0 is a starts-with test).
    EXPECT_NE(mensajes[mensajes.size() - 2].find(texto::DesdeUtf8(GetParam().mensaje)), std::string::npos)
        << texto::AUtf8(mensajes[mensajes.size() - 2]);
    EXPECT_EQ(mensajes.back().rfind("LA VERIFICACION NO PUDO COMPLETARSE.", 0), 0U) << texto::AUtf8(mensajes.back());
    EXPECT_TRUE(corrida.dialogos.resumenes.empty());
    EXPECT_TRUE(corrida.dialogos.declaraciones.empty());
    // No report, table or archive may be left in any of the three folders.
    for (const auto& carpeta : {corrida.carpetaPrograma.ReportesErr(), corrida.carpetaPrograma.ReportesOk(),
                                corrida.carpetaPrograma.Envios()})
        EXPECT_TRUE(prueba::NombresEn(carpeta).empty()) << carpeta;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PreparacionPrevio,
    ::testing::Values(CasoPrevio{"PrevioinDanada",
                                 [](CorridaPrueba& c) {
                                     // PREVIOIN may be in the root or in the working folder, and
                                     // each copy that exists is damaged.
                                     for (const auto& carpeta : {c.carpetaPrograma.Raiz(), c.carpetaPrograma.Trabajo()})
                                         if (std::filesystem::exists(carpeta / "PREVIOIN.DBF"))
                                             DanarTabla(carpeta / "PREVIOIN.DBF");
                                 },
                                 "PREVIOIN"},
                      CasoPrevio{"SinModeloDeAntiguedades",
                                 [](CorridaPrueba& c) { std::filesystem::remove(c.programa / "REVMODEL.DBF"); },
                                 "RVPREVIO"}),
    [](const ::testing::TestParamInfo<CasoPrevio>& caso) { return caso.param.nombre; });

// A table with more bad records than the report lists: 1000 record lines, one line that
// counts the rest, and the table's total still counts them all.
TEST(Corrida, ElReporteListaMilLineasPorTablaYCuentaElResto) {
    // All 1003 agents get an invalid SEXO, so AFILIADO has 1003 bad records: 1000 are listed, one
    // line counts the other 3, and the total says 1003.
    bench::OpcionesNomina opciones;
    opciones.agentes = 1003;
    CorridaPrueba corrida(opciones);
    auto afiliado = prueba::LeerTabla(corrida.datos / "AFILIADO.DBF");
    for (auto& fila : afiliado) fila["SEXO"] = Valor("X");
    std::filesystem::remove(corrida.datos / "AFILIADO.DBF");
    prueba::CrearTablaEntrada(corrida.datos, "AFILIADO", afiliado);
    ASSERT_EQ(corrida.Ejecutar(), ResultadoCorrida::ConErrores);
    const std::string reporte = corrida.Reporte();
    // The report is made of 86-byte lines, and only the first 80 bytes of each are searched for
    // "Sexo".
    ASSERT_EQ(reporte.size() % 86, 0U);
    std::size_t lineasSexo = 0;
    for (std::size_t i = 0; i < reporte.size(); i += 86)
        if (texto::Contiene(reporte.substr(i, 80), "Sexo")) ++lineasSexo;
    EXPECT_EQ(lineasSexo, 1000U);
    EXPECT_NE(reporte.find(T("  ... y 3 errores más de esta tabla, no listados (se listan 1000)")), std::string::npos);
    EXPECT_NE(reporte.find("Se han detectado 1003 errores."), std::string::npos)
        << texto::AUtf8(reporte.substr(0, 2000));
}

// An amount stored as "inf" or "nan" is no number: stage 1 names its record, instead of a
// failed sum of stage 2 naming an internal field.
TEST(Corrida, ImporteInfinitoSeInformaEnSuRegistro) {
    // Both an infinite and a NaN amount must be caught in stage 1.
    for (const std::string valor : {"inf", "-nan"}) {
        bench::OpcionesNomina opciones;
        opciones.agentes = 2;
        CorridaPrueba corrida(opciones);
        const auto ruta = corrida.datos / "SALARIO.DBF";
        std::string bytes = prueba::LeerArchivo(ruta);
        CampoDbf campo;
        {
            std::string error;
            const auto tabla = ArchivoDbf::Abrir(ruta, error);
            ASSERT_TRUE(tabla) << error;
            campo = tabla->Campos().at(static_cast<std::size_t>(tabla->IndiceCampo("IMPORTE")));
        }
        const auto ancho = static_cast<std::size_t>(campo.ancho);
        // Record 2 (a seniority row of the first post): header length, one record, the field.
        const std::size_t encabezado =
            static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
        const std::size_t registro =
            static_cast<unsigned char>(bytes[10]) | (static_cast<unsigned char>(bytes[11]) << 8);
        // Skips the header and one whole record to land on IMPORTE in record 2. For example, a
        // 161-byte header, 40-byte records and an offset of 12 give 213.
        const std::size_t posicion = encabezado + registro + static_cast<std::size_t>(campo.desplazamiento);
        // The value is right-aligned with spaces to the field width, as dBase numbers are stored.
        bytes.replace(posicion, ancho, std::string(ancho - valor.size(), ' ') + valor);
        prueba::EscribirArchivo(ruta, bytes);
        EXPECT_EQ(corrida.Ejecutar(), ResultadoCorrida::ConErrores) << valor;
        // The error must name record 2 and the amount, and "TRSA" must never show up in the
        // report.
        EXPECT_NE(corrida.Reporte().find(T("     2          Importe del Concepto inválido")), std::string::npos)
            << valor << "\n"
            << texto::AUtf8(corrida.Reporte());
        EXPECT_EQ(corrida.Reporte().find("TRSA"), std::string::npos) << valor;
    }
}

TEST(Corrida, TablaFinalQueNoCapturaMuestraElResumenConError) {
    bench::OpcionesNomina opciones;
    opciones.agentes = 2;
    CorridaPrueba corrida(opciones);
    // A SALFINAL with only CODEMP captures no rows, so the run fails after the summary.
    std::filesystem::remove(corrida.programa / "SALFINAL.DBF");
    prueba::CrearTabla(corrida.programa / "SALFINAL.DBF", {{"CODEMP", 'C', 6, 0, 0}}, {});
    EXPECT_EQ(corrida.Ejecutar(), ResultadoCorrida::Fallida);
    ASSERT_EQ(corrida.dialogos.resumenes.size(), 1U);
    EXPECT_EQ(corrida.dialogos.resumenes[0].titulo, "INFORMACION FINAL C/ERRORES");
    EXPECT_EQ(corrida.dialogos.resumenes[0].mensaje, T("ERROR!!. Hay al menos una tabla que no capturó Registros"));
    // The summary shows the error text, and SALFINAL's row (index 3) shows 0 captured.
    EXPECT_EQ(corrida.dialogos.resumenes[0].filas[3].capturados, "0");
    EXPECT_TRUE(std::filesystem::is_empty(corrida.carpetaPrograma.ReportesOk()));
    // No archive may be made, though other files in ENVIOS are not checked.
    for (const auto& nombre : prueba::NombresEn(corrida.carpetaPrograma.Envios()))
        EXPECT_EQ(nombre.find(".ZIP"), std::string::npos) << nombre;
}

// A run stopped by the user at any step, also while a step runs beside it on the second core
// (stage 2's work tables during stage 1, stage 2's last checks during its first ones, the final
// tables during the declaration), ends as stopped, leaves no report, declaration, table or
// archive, and its working folder empty.
class Detencion : public ::testing::TestWithParam<std::string> {};

TEST_P(Detencion, SeDetieneSinDejarNada) {
    bench::OpcionesNomina opciones;
    opciones.agentes = 2000;
    CorridaPrueba corrida(opciones);
    bool pedida = false;
    // The stop is requested when the chosen step caption appears; the run must then end as
    // stopped.
    corrida.pantalla.alMostrar = [&](const std::string& leyenda) {
        if (leyenda == GetParam()) {
            corrida.pantalla.detener = true;
            pedida = true;
        }
    };
    EXPECT_EQ(corrida.Ejecutar(), ResultadoCorrida::Detenida);
    EXPECT_TRUE(pedida);
    EXPECT_TRUE(corrida.dialogos.resumenes.empty());
    EXPECT_TRUE(corrida.dialogos.declaraciones.empty());
    // The working folder is checked as well, so no work table may remain after the stop.
    for (const auto& carpeta : {corrida.carpetaPrograma.ReportesErr(), corrida.carpetaPrograma.ReportesOk(),
                                corrida.carpetaPrograma.Envios(), corrida.carpetaPrograma.Trabajo()})
        EXPECT_TRUE(prueba::NombresEn(carpeta).empty()) << carpeta;
}

INSTANTIATE_TEST_SUITE_P(Pasos, Detencion,
                         ::testing::Values("VERIFICANDO AFILIADO. ESPERE ...", "VERIFICANDO SALARIO. ESPERE ...",
                                           "VERIFICANDO SALARIO CON AFILIADO. ESPERE...",
                                           "VERIFICANDO APORTES PERSONALES. ESPERE...",
                                           "ARMANDO DECLARACIONES JURADAS. ESPERE ..."),
                         [](const ::testing::TestParamInfo<std::string>& paso) {
                             // Test names keep only the letters of the caption, e.g. "VERIFICANDO
                             // AFILIADO. ESPERE ..." gives "VERIFICANDOAFILIADOESPERE". The
                             // unsigned char cast keeps isalpha defined for bytes above 127.
                             std::string nombre;
                             for (const char c : paso.param)
                                 if (std::isalpha(static_cast<unsigned char>(c))) nombre += c;
                             return nombre;
                         });

}  // namespace
}  // namespace teso

// The declaration report read as sheets: sheet breaks, row contents, totals, adjustment,
// title forms and every kind of bad input.
#include "ReportePrueba.h"

#include "common/LineaCodificada.h"
#include "common/Texto.h"
#include "preview/ReporteDeclaracion.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <fstream>

namespace teso {
namespace {

using prueba::ReportePrueba;

// Companion files take this name with "1" or "2" appended.
constexpr const char* kNombre = "P60004_NV3895_1202_OA.DJ";

class Reporte : public ::testing::Test {
protected:
    prueba::CarpetaTemporal raiz;
    // Every report of a test is written to and opened from this one folder.
    std::filesystem::path carpeta = raiz.Sub("REPORTES_OK");
    prueba::DialogosGuionados dialogos;

    // Writes the report under kNombre, replacing any earlier one, and opens it; the companion
    // files in the folder are left as they are.
    std::unique_ptr<ReporteDeclaracion> Abrir(const ReportePrueba& reporte) {
        reporte.Grabar(carpeta / kNombre);
        return ReporteDeclaracion::Abrir(carpeta, kNombre, dialogos);
    }

    // Writes the bytes as they stand, for input that ReportePrueba cannot produce.
    std::unique_ptr<ReporteDeclaracion> AbrirBytes(const std::string& bytes) {
        prueba::EscribirArchivo(carpeta / kNombre, bytes);
        return ReporteDeclaracion::Abrir(carpeta, kNombre, dialogos);
    }

    /// Rows of each detail sheet, in order.
    static std::vector<int> FilasDetalle(const ReporteDeclaracion& r) {
        std::vector<int> filas;
        // Sheets are numbered from 1 up to CantidadHojas.
        for (int n = 1; n <= r.CantidadHojas(); ++n)
            if (r.Tipo(n) == TipoHoja::Detalle) filas.push_back(static_cast<int>(r.Hoja(n)->detalle.size()));
        return filas;
    }

    static std::vector<int> FilasPersonas(const ReporteDeclaracion& r) {
        std::vector<int> filas;
        for (int n = 1; n <= r.CantidadHojas(); ++n)
            if (r.Tipo(n) == TipoHoja::Personas) filas.push_back(static_cast<int>(r.Hoja(n)->personas.size()));
        return filas;
    }

    // Expects exactly one dialog call; the title has a leading space. The ASSERT returns from this
    // helper only, so the caller's later checks still run.
    void EsperarError(const std::string& texto) {
        ASSERT_EQ(dialogos.llamadas.size(), 1u);
        EXPECT_EQ(dialogos.llamadas[0].texto, texto);
        EXPECT_EQ(dialogos.llamadas[0].titulo, " ERROR");
        EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Critico);
    }
};

struct CasoDetalle {
    const char* nombre;
    int conceptos;  ///< concept lines of heading I: the summary heading is row 30 + conceptos
    std::vector<int> filas;
};

class CortesDetalle : public Reporte, public ::testing::WithParamInterface<CasoDetalle> {};

TEST_P(CortesDetalle, HojasDeCincuentaYSieteFilasYResumenEnteroEnSuHoja) {
    ReportePrueba reporte;
    reporte.rubros[0] = ReportePrueba::Conceptos(GetParam().conceptos);
    const auto r = Abrir(reporte);
    ASSERT_NE(r, nullptr);
    // Rows are 36 + conceptos. With 22 there are 58: the heading would be row 52, so the first
    // sheet stops at 51 and the heading and its 6 rows make a sheet of 7. With 79 there are 115 =
    // 57 + 51 + 7.
    EXPECT_EQ(FilasDetalle(*r), GetParam().filas);
    EXPECT_TRUE(dialogos.llamadas.empty());
}

// The analytic section of a report has 36 rows besides its concepts; the summary heading and
// the 6 rows after it end it.
INSTANTIATE_TEST_SUITE_P(Preview, CortesDetalle,
                         ::testing::Values(CasoDetalle{"SinConceptos", 0, {36}},
                                           // The heading as the 51st row stays; as the 52nd it starts a new sheet.
                                           CasoDetalle{"ResumenEnFila51", 21, {57}},
                                           CasoDetalle{"ResumenEnFila52", 22, {51, 7}},
                                           // Past 57 rows a sheet ends whatever comes.
                                           CasoDetalle{"ResumenEnLaHojaSiguiente", 28, {57, 7}},
                                           CasoDetalle{"ResumenEnHojaSegunda", 79, {57, 51, 7}}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

struct CasoPersonas {
    // Number of person lines; `agentes` is set to the same count.
    long lineas;
    std::vector<int> filas;
};

class CortesPersonas : public Reporte, public ::testing::WithParamInterface<CasoPersonas> {};

TEST_P(CortesPersonas, HojasDeCuarentaYNueveFilasYAlMenosUna) {
    ReportePrueba reporte;
    reporte.personas = ReportePrueba::Personas(GetParam().lineas);
    reporte.agentes = GetParam().lineas;
    const auto r = Abrir(reporte);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(FilasPersonas(*r), GetParam().filas);
    // Besides the person sheets there is one totals sheet and one detail sheet. Zero persons still
    // give one empty person sheet, and 50 give 49 + 1.
    EXPECT_EQ(r->CantidadHojas(), 2 + static_cast<int>(GetParam().filas.size()));
}

INSTANTIATE_TEST_SUITE_P(Preview, CortesPersonas,
                         ::testing::Values(CasoPersonas{0, {0}}, CasoPersonas{1, {1}}, CasoPersonas{49, {49}},
                                           CasoPersonas{50, {49, 1}}, CasoPersonas{98, {49, 49}}));

TEST_F(Reporte, FilasDeDetalleConFormatosBlancosYMontoEnLetras) {
    ReportePrueba reporte;
    reporte.rubros[0] = {"A1B2C3D4;SERV ANT 2003;1234;1234,56;0"};
    const auto r = Abrir(reporte);
    ASSERT_NE(r, nullptr);
    const auto hoja = r->Hoja(2);
    ASSERT_TRUE(hoja);
    // The 36 fixed rows of the section plus the one concept.
    ASSERT_EQ(hoja->detalle.size(), 37u);
    const auto& d = hoja->detalle;
    EXPECT_TRUE(d[0].negrita);
    // Heading rows hold a single blank instead of an empty string.
    EXPECT_EQ(d[0].cantidad, " ");
    EXPECT_EQ(d[0].importe, " ");
    EXPECT_EQ(d[1].cantidad, T("Nº Agentes"));
    EXPECT_EQ(d[1].importe, "Importe");
    EXPECT_EQ(d[2].importe, std::string(17, '-'));
    EXPECT_FALSE(d[2].negrita);
    EXPECT_EQ(d[3].concepto, "A1B2C3D4");
    EXPECT_EQ(d[3].descri, "SERV ANT 2003");
    // Thousands are grouped with "." and decimals written with ",": 1234 gives "1.234" and 1234,56
    // gives "1.234,56".
    EXPECT_EQ(d[3].cantidad, "1.234");
    EXPECT_EQ(d[3].importe, "1.234,56");
    // The heading's subtotal row is bold, with a blank count and the sum of its single concept.
    EXPECT_EQ(d[4].cantidad, " ");
    EXPECT_EQ(d[4].importe, "1.234,56");
    EXPECT_TRUE(d[4].negrita);
    EXPECT_FALSE(d[3].filaCompleta);
    // Row 28 spans the whole width and holds the amount in words, with empty description and
    // amount.
    EXPECT_TRUE(d[28].filaCompleta);
    EXPECT_EQ(d[28].concepto, "Son Pesos : Un mil doscientos treinta y cuatro con 56/100");
    EXPECT_EQ(d[28].descri, "");
    EXPECT_EQ(d[28].importe, "");
}

TEST_F(Reporte, TotalesPorBloqueFilasVaciasYContadores) {
    ReportePrueba reporte;
    // 19 (contracts of a regime of block C) has no row on the form and counts in block B.
    reporte.totales = {"1;3;1000;140;120", "13;1;500;70;60", "7;2;2000,5;280;320,07", "19;1;100;14;0"};
    const auto r = Abrir(reporte);
    ASSERT_NE(r, nullptr);
    const auto& t = r->Totales();
    ASSERT_TRUE(t.filas[1]);
    EXPECT_EQ(t.filas[1]->agentes, "3");
    EXPECT_EQ(t.filas[1]->nominal, "1.000,00");
    EXPECT_EQ(t.filas[7]->nominal, "2.000,50");
    EXPECT_EQ(t.filas[7]->patronal, "320,07");
    // Rows with no line in the report, row 0, and row 19, which has no row on the form, stay
    // empty.
    EXPECT_FALSE(t.filas[2]);
    EXPECT_FALSE(t.filas[19]);
    EXPECT_FALSE(t.filas[0]);
    EXPECT_EQ(t.rubros[0].agentes, "3");
    EXPECT_EQ(t.rubros[1].agentes, "2");
    EXPECT_EQ(t.rubros[1].nominal, "600,00");
    EXPECT_EQ(t.rubros[1].personal, "84,00");
    EXPECT_EQ(t.rubros[2].patronal, "320,07");
    EXPECT_EQ(t.TOTAGGEP, "7");
    EXPECT_EQ(t.TOTAGGND, "6");
    EXPECT_EQ(t.TOTAGAP, "5");
    EXPECT_EQ(t.TOTNOMG, "3.600,50");
    EXPECT_EQ(t.TOTAPPERG, "504,00");
    EXPECT_EQ(t.TOTAPPERGR, "504,00");
    EXPECT_EQ(t.TOTAPPATG, "500,07");
}

struct CasoAjuste {
    const char* nombre;
    const char* companero;  ///< plain first line of companion "1"; nullptr: created by the preview
    // Expected patronal total after the adjustment; TOTAPPATG stays the unadjusted 500,07 in every
    // case.
    const char* patronal;
    const char* total;
    const char* letras;
};

class Ajuste : public Reporte, public ::testing::WithParamInterface<CasoAjuste> {};

// The companion is written, encoded and ended with CRLF, before the report is opened. With "10,5"
// the patronal total becomes 500,07 + 10,5 = 510,57 and the grand total 990,07 + 10,5 = 1.000,57.
// A missing companion or "0" leaves both unchanged.
TEST_P(Ajuste, RubroESumaElAjusteAlasContribuciones) {
    if (GetParam().companero != nullptr)
        prueba::EscribirArchivo(carpeta / (std::string(kNombre) + "1"), CodificarLinea(GetParam().companero) + "\r\n");
    const auto r = Abrir(ReportePrueba());
    ASSERT_NE(r, nullptr);
    const auto& t = r->Totales();
    EXPECT_EQ(t.TOTAPPATGR, GetParam().patronal);
    EXPECT_EQ(t.TOTGAPEAPA, GetParam().total);
    EXPECT_EQ(t.TLPESOS, GetParam().letras);
    EXPECT_EQ(t.TOTAPPATG, "500,07");
}

INSTANTIATE_TEST_SUITE_P(
    Preview, Ajuste,
    ::testing::Values(CasoAjuste{"Creado", nullptr, "500,07", "990,07", "Novecientos noventa con 07/100"},
                      CasoAjuste{"Cero", "0", "500,07", "990,07", "Novecientos noventa con 07/100"},
                      CasoAjuste{"Otro", "10,5", "510,57", "1.000,57", "Un mil con 57/100"}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// The first open creates both companions, each holding an encoded "0" and CRLF. A second open
// after the first is edited reads "2,25" and leaves the file as it found it.
TEST_F(Reporte, AjusteMostradoYCompanerosCreadosUnaSolaVez) {
    const auto r = Abrir(ReportePrueba());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Totales().AJUSTEAPPATGR, "0,00");
    for (const char* sufijo : {"1", "2"})
        EXPECT_EQ(prueba::LeerArchivo(carpeta / (std::string(kNombre) + sufijo)), CodificarLinea("0") + "\r\n");
    prueba::EscribirArchivo(carpeta / (std::string(kNombre) + "1"), CodificarLinea("2,25") + "\r\n");
    const auto otra = ReporteDeclaracion::Abrir(carpeta, kNombre, dialogos);
    ASSERT_NE(otra, nullptr);
    EXPECT_EQ(otra->Totales().AJUSTEAPPATGR, "2,25");
    EXPECT_EQ(prueba::LeerArchivo(carpeta / (std::string(kNombre) + "1")), CodificarLinea("2,25") + "\r\n");
}

TEST_F(Reporte, EncabezadoIgualEnTodasLasHojasConSuNumero) {
    ReportePrueba reporte;
    reporte.rubros[0] = ReportePrueba::Conceptos(60);
    reporte.personas = ReportePrueba::Personas(60);
    reporte.agentes = 60;
    // 60 concepts need two detail sheets, and 60 persons need 49 + 11 rows, so there are 1 + 2 + 2
    // = 5 sheets.
    const auto r = Abrir(reporte);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->CantidadHojas(), 5);
    const std::vector<TipoHoja> tipos{TipoHoja::Totales, TipoHoja::Detalle, TipoHoja::Detalle, TipoHoja::Personas,
                                      TipoHoja::Personas};
    for (int n = 1; n <= 5; ++n) {
        const auto hoja = r->Hoja(n);
        ASSERT_TRUE(hoja);
        EXPECT_EQ(hoja->tipo, tipos[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(hoja->numero, n);
        EXPECT_EQ(hoja->cantidadHojas, 5);
        EXPECT_EQ(hoja->titulo[0], "P60004");
        EXPECT_EQ(hoja->titulo[10], CodigoBarras(prueba::kDigitosBarras));
        EXPECT_EQ(hoja->titulo[11], "30-50060004-3");
    }
    // Numbers outside 1..CantidadHojas give no sheet.
    EXPECT_FALSE(r->Hoja(0));
    EXPECT_FALSE(r->Hoja(6));
    const auto ultima = r->Hoja(5);
    ASSERT_EQ(ultima->personas.size(), 11u);
    // The sixtieth person, the last row of the last sheet.
    EXPECT_EQ(ultima->personas[10][0], "20000000060");
    EXPECT_EQ(ultima->personas[10][6], "GENERAL");
}

TEST_F(Reporte, TituloDeNueveCamposYTituloConPuntoYComaEnLasBarras) {
    ReportePrueba viejo;
    // A title with only nine fields leaves fields 9 to 11 as empty strings.
    viejo.titulo = {"P60004;MUNICIPALIDAD DE EJEMPLO;1;1;12/2002;ORIGINAL;ADICIONAL;15/06/2003;3895"};
    auto r = Abrir(viejo);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Titulo()[8], "3895");
    EXPECT_EQ(r->Titulo()[9], "");
    EXPECT_EQ(r->Titulo()[10], "");
    EXPECT_EQ(r->Titulo()[11], "");

    // The digit pair 26 is drawn by ";": the bar-code text holds the separator.
    ReportePrueba conPuntoYComa;
    const std::string barras = CodigoBarras("2626");
    ASSERT_NE(barras.find(';'), std::string::npos);
    // Field 10 must come back whole, with the ";" inside the bar-code text, and field 11 must
    // still follow it.
    conPuntoYComa.titulo = {"P60004;NOMBRE;1;1;12/2002;ORIGINAL;ADICIONAL;15/06/2003;3895;1;" + barras + ";30-1-3"};
    r = Abrir(conPuntoYComa);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Titulo()[10], barras);
    EXPECT_EQ(r->Titulo()[11], "30-1-3");
}

TEST_F(Reporte, OtraVersionNoSeMuestraYDejaLosCompaneros) {
    ReportePrueba reporte;
    reporte.version = "TESO DDJJ v 140";
    // A wrong version string is refused with the version error; the companion files are still on
    // disk afterwards.
    EXPECT_EQ(Abrir(reporte), nullptr);
    EsperarError("LA VERSION DEL APLICATIVO ES INCORRECTA");
    EXPECT_TRUE(std::filesystem::exists(carpeta / (std::string(kNombre) + "1")));
    EXPECT_TRUE(std::filesystem::exists(carpeta / (std::string(kNombre) + "2")));
}

TEST_F(Reporte, ReporteInexistente) {
    EXPECT_EQ(ReporteDeclaracion::Abrir(carpeta, "NO_ESTA.DJ", dialogos), nullptr);
    // The message names the file that was asked for.
    EsperarError("NO SE HA ENCONTRADO NO_ESTA.DJ");
}

class ReporteDanado : public Reporte, public ::testing::WithParamInterface<prueba::ReporteDanado> {};

// A damaged or cut report shows no sheet at all: its message names the file and where it is
// damaged.
TEST_P(ReporteDanado, NoSeMuestraYElMensajeDiceDondeEstaElDano) {
    EXPECT_EQ(AbrirBytes(GetParam().bytes), nullptr);
    // The message joins the file name and the case's detail with "\r".
    EsperarError(T("EL ARCHIVO P60004_NV3895_1202_OA.DJ ESTÁ DAÑADO O INCOMPLETO:\r") + GetParam().detalle);
}

INSTANTIATE_TEST_SUITE_P(Preview, ReporteDanado, ::testing::ValuesIn(prueba::ReportesDanados()),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

TEST_F(Reporte, ReporteSanoConConceptosEnCadaRubroSeAbre) {
    ReportePrueba reporte;
    for (auto& rubro : reporte.rubros) rubro = ReportePrueba::Conceptos(4);
    // A negative amount, an amount with an exponent, and a ";" inside a description must all be
    // accepted.
    reporte.rubros[4] = {"D9;DESCUENTO;2;-3,25;0", "D8;OTRO; CON PUNTO Y COMA;1;1E3;0"};
    ASSERT_NE(Abrir(reporte), nullptr);
    EXPECT_TRUE(dialogos.llamadas.empty());
}

TEST_F(Reporte, CompaneroDanadoNoSeMuestraConTotalesFalsos) {
    // The companion's name, with its "1" suffix, is what the message names.
    const std::string inicio = T("EL ARCHIVO P60004_NV3895_1202_OA.DJ1 ESTÁ DAÑADO O INCOMPLETO:\r");
    const struct {
        std::string bytes;
        std::string detalle;
    } casos[] = {
        {CodificarLinea("no es un ajuste") + "\r\n", "NO CONTIENE EL IMPORTE DEL AJUSTE POR REDONDEO"},
        {"no es un ajuste\r\n", T("LA LÍNEA 1 (BYTE 1) NO SE PUEDE DECODIFICAR")},
        {CodificarLinea("12,5"), T("EL ARCHIVO ESTÁ CORTADO EN MEDIO DE LA LÍNEA 1")},
    };
    for (const auto& caso : casos) {
        prueba::EscribirArchivo(carpeta / (std::string(kNombre) + "1"), caso.bytes);
        // Cleared on each pass so that EsperarError sees only this pass's dialog.
        dialogos.llamadas.clear();
        // The three cases are an encoded line that is not a number, a line that is not encoded,
        // and a line with no CRLF at the end; in each the report is not shown.
        EXPECT_EQ(Abrir(ReportePrueba()), nullptr);
        EsperarError(inicio + caso.detalle);
    }
}

/// Bytes the program holds in the heap now; 0 under an allocator without these statistics
/// (the sanitizers').
std::size_t MemoriaEnUso() { return mallinfo2().uordblks; }

TEST_F(Reporte, DoscientasMilPersonasSeLeenPorHoja) {
    ReportePrueba doscientasMil;
    // The persons are appended below instead of held in memory: Grabar writes the report without
    // them, and the stream then adds 200000 encoded lines.
    doscientasMil.personas.clear();
    doscientasMil.agentes = 200000;
    doscientasMil.Grabar(carpeta / kNombre);
    {
        // The stream is flushed and closed at the end of this scope, before the report is opened.
        std::ofstream archivo(carpeta / kNombre, std::ios::binary | std::ios::app);
        for (long i = 1; i <= 200000; ++i) archivo << CodificarLinea(ReportePrueba::Persona(i)) << "\r\n";
    }
    const std::size_t antes = MemoriaEnUso();
    const auto r = ReporteDeclaracion::Abrir(carpeta, kNombre, dialogos);
    ASSERT_NE(r, nullptr);
    const std::size_t despues = MemoriaEnUso();
    // 200000 lines make 4081 full sheets and one of 31 rows.
    ASSERT_EQ(r->CantidadHojas(), 2 + 4082);
    const auto ultima = r->Hoja(r->CantidadHojas());
    ASSERT_EQ(ultima->personas.size(), 31u);
    EXPECT_EQ(ultima->personas.back()[0], "20000200000");
    // Sheet 1000 is person sheet 998, so its first row is person 997 × 49 + 1 = 48854, with
    // identifier 20000048854.
    EXPECT_EQ(r->Hoja(1000)->personas.front()[0], std::to_string(20000000000L + (1000 - 3) * 49 + 1));
    // A zero reading before opening means the allocator keeps no statistics, so the memory check
    // is skipped.
    if (antes == 0) GTEST_SKIP() << "sin estadísticas de memoria con este asignador";
    // Opening keeps a few bytes per sheet, not the file (about 24 MB encoded).
    EXPECT_LT(despues - antes, 1u << 20);
}

}  // namespace
}  // namespace teso

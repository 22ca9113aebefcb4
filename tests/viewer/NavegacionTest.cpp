// Paging of a record file: the moves, the navigation rule, "+" and "-", the percentage.
#include "ArchivoVisorPrueba.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace teso::prueba {
namespace {

using Accion = std::function<void(ModeloVisor&)>;

// Each case opens a numbered report of `total` records and applies the moves in order. It then
// gives the page top and percentage expected afterwards. The page holds 29 lines, so the last full
// page of 100 records starts at 71.
struct CasoMovimiento {
    std::string nombre;
    std::int64_t total;
    std::vector<Accion> acciones;
    std::int64_t topeEsperado;
    int porcentajeEsperado;
};

// Lets gtest print a failing case by its name alone rather than as the raw bytes of the struct.
void PrintTo(const CasoMovimiento& caso, std::ostream* os) { *os << caso.nombre; }

// Each move is wrapped as an Accion so that a case can list any sequence of them.
const Accion kAvLinea = [](ModeloVisor& m) { m.AvLinea(); };
const Accion kRetLinea = [](ModeloVisor& m) { m.RetLinea(); };
const Accion kAvPagina = [](ModeloVisor& m) { m.AvPagina(); };
const Accion kRetPagina = [](ModeloVisor& m) { m.RetPagina(); };
const Accion kInicial = [](ModeloVisor& m) { m.PagInicial(); };
const Accion kFin = [](ModeloVisor& m) { m.PagFin(); };

class Movimientos : public ::testing::TestWithParam<CasoMovimiento> {};

// Besides the table values, the test checks that the first and last texts shown are the records at
// Tope and at Posicion minus one. Posicion is therefore one past the last record on screen.
TEST_P(Movimientos, LlevanLaPaginaAlRegistroDeLaTabla) {
    CarpetaTemporal carpeta;
    ModeloVisor modelo = AbrirModelo(carpeta, ReporteNumerado(GetParam().total));
    for (const auto& accion : GetParam().acciones) accion(modelo);
    EXPECT_EQ(modelo.Tope(), GetParam().topeEsperado);
    EXPECT_EQ(modelo.Porcentaje(), GetParam().porcentajeEsperado);
    // Whatever the move, a page of a file longer than the page is always full.
    EXPECT_EQ(modelo.Posicion(), modelo.Tope() + modelo.LineasPagina());
    EXPECT_EQ(TextosPagina(modelo).front(), Renglon(modelo.Tope()));
    EXPECT_EQ(TextosPagina(modelo).back(), Renglon(modelo.Posicion() - 1));
}

// The numbers follow from a 29-line page. Two AvLinea give top 2 and Posicion 31, and with 100
// records the percentage equals Posicion. A third AvPagina from 58 would reach 87 but stops at 71
// = 100 - 29, and RetPagina from 2 stops at 0. With 30 records the last page starts at 1, and
// AvLinea there stays put.
INSTANTIATE_TEST_SUITE_P(
    PaginaDe29, Movimientos,
    ::testing::Values(
        CasoMovimiento{"AlAbrir", 100, {}, 0, 29}, CasoMovimiento{"AvLinea", 100, {kAvLinea, kAvLinea}, 2, 31},
        CasoMovimiento{"AvLineaEnLaUltimaPagina", 100, {kFin, kAvLinea}, 71, 100},
        CasoMovimiento{"RetLineaEnLaPrimera", 100, {kRetLinea}, 0, 29},
        CasoMovimiento{"RetLinea", 100, {kAvPagina, kRetLinea}, 28, 57},
        CasoMovimiento{"AvPagina", 100, {kAvPagina, kAvPagina}, 58, 87},
        CasoMovimiento{"AvPaginaCercaDelFinMuestraLaUltimaLlena", 100, {kAvPagina, kAvPagina, kAvPagina}, 71, 100},
        CasoMovimiento{"RetPagina", 100, {kFin, kRetPagina}, 42, 71},
        CasoMovimiento{"RetPaginaCercaDelPrincipioVaAlCero", 100, {kAvLinea, kAvLinea, kRetPagina}, 0, 29},
        CasoMovimiento{"PagFin", 100, {kFin}, 71, 100}, CasoMovimiento{"PagInicial", 100, {kFin, kInicial}, 0, 29},
        CasoMovimiento{"UnRegistroMasQueLaPagina", 30, {kFin, kAvLinea}, 1, 100}),
    [](const auto& caso) { return caso.param.nombre; });

// Navigation is on only when the file has more records than the 29-line page: 29 records leave it
// off and 30 turn it on. When it is off, the default range is PaginaVisible and ElegirRango
// refuses the other two ranges by returning false. PaginaVisible is accepted either way and stays
// as the current range.
TEST(ReglaDeNavegacion, SoloConUnArchivoMasLargoQueLaPagina) {
    struct Caso {
        std::int64_t total;
        bool habilitada;
    };
    for (const Caso caso : {Caso{0, false}, Caso{1, false}, Caso{29, false}, Caso{30, true}, Caso{500, true}}) {
        CarpetaTemporal carpeta;
        ModeloVisor modelo = AbrirModelo(carpeta, ReporteNumerado(caso.total));
        SCOPED_TRACE(caso.total);
        EXPECT_EQ(modelo.NavegacionHabilitada(), caso.habilitada);
        EXPECT_EQ(modelo.Rango(), caso.habilitada ? RangoImpresion::Completo : RangoImpresion::PaginaVisible);
        EXPECT_EQ(modelo.ElegirRango(RangoImpresion::DesdePosActual), caso.habilitada);
        EXPECT_EQ(modelo.ElegirRango(RangoImpresion::Completo), caso.habilitada);
        EXPECT_TRUE(modelo.ElegirRango(RangoImpresion::PaginaVisible));
        EXPECT_EQ(modelo.Rango(), RangoImpresion::PaginaVisible);
    }
}

// With 20 records every move leaves the page at top 0 and Posicion 20. The page still yields 29
// texts, and the rows past the file are empty.
TEST(ReglaDeNavegacion, UnArchivoQueCabeNoSeMueve) {
    CarpetaTemporal carpeta;
    ModeloVisor modelo = AbrirModelo(carpeta, ReporteNumerado(20));
    for (const auto& accion : {kAvLinea, kAvPagina, kFin, kRetLinea, kRetPagina}) {
        accion(modelo);
        EXPECT_EQ(modelo.Tope(), 0);
        EXPECT_EQ(modelo.Posicion(), 20);
    }
    const auto textos = TextosPagina(modelo);
    ASSERT_EQ(textos.size(), 29u);
    EXPECT_EQ(textos[19], Renglon(19));
    EXPECT_EQ(textos[20], "");
}

// Growing a 29-line page by 10 keeps the top at 1 and extends the bottom. Posicion goes from 30 to
// 40, and the last row shown is record 39.
TEST(Agrandar, CreceHastaElLugarDePantalla) {
    CarpetaTemporal carpeta;
    ModeloVisor modelo = AbrirModelo(carpeta, ReporteNumerado(100));
    modelo.AvLinea();
    modelo.ElegirRango(RangoImpresion::PaginaVisible);
    EXPECT_EQ(modelo.Agrandar(10), 10);
    EXPECT_EQ(modelo.LineasPagina(), 39);
    EXPECT_EQ(modelo.Tope(), 1);
    EXPECT_EQ(modelo.Posicion(), 40);
    EXPECT_EQ(TextosPagina(modelo).back(), Renglon(39));
    // The navigation rule runs again: the range goes back to "Completo".
    EXPECT_EQ(modelo.Rango(), RangoImpresion::Completo);
}

// With 40 records the page grows only to 41 lines, one past the file, so Agrandar returns 41 - 29
// = 12 rather than 1000. At 41 lines the file fits and navigation turns off. A further call adds
// nothing and returns 0.
TEST(Agrandar, ParaConElArchivoEnteroYUnaLineaMas) {
    CarpetaTemporal carpeta;
    ModeloVisor modelo = AbrirModelo(carpeta, ReporteNumerado(40));
    EXPECT_EQ(modelo.Agrandar(1000), 12);
    EXPECT_EQ(modelo.LineasPagina(), 41);
    EXPECT_FALSE(modelo.NavegacionHabilitada());
    EXPECT_EQ(modelo.Rango(), RangoImpresion::PaginaVisible);
    EXPECT_EQ(modelo.Agrandar(1000), 0);
    EXPECT_EQ(modelo.LineasPagina(), 41);
}

// On the last page the bottom stays on the last record and the top moves up. From top 11 (40 -
// 29), five more lines give 34 lines and top 6 (40 - 34).
TEST(Agrandar, EnLaUltimaPaginaCreceHaciaArribaYQuedaLlena) {
    CarpetaTemporal carpeta;
    ModeloVisor modelo = AbrirModelo(carpeta, ReporteNumerado(40));
    modelo.PagFin();
    ASSERT_EQ(modelo.Tope(), 11);
    modelo.Agrandar(5);
    EXPECT_EQ(modelo.LineasPagina(), 34);
    EXPECT_EQ(modelo.Tope(), 6);
    EXPECT_EQ(modelo.Posicion(), 40);
    // Growing past the file brings every record back into view.
    modelo.Agrandar(1000);
    EXPECT_EQ(modelo.Tope(), 0);
    EXPECT_EQ(TextosPagina(modelo)[0], Renglon(0));
}

// After AvPagina the top is 29 and Posicion is 58. Each Achicar keeps the top and drops the bottom
// row, so Posicion becomes 57. At kLineasMinimas, 11 lines, Achicar returns false, and the last
// row shown is record 39 = 29 + 11 - 1.
TEST(Achicar, QuitaUnaLineaHastaOnce) {
    CarpetaTemporal carpeta;
    ModeloVisor modelo = AbrirModelo(carpeta, ReporteNumerado(100));
    modelo.AvPagina();
    EXPECT_TRUE(modelo.Achicar());
    EXPECT_EQ(modelo.LineasPagina(), 28);
    EXPECT_EQ(modelo.Tope(), 29);
    EXPECT_EQ(modelo.Posicion(), 57);
    while (modelo.LineasPagina() > ModeloVisor::kLineasMinimas) EXPECT_TRUE(modelo.Achicar());
    EXPECT_FALSE(modelo.Achicar());
    EXPECT_EQ(modelo.LineasPagina(), 11);
    EXPECT_EQ(modelo.Tope(), 29);
    EXPECT_EQ(TextosPagina(modelo).back(), Renglon(39));
}

// With 12 records on a 29-line page, shrinking down to 12 lines keeps Posicion at 12 because the
// whole file still fits.
TEST(Achicar, ConElArchivoEnteroEnPantallaNoVuelveAMostrarLaPagina) {
    CarpetaTemporal carpeta;
    ModeloVisor modelo = AbrirModelo(carpeta, ReporteNumerado(12));
    modelo.MostrarTema(0);  // no topics: nothing happens
    for (int i = 29; i > 12; --i) {
        ASSERT_TRUE(modelo.Achicar());
        EXPECT_EQ(modelo.LineasPagina(), i - 1);
        EXPECT_EQ(modelo.Posicion(), 12);
    }
    // From 12 lines on the file no longer fits on the page: the moves come back.
    EXPECT_TRUE(modelo.Achicar());
    EXPECT_EQ(modelo.LineasPagina(), 11);
    EXPECT_TRUE(modelo.NavegacionHabilitada());
    EXPECT_EQ(modelo.Rango(), RangoImpresion::Completo);
    // Posicion now follows the 11-line page, and the last full page starts at 12 - 11 = 1.
    EXPECT_EQ(modelo.Posicion(), 11);
    modelo.PagFin();
    EXPECT_EQ(modelo.Tope(), 1);
}

}  // namespace
}  // namespace teso::prueba

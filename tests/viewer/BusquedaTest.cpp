// The two searches: from the beginning and from right below the page's top record.
#include "ArchivoVisorPrueba.h"

#include "common/Texto.h"

#include <gtest/gtest.h>

namespace teso::prueba {
namespace {

// 3000 records (several read blocks): "Alfa" on 5 and 6, "beta" in bold on 2050, "Ñandú" on
// 2990, near the end.
std::string ReporteConMarcas() {
    // Records 5 and 6 hold the text in different cases, 2050 is bold (code 1010), and 2990 holds
    // accented letters.
    return ReporteNumerado(3000, {{5, "    1          Alfa de prueba"},
                                  {6, "    2          ALFA repetida"},
                                  {2050, "beta", "1010"},
                                  {2990, T("Ñandú del final")}});
}

// topeInicial is reached by moving down one line at a time from 0.
struct CasoBusqueda {
    std::string nombre;
    std::int64_t topeInicial;
    bool desdePrincipio;
    std::string buscado;
    std::int64_t topeEsperado;  // -1: not found
};

// Lets gtest name a failing case by nombre instead of dumping the struct.
void PrintTo(const CasoBusqueda& caso, std::ostream* os) { *os << caso.nombre; }

class Busqueda : public ::testing::TestWithParam<CasoBusqueda> {};

TEST_P(Busqueda, MuestraElRegistroHalladoArribaYMarcado) {
    const CasoBusqueda& caso = GetParam();
    CarpetaTemporal carpeta;
    ModeloVisor modelo = AbrirModelo(carpeta, ReporteConMarcas());
    while (modelo.Tope() < caso.topeInicial) modelo.AvLinea();
    ASSERT_EQ(modelo.Tope(), caso.topeInicial);

    // From the beginning the search starts at record 0; otherwise it starts at the record after
    // the top.
    const bool hallado = modelo.Buscar(caso.desdePrincipio, caso.buscado);

    // The searched text is kept even when nothing is found or the text is empty.
    EXPECT_EQ(modelo.TextoBuscado(), caso.buscado);
    if (caso.topeEsperado < 0) {
        EXPECT_FALSE(hallado);
        EXPECT_EQ(modelo.Tope(), caso.topeInicial);  // the page shown before comes back
        EXPECT_FALSE(modelo.PrimeraMarcada());
    } else {
        EXPECT_TRUE(hallado);
        EXPECT_EQ(modelo.Tope(), caso.topeEsperado);
        EXPECT_TRUE(modelo.PrimeraMarcada());
    }
}

// With the top at 40, a search from the beginning finds 5, and record 0 itself can be found. From
// position 5 the search skips the top and finds 6; from 4 it finds 5; from 6 nothing is left. 2050
// lies beyond the first read block. The style code is searched as well: "beta" plus 76 blanks
// fills the 80 characters, then comes "1010". An empty text finds nothing.
INSTANTIATE_TEST_SUITE_P(Casos, Busqueda,
                         ::testing::Values(CasoBusqueda{"DesdePrincipioSinDistinguirMayusculas", 40, true, "alfa", 5},
                                           CasoBusqueda{"DesdePrincipioEmpiezaEnElCero", 40, true, "RENGLON 000000", 0},
                                           CasoBusqueda{"DesdePosicionNoHallaElTope", 5, false, "alfa", 6},
                                           CasoBusqueda{"DesdePosicionEmpiezaJustoDebajoDelTope", 4, false, "alfa", 5},
                                           CasoBusqueda{"DesdePosicionSinMasCoincidencias", 6, false, "alfa", -1},
                                           CasoBusqueda{"EnOtroBloqueDeLectura", 0, false, "BETA", 2050},
                                           CasoBusqueda{"ElCodigoDeEstiloTambienCuenta", 0, true,
                                                        "beta" + std::string(76, ' ') + "1010", 2050},
                                           CasoBusqueda{"AcentosSinDistinguirMayusculas", 0, true, T("ñANDÚ"), 2990},
                                           CasoBusqueda{"NoHallado", 12, true, "gamma", -1},
                                           CasoBusqueda{"TextoVacioNoBusca", 12, true, "", -1}),
                         [](const auto& caso) { return caso.param.nombre; });

// Matches are at 90 and 95 of 100 records. With the top at 90 the page runs past the last record:
// Posicion stops at 100, and row 10 of the page is empty.
TEST(Busqueda, CercaDelFinSigueDesdeElRegistroHalladoYNoLoRepite) {
    CarpetaTemporal carpeta;
    ModeloVisor modelo = AbrirModelo(carpeta, ReporteNumerado(100, {{90, "ZETA"}, {95, "zeta"}}));
    ASSERT_TRUE(modelo.Buscar(true, "zeta"));
    EXPECT_EQ(modelo.Tope(), 90);
    EXPECT_EQ(modelo.Posicion(), 100);  // a page cut short by the end of the file
    EXPECT_EQ(TextosPagina(modelo)[10], "");
    // The next search starts at 91 and finds 95. A third search fails and leaves the top where it
    // was.
    ASSERT_TRUE(modelo.Buscar(false, "zeta"));
    EXPECT_EQ(modelo.Tope(), 95);
    EXPECT_FALSE(modelo.Buscar(false, "zeta"));
    EXPECT_EQ(modelo.Tope(), 95);
    // One line up from the cut page moves exactly one line.
    modelo.RetLinea();
    EXPECT_EQ(modelo.Tope(), 94);
}

// The page is 29 lines, so the percentage counts up to the record after the page: (2050 + 29) ×
// 100 / 3000 = 69 in integer division.
TEST(Busqueda, ElRegistroHalladoEsLaPrimeraLineaDeLaPagina) {
    CarpetaTemporal carpeta;
    ModeloVisor modelo = AbrirModelo(carpeta, ReporteConMarcas());
    ASSERT_TRUE(modelo.Buscar(true, "beta"));
    const LineaVisor& primera = modelo.Lineas().front();
    EXPECT_EQ(texto::RecortarDerecha(primera.texto), "beta");
    EXPECT_TRUE(primera.negrita);
    EXPECT_EQ(modelo.Porcentaje(), 2079 * 100 / 3000);
    // Any move shows the page again, without the mark.
    modelo.AvLinea();
    EXPECT_FALSE(modelo.PrimeraMarcada());
}

}  // namespace
}  // namespace teso::prueba

// The progress bar of the main screen.
#include "common/AvanzarBarra.h"

#include "support/FakePantalla.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace teso {
namespace {

struct CasoAncho {
    long i;
    long n;
    int ancho;
};

class BarraAncho : public ::testing::TestWithParam<CasoAncho> {};

TEST_P(BarraAncho, ParteEnteraDeLaProporcion) { EXPECT_EQ(AnchoBarra(GetParam().i, GetParam().n), GetParam().ancho); }

INSTANTIATE_TEST_SUITE_P(Registros, BarraAncho,
                         ::testing::Values(CasoAncho{1, 1000, 4}, CasoAncho{500, 1000, 2292},
                                           CasoAncho{1000, 1000, 4585}, CasoAncho{1, 3, 1528}, CasoAncho{2, 3, 3056},
                                           CasoAncho{1, 1, 4585}, CasoAncho{300000, 300000, 4585},
                                           CasoAncho{1, 300000, 0}, CasoAncho{5, 0, 0}));

TEST(AvanzarBarra, RepaintsOnlyWhenTheWidthChanges) {
    prueba::FakePantalla pantalla;
    AvanzarBarra(1, 1000, pantalla);
    EXPECT_EQ(pantalla.anchoBarra, 4);
    EXPECT_EQ(pantalla.repintadas, 1);
    AvanzarBarra(1, 1000, pantalla);
    EXPECT_EQ(pantalla.repintadas, 1);

    // A whole loop repaints once per distinct width, not once per record.
    prueba::FakePantalla recorrido;
    std::set<int> anchos;
    for (long i = 1; i <= 100000; ++i) {
        AvanzarBarra(i, 100000, recorrido);
        anchos.insert(AnchoBarra(i, 100000));
    }
    EXPECT_EQ(recorrido.anchoBarra, 4585);
    EXPECT_EQ(recorrido.repintadas, static_cast<int>(anchos.size()));
    EXPECT_LT(recorrido.repintadas, 4600);
}

/// A screen that keeps every width the bar was given, in order.
class PantallaAnchos : public prueba::FakePantalla {
public:
    std::vector<int> anchos;
    void PonerAnchoBarra(int ancho) override {
        anchos.push_back(ancho);
        FakePantalla::PonerAnchoBarra(ancho);
    }
};

TEST(AvanceBarra, DaLosMismosAnchosQueCadaRegistro) {
    // Walks shorter and longer than the bar is wide, a width that falls on a record exactly
    // (n a multiple of 4585), walks started anew, and records past either end.
    for (const long n : {1L, 2L, 7L, 917L, 4584L, 4585L, 4586L, 9170L, 10007L, 600000L, 1000003L}) {
        PantallaAnchos registroARegistro;
        PantallaAnchos porTramos;
        AvanceBarra avance(n, porTramos);
        for (long i = 1; i <= n; ++i) {
            AvanzarBarra(i, n, registroARegistro);
            avance.Avanzar(i);
        }
        EXPECT_EQ(porTramos.anchos, registroARegistro.anchos) << "n = " << n;
        ASSERT_FALSE(porTramos.anchos.empty());
        EXPECT_EQ(porTramos.anchos.back(), 4585);
        for (const long i : {n / 2 + 1, 1L, n, n + 1, 0L, -3L}) {
            AvanzarBarra(i, n, registroARegistro);
            avance.Avanzar(i);
            EXPECT_EQ(porTramos.anchoBarra, registroARegistro.anchoBarra) << "n = " << n << ", i = " << i;
        }
    }
}

TEST(AvanceBarra, SinRegistrosNoMueveLaBarra) {
    prueba::FakePantalla pantalla;
    AvanceBarra avance(0, pantalla);
    avance.Avanzar(0);
    avance.Avanzar(1);
    EXPECT_EQ(pantalla.anchoBarra, 15);
    EXPECT_EQ(pantalla.repintadas, 0);
}

TEST(AvanzarBarra, WithoutRecordsLeavesTheBar) {
    prueba::FakePantalla pantalla;
    AvanzarBarra(0, 0, pantalla);
    EXPECT_EQ(pantalla.anchoBarra, 15);
    EXPECT_EQ(pantalla.repintadas, 0);
}

}  // namespace
}  // namespace teso

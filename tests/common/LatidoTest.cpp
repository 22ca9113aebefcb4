// The heartbeat of long work: its first chance calls at once, the steps of a sort are counted
// over all the copies the sort makes of its comparison, and a large vector is filled as
// `assign` fills it, beating between runs.
#include "common/Latido.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace teso {
namespace {

/// A heartbeat whose interval has already passed: its next chance calls it.
struct LatidoVencido {
    int llamadas = 0;
    Latido latido{[this] { ++llamadas; }};
    LatidoVencido() { std::this_thread::sleep_for(std::chrono::milliseconds(60)); }
};

// Work that takes over from other work beats at its first chance: the other's last beat may be
// up to 50 ms old already.
TEST(Latido, LaPrimeraOportunidadLlamaSinEsperar) {
    int llamadas = 0;
    Latido latido([&llamadas] { ++llamadas; });
    EXPECT_EQ(llamadas, 0);  // made, not yet asked
    latido.TalVez();
    EXPECT_EQ(llamadas, 1);
}

TEST(Latido, LasCopiasDeUnaComparacionCuentanJuntas) {
    LatidoVencido vencido;
    const auto comparacion = ComparacionConLatido(vencido.latido, std::less<>());
    for (int copia = 0; copia < 4; ++copia) {
        auto parte = comparacion;  // as a sort hands one to each part it sorts
        for (int i = 0; i < 0x1000; ++i) EXPECT_TRUE(parte(1, 2));
    }
    EXPECT_EQ(vencido.llamadas, 1);  // 4 x 4,096 = 16,384 comparisons
}

TEST(Latido, AsignarDejaLoQueDejaAssignYLate) {
    for (const std::size_t cuantos :
         {std::size_t{0}, std::size_t{1}, std::size_t{1} << 20U, (std::size_t{1} << 21U) + 3}) {
        LatidoVencido vencido;
        std::vector<int> vector = {7, 8, 9};
        AsignarConLatido(vector, cuantos, 5, vencido.latido);
        EXPECT_EQ(vector, std::vector<int>(cuantos, 5)) << cuantos;
        if (cuantos > 0)
            EXPECT_GE(vencido.llamadas, 1) << cuantos;
        else
            EXPECT_EQ(vencido.llamadas, 0);
    }
}

}  // namespace
}  // namespace teso

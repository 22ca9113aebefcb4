// The digits behind a bar-code font text, and the bar widths of interleaved 2 of 5.
#include "declaration/CodigoBarras.h"
#include "preview/BarrasIntercaladas.h"

#include <gtest/gtest.h>

namespace teso {
namespace {

TEST(BarrasIntercaladas, DigitosDeVueltaDelTextoDeLaFuente) {
    for (const std::string digitos : {"0123", "9999", "0090", "1038951600042112200201", "2626"})
        EXPECT_EQ(BarrasIntercaladas::Digitos(CodigoBarras(digitos)), digitos) << digitos;
    EXPECT_EQ(BarrasIntercaladas::Digitos("{} "), "");
    EXPECT_EQ(BarrasIntercaladas::Digitos(""), std::nullopt);
    EXPECT_EQ(BarrasIntercaladas::Digitos("sin marco"), std::nullopt);
    EXPECT_EQ(BarrasIntercaladas::Digitos(std::string("{") + char(127) + "} "), std::nullopt);
}

TEST(BarrasIntercaladas, InicioParesYFin) {
    // "38": bars of 3 (wide wide narrow narrow narrow), spaces of 8 (wide narrow narrow wide narrow).
    EXPECT_EQ(BarrasIntercaladas::Anchos("38"), (std::vector<int>{1, 1, 1, 1, 3, 3, 3, 1, 1, 1, 1, 3, 1, 1, 3, 1, 1}));
    // Every pair holds two wide bars and two wide spaces: 18 modules.
    EXPECT_EQ(BarrasIntercaladas::Anchos("1234").size(), 4u + 20u + 3u);
    EXPECT_TRUE(BarrasIntercaladas::Anchos("123").empty());
    EXPECT_TRUE(BarrasIntercaladas::Anchos("").empty());
    EXPECT_TRUE(BarrasIntercaladas::Anchos("1a").empty());
}

}  // namespace
}  // namespace teso

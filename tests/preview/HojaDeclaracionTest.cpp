// Rules of the sheets that the preview window only applies.
#include "preview/HojaDeclaracion.h"

#include <gtest/gtest.h>

namespace teso {
namespace {

TEST(Hojas, AdicionarZipSoloEnLasDosPrimeras) {
    const std::pair<int, bool> casos[] = {{0, false}, {1, true}, {2, true}, {3, false}, {40, false}};
    for (const auto& [hoja, permitido] : casos) EXPECT_EQ(AdicionarZipEnHoja(hoja), permitido) << hoja;
}

}  // namespace
}  // namespace teso

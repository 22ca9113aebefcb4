#pragma once

#include <array>
#include <string_view>

namespace teso {

/// The four final tables of a clean run, in the order they are built and packed.
inline constexpr std::array<std::string_view, 4> kTablasFinales = {"DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF",
                                                                   "SALFINAL.DBF"};

}  // namespace teso

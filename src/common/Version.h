#pragma once

#include <string_view>

namespace teso {

/// The version tag of the system: heads every declaration report, is scrambled into the
/// sending archive's trailer and names the server's version file.
inline constexpr std::string_view kEtiquetaVersion = "TESO DDJJ v 141";

}  // namespace teso

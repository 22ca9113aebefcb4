#pragma once

#include <string>

namespace teso {

/// The workstation's network name as the system reports it, at most 20 characters (longer
/// names are cut). Returns "" when the system cannot tell it.
std::string NombreEquipo();

}  // namespace teso

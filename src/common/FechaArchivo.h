#pragma once

#include "common/Fecha.h"

#include <optional>
#include <string>

namespace teso {

/// The last-modified date and time of a file, in the workstation's local time, to the
/// second. Returns nullopt when the file does not exist or cannot be examined.
std::optional<FechaHora> FechaArchivo(const std::string& ruta);

}  // namespace teso

#pragma once

#include <string>
#include <system_error>

namespace teso {

/// The operating system's reason for a failed file operation, in the words of the Spanish
/// desktop (Windows-1252), so that a message says why and never in English.
std::string MotivoSistema(const std::error_code& ec);

}  // namespace teso

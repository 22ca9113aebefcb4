#pragma once

#include <filesystem>
#include <string>

namespace teso::cli {

/// `tesodj recibo ARCHIVO.REC`: checks a receipt (a path, or a name in RECIBOS) as the receipt
/// window does and prints its values, one "caption: value" line each. Returns 0; 1 for a file
/// that is not a receipt of this version (its message on standard error).
int ComandoRecibo(const std::filesystem::path& programa, const std::string& recibo);

}  // namespace teso::cli

#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace teso {

/// The ordinary file of `carpeta` whose name equals `nombre` regardless of letter case: a
/// folder copied from another system may hold "p60004_3895_122002_oa.zip". A name that is
/// not a bare file name (empty, ".", "..", or holding "/" or "\") finds nothing. nullopt
/// when there is no such file or the folder cannot be read.
std::optional<std::filesystem::path> ArchivoEnCarpeta(const std::filesystem::path& carpeta, std::string_view nombre);

}  // namespace teso

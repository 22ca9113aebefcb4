#pragma once

#include <filesystem>
#include <string_view>

namespace teso {

/// The data folder of the automatic mode (the program started with text on its command line):
/// the folder the text names when it is one; otherwise the folder "TESO" at the root of the
/// volume that holds `actual` (the current folder). Never fails: a folder that does not exist
/// is returned all the same, and the main screen says it cannot be opened.
std::filesystem::path CarpetaModoAutomatico(std::string_view texto, const std::filesystem::path& actual);

/// The root of the volume (mount point) that holds `carpeta`: the last folder going up whose
/// parent lies on another device. `carpeta` itself when it cannot be examined.
std::filesystem::path RaizDelVolumen(const std::filesystem::path& carpeta);

}  // namespace teso

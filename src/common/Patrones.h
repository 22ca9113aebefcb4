#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace teso {

/// Whether a file name matches a pattern, letter case ignored: "?" stands for exactly one
/// character, "*" for any run of characters (none included), and several patterns may be
/// joined by ";" ("DATOSEMP.DBF;AFILIADO.DBF"), any of them matching. "*.*" matches every
/// name, with or without a dot. An empty pattern matches nothing. Cannot fail.
bool CoincidePatron(std::string_view nombre, std::string_view patron);

/// The names (without folder) of the ordinary files in `carpeta` that match `patron`, sorted
/// without regard to letter case. Sub-folders are left out. Names are the bytes the file
/// system holds. Returns an empty list when the folder is missing or cannot be read.
std::vector<std::string> ArchivosQueCoinciden(const std::string& carpeta, std::string_view patron);

}  // namespace teso

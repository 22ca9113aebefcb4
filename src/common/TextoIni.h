#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace teso {

/// One "Clave=valor" line of a settings file: the key in capitals, both trimmed.
using ValorIni = std::pair<std::string, std::string>;

/// The text of a settings file, at most 64 KiB of it (a file that is not one, a disk image
/// renamed TESO.INI, cannot exhaust memory); nullopt when it cannot be read.
std::optional<std::string> LeerArchivoIni(const std::filesystem::path& ruta);

/// The values of section `seccion` (named without brackets, letter case ignored) of the
/// text of an INI file, in file order. Lines end in CR LF or LF; blank lines, comments (";"
/// or "#") and lines without "=" are skipped; the value is everything after the first "=".
/// Cannot fail.
std::vector<ValorIni> ValoresIni(std::string_view ini, std::string_view seccion);

/// The text of an INI file with section `seccion` replaced by `cuerpo` (its "Clave=valor"
/// lines, CR LF ended), or added at the end when it is not there. Every other section and
/// line stays as it was. Cannot fail.
std::string ReemplazarSeccionIni(std::string_view ini, std::string_view seccion, std::string_view cuerpo);

}  // namespace teso

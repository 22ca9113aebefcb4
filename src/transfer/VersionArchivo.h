#pragma once

#include "common/Version.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace teso {

/// Opening marker of the version trailer line (12 characters).
inline constexpr std::string_view kMarcaInicioVersion = "[[VERSION]]:";
/// Closing marker of the version trailer line (5 characters).
inline constexpr std::string_view kMarcaFinVersion = "[FIN]";

/// The system's substitution scrambler: for each character, blanks skipped, its upper-case
/// code minus a fixed offset is a position (from 1) in a fixed alphabet of 46 characters,
/// and that character is written. The alphabet covers the codes of "0" to "]", so every
/// character of the version tag falls inside it; a character outside gives "~" (which the
/// alphabet does not hold). One output character per non-blank input character.
std::string CifrarVersion(std::string_view texto);

/// The version trailer: CR LF, the opening marker, CifrarVersion of the version tag, the
/// closing marker, CR LF (33 bytes; the last 31 are the marked line and its CR LF).
std::string LineaVersion();

/// Whether the file carries the version trailer: reads one line (up to CR LF or the end)
/// from the byte 31 before the end and looks for the scrambled version tag in it. False
/// for a file that is missing, unreadable or shorter than 31 bytes.
bool ArchivoVersionOk(const std::filesystem::path& archivo);

/// Writes the version trailer as the comment of the ZIP archive, so the file ends with the
/// trailer and stays a valid ZIP for every reader; writing it again replaces the comment
/// instead of adding a second trailer. False with the reason (Spanish) in `error` when the
/// archive cannot be read or written; the archive is then unchanged.
bool GrabarVersion(const std::filesystem::path& archivoZip, std::string& error);

}  // namespace teso

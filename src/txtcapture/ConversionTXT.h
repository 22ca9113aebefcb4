#pragma once

#include "common/Fecha.h"
#include "common/Valor.h"
#include "txtcapture/DisenoTXT.h"

#include <optional>
#include <string_view>

namespace teso::conversion_txt {

/// `FechaOVacio`: the date a text denotes in the system's short date form, day, month and
/// four-digit year separated by "/" (or "-"), one or two digits for day and month, blanks
/// around it allowed ("15/06/2003", " 1/6/2003 "). nullopt for a blank text, for any other
/// form and for a day that does not exist (31/04/2003).
std::optional<Fecha> FechaOVacio(std::string_view texto);

/// The value a field of a TXT line takes in its table: for C the columns as they stand; for N
/// the columns read as a number from the left (blanks skipped, a leading sign allowed, reading
/// stops at the first character that cannot continue it, nothing readable gives 0) divided by
/// 10 to the power of the decimals ("000012345" with 2 decimals gives 123.45, "00000-100"
/// gives 0, "-00000100" gives -1); for D the date, or null when the text is not one. Columns
/// beyond the end of a short line read as blanks. Cannot fail.
Valor ValorCampo(const CampoTXT& campo, std::string_view linea);

}  // namespace teso::conversion_txt

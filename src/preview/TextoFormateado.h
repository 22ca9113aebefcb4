#pragma once

#include <string>
#include <string_view>

namespace teso {

/// A field of a report through a number mask, as the sheets show it: a field that reads as a
/// number under the regional settings is formatted with `mascara` ("1234,5" with
/// "###,###,##0.00" gives "1.234,50"); any other text (a column header, a rule of dashes, a
/// blank) comes back unchanged. Cannot fail.
std::string TextoFormateado(const std::string& campo, std::string_view mascara);

}  // namespace teso

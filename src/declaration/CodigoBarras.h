#pragma once

#include <string>
#include <string_view>

namespace teso {

/// The text that the bar-code font (interleaved two of five) draws for the digits of a
/// text: other characters are dropped, a "0" goes in front of an odd count, each pair of
/// value v becomes the character of code v + 33 (v below 90) or v + 71 (90 to 99), and the
/// whole is framed as "{" ... "} ". "123" gives "{", chr(34), chr(56), "} ". Windows-1252
/// bytes. A text without digits gives "{} ".
std::string CodigoBarras(std::string_view texto);

/// The six digits of an employer code used in the bar code: "0" when the code begins with
/// "M" (exact case), "1" otherwise, then the leading digits of the code from its second
/// character ("-" skipped), read as a number and written with at least five digits
/// ("P60004" gives "160004", "M01234" gives "001234", "P12M34" gives "100012"). A rest that
/// does not begin with a digit counts as 0 ("00000").
std::string CodigoEmpBarras(std::string_view codigoEmpleador);

}  // namespace teso

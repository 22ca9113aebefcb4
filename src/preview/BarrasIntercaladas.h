#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teso {

/// The interleaved two-of-five bar code of the totals sheet, drawn from the text that
/// `CodigoBarras` builds for the bar-code font: each character between "{" and "}" stands for
/// a pair of digits; the pairs become bars (first digit) interleaved with spaces (second
/// digit), between the start and stop patterns. No check digit.
class BarrasIntercaladas {
public:
    /// The digits of a bar-code text: each character between "{" and "}" of code c gives the
    /// two digits of c - 33 (codes 33 to 122) or c - 71 (codes 161 to 170). nullopt when the
    /// text has no such frame or holds another character.
    static std::optional<std::string> Digitos(std::string_view textoBarras);

    /// Widths in narrow modules (1 narrow, `kAncha` wide) of the bars and spaces in order,
    /// beginning with a bar: start pattern, the digit pairs, stop pattern. Empty when the
    /// digits are not an even, non-zero count of "0"-"9".
    static std::vector<int> Anchos(std::string_view digitos);

    /// Width of a wide element in narrow modules.
    static constexpr int kAncha = 3;
};

}  // namespace teso

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace teso {

/// Added to every character code of an encoded line, so the stored digits never show the
/// plain codes. Encoder and decoder share it; the largest code, 255, becomes "356".
inline constexpr int kDesplazamientoLinea = 101;

/// The encoded form of a Windows-1252 line: each character becomes three decimal digits,
/// its code plus kDesplazamientoLinea, with leading zeros. An empty line gives "". Cannot fail.
std::string CodificarLinea(std::string_view plano);

/// `CodificarLinea(plano)` added at the end of `destino` (a report of many lines reuses one
/// buffer instead of making a string for each line).
void AgregarLineaCodificada(std::string& destino, std::string_view plano);

/// The plain line of an encoded one. Returns nullopt for a damaged line: a length that is not
/// a multiple of three, any character that is not a digit (a line end included: callers
/// remove the CR or LF first), or a group that does not give a code from 0 to 255 once the
/// offset is taken away. An empty line gives "".
std::optional<std::string> DecodificarLinea(std::string_view codificada);

}  // namespace teso

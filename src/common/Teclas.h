#pragma once

#include <string_view>

namespace teso {

/// The key filter of the number boxes: swallows (sets `codigoTecla` to 0) every key whose
/// Windows-1252 character is not in `permitidos`; backspace (8) always passes. A "." (46)
/// that passes becomes the code of the first character of `reemplazoPunto`, or is swallowed
/// when that text is empty. Codes outside 0-255 are swallowed.
void FiltrarTecla(std::string_view permitidos, int& codigoTecla, std::string_view reemplazoPunto);

/// Replaces a typed Windows-1252 character code by the code of its upper-case form (a to z
/// and the accented lower-case letters); other codes, including those outside 0-255, stay.
void TeclaMayuscula(int& codigoTecla);

}  // namespace teso

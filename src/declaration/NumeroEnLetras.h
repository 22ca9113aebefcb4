#pragma once

#include <string>

namespace teso {

/// An amount in Spanish words followed by its cents as a fraction, as the declaration's
/// "Son Pesos" line writes it: 1234.56 with 2 decimals gives
/// "Un mil doscientos treinta y cuatro con 56/100", 0.5 gives "Cero con 50/100".
///
/// The amount is first rounded to `decimales` decimals through the mask
/// "000000000000.00" (as many "0" after the point as decimals), so the words always agree
/// with the cents shown. With `decimales` below 1 there is no suffix and the words keep the
/// blank that ends every piece ("Veintiuno "). More than 10 decimals are taken as 10.
///
/// The words cover twelve integer digits. Outside that range the result never holds
/// garbage:
/// - below 0: "Menos " followed by the words of the absolute value, only the first letter
///   in upper case ("Menos un mil con 00/100"); an amount that rounds to 0 has no sign;
/// - 1e12 or more: the integer digits written out, a blank and the suffix
///   ("1234567890123 con 45/100").
///
/// Text is Windows-1252 ("millón" carries 0xF3). Not a finite number: an empty text.
std::string NumeroEnLetras(double importe, int decimales);

}  // namespace teso

#pragma once

#include "common/Fecha.h"

#include <string>
#include <string_view>

namespace teso::formato {

// The fixed Argentine regional settings of the system: decimal separator ",", thousands
// separator ".", short date dd/mm/yyyy, time HH:mm:ss. Nothing else in the program formats a
// number or a date by hand.

/// A number through a digit mask of "0", "#", "," and "." as the platform's Format does:
/// "0000" pads with zeros, "########" shows no leading zeros (0 gives ""), "##,###,##0.00"
/// groups thousands with "." and writes two decimals after ",". The number is rounded
/// (half away from zero) to the mask's decimals; a negative number gets a leading "-";
/// digits beyond the mask's width are all written. Rounding works on the fifteen significant
/// digits the platform shows (1.005 gives "1,01"); a value that rounds to zero shows no sign.
/// A mask without "0" or "#" gives NumeroTexto; a value that is not finite gives "".
std::string Numero(double valor, std::string_view mascara);

/// A text through a mask of "@" placeholders, filled from the right (characters beyond the
/// placeholders stay at the front; missing ones leave spaces): "@@-@@@@@@@@-@" on
/// "30123456789" gives "30-12345678-9"; "@@@@@@@@" right-aligns in eight characters.
std::string TextoConMascara(std::string_view texto, std::string_view mascara);

/// The platform's default conversion of a number to text under the regional settings:
/// no grouping, "," for decimals, no trailing zeros, at most 15 significant digits
/// (1234.5 gives "1234,5", 12 gives "12", -0.5 gives "-0,5"). As the platform does, a
/// magnitude of 1E+15 or more, or below 0,0001, is written in exponent form with a signed
/// exponent of at least two digits ("1E+15", "1,23456789012346E+17", "1E-05"). Cannot fail;
/// a value that is not finite gives "NaN", "Inf" or "-Inf".
std::string NumeroTexto(double valor);

/// A date as "dd/mm/yyyy" (the short date form). Cannot fail; a zero date gives "00/00/0000".
std::string FechaCorta(const Fecha& fecha);

/// The long date of the regional settings, "dddd, d' de 'MMMM' de 'yyyy" ("lunes, 2 de
/// diciembre de 2002"). Cannot fail; a date that is not valid gives the short form of the zero
/// date.
std::string FechaLarga(const Fecha& fecha);

/// A time as "hh:mm:ss".
std::string Hora(const FechaHora& momento);

/// The general date form: short date, a blank, the time.
std::string FechaGeneral(const FechaHora& momento);

/// A date and time through the letters of a custom mask: "YY" or "yy" two-digit year,
/// "YYYY"/"yyyy" four-digit year, "MM"/"mm" month (minutes right after "hh" or "HH"),
/// "DD"/"dd" day, "HH"/"hh" hour, "NN"/"nn" minutes, "SS"/"ss" seconds; "YYMMDDHHMM" for
/// 15 June 2003 14:32 gives "0306151432". Other characters are copied. A single letter writes
/// its number without leading zero. Cannot fail.
std::string FechaConMascara(const FechaHora& momento, std::string_view mascara);

}  // namespace teso::formato

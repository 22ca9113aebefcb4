#pragma once

#include "common/Texto.h"
#include "verify/Validador.h"

#include <string>
#include <string_view>

namespace teso::chequeos {

// The record checks that several input tables share, each written once. A check takes the
// legend it prints where the tables word it differently.

/// `CODEMP` blank or different from the run's employer code.
Chequeo CodigoEmpleador(const std::string& codigoEmpleador);
/// `TIPODOC` null or outside the document-type codes.
Chequeo TipoDocumento();
/// `NRODOC` null or below 1000.
Chequeo NumeroDocumento();
/// `NROLEG` blank.
Chequeo Legajo();
/// `ENCPREV` not allowed for `MODREV` and the employer.
Chequeo Encuadre(const std::string& codigoEmpleador);
/// `MODREV` null or outside "PTRCHGJI" (upper case).
Chequeo Modalidad();
/// `NCARGO` null, 0 or below.
Chequeo NumeroCargo(TextoUtf8 leyenda);
/// A check of a field that never fails (`ValorVacio` with the flag false), so it reads nothing;
/// its legend names the field.
Chequeo SinControl(TextoUtf8 leyenda);
/// The address, locality and postal code checks, which never fail.
std::vector<Chequeo> DireccionSinControl();
/// A coded text field: null, or its upper case not within the codes.
Chequeo Codigo(std::string_view campo, std::string_view codigos, TextoUtf8 leyenda);

/// The value of a field of the current record.
inline Valor Campo(const Registros& r, std::string_view nombre) { return r.Campo(nombre); }
/// Whether a value is null or a number below `minimo`.
bool NuloOMenor(const Valor& valor, double minimo);

}  // namespace teso::chequeos

#pragma once

#include "preview/HojaDeclaracion.h"

namespace teso {

class Tokenizen;

/// A detail line (fields 1 to 5) as a row of a detail sheet (`LlenarFilaDetalle`): bold when
/// field 5 is "1"; field 3 through "###,##0" and field 4 through "###,###,##0.00", a single
/// blank staying a blank and a text that is not a number staying as it is; a line whose
/// first field holds "Son Pesos :" spans the whole row. Missing fields read as empty.
HojaDeclaracion::FilaDetalle LlenarFilaDetalle(const Tokenizen& campos);

/// A person line as a row of a person sheet (`LlenarFilaPersona`): fields 1 to 7 unchanged,
/// missing ones empty.
HojaDeclaracion::FilaPersona LlenarFilaPersona(const Tokenizen& campos);

}  // namespace teso

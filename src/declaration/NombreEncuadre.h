#pragma once

#include "common/Valor.h"

#include <string>

namespace teso {

/// The label of a pension regime (`ENCPREV`) on the person lines of the declaration:
/// 1 "GENERAL" to 12 "SERV PEN AUM". A text is read by its leading number ("08" is 8); a
/// number is taken as it stands. Any other value (0, above 12, not a whole number, null,
/// a date) gives "INEXSISTENTE".
std::string NombreEncuadre(const Valor& encprev);

}  // namespace teso

/*
 * Answers by check number for a validator's record checks, mapping 1 to Items onto its list.
 */
#include "verify/Validador.h"

namespace teso {

bool Validador::Errores(const Registros& r, int i) const {
    // Check i is element i - 1, in the order the table's class declared its checks.
    if (i < 1 || i > Items()) return false;
    return chequeos_[static_cast<std::size_t>(i - 1)].error(r);
}

std::string Validador::Leyenda(int i) const {
    if (i < 1 || i > Items()) return "";
    return chequeos_[static_cast<std::size_t>(i - 1)].leyenda;
}

}  // namespace teso

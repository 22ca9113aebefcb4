#include "data/Registros.h"

namespace teso {

bool Registros::TieneCampo(std::string_view nombre) const {
    for (const auto& campo : Campos())
        if (campo.nombre == nombre) return true;
    return false;
}

}  // namespace teso

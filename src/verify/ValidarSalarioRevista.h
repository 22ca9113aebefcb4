#pragma once

#include "verify/ChequeoBusqueda.h"

namespace teso {

/// Stage 2, check 2: salary posts missing from `REVISTA`.
class ValidarSalarioRevista : public ChequeoBusqueda {
public:
    ValidarSalarioRevista(const CarpetaPrograma& programa, Dialogos& dialogos);

protected:
    [[nodiscard]] std::string Linea(const Registros& r) const override;
};

}  // namespace teso

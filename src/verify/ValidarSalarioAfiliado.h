#pragma once

#include "verify/ChequeoBusqueda.h"

namespace teso {

/// Stage 2, check 1: salary posts whose agent is missing from `AFILIADO`.
class ValidarSalarioAfiliado : public ChequeoBusqueda {
public:
    ValidarSalarioAfiliado(const CarpetaPrograma& programa, Dialogos& dialogos);

protected:
    [[nodiscard]] std::string Linea(const Registros& r) const override;
};

}  // namespace teso

#pragma once

#include "verify/ChequeoEtapa2.h"

namespace teso {

/// Stage 2, check 3: agents recorded more than once in `AFILIADO`.
class ValidarAfiliadosRepetidos : public ChequeoEtapa2 {
public:
    ValidarAfiliadosRepetidos();
    std::string Tabla(const std::string& carpetaDatos) override;
    void ImprimirErrores(const Registros& r, ReporteErrores& libre) override;
};

}  // namespace teso

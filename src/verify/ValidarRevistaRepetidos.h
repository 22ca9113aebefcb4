#pragma once

#include "verify/ChequeoEtapa2.h"

namespace teso {

/// Stage 2, check 4: posts recorded more than once in `REVISTA`.
class ValidarRevistaRepetidos : public ChequeoEtapa2 {
public:
    ValidarRevistaRepetidos();
    std::string Tabla(const std::string& carpetaDatos) override;
    void ImprimirErrores(const Registros& r, ReporteErrores& libre) override;
};

}  // namespace teso

#pragma once

#include "verify/ChequeoEtapa2.h"

namespace teso {

/// Stage 2, check 5: the salary rows of each post under each regime: amounts that do not
/// cancel out, other than three rows, other than one liquid row.
class ValidarAportesPers : public ChequeoEtapa2 {
public:
    ValidarAportesPers();
    std::string Tabla(const std::string& carpetaDatos) override;
    void ImprimirErrores(const Registros& r, ReporteErrores& libre) override;
};

}  // namespace teso

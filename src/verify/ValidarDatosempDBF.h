#pragma once

#include "verify/Validador.h"

namespace teso {

/// Stage-1 checks of `DATOSEMP`: the employer code and CUIT of the run, a name.
class ValidarDatosempDBF : public Validador {
public:
    ValidarDatosempDBF(const std::string& codEmp, const std::string& nuCuit);
    [[nodiscard]] std::span<const CampoDiseno> Estructura() const override;
};

}  // namespace teso

#pragma once

#include "verify/Validador.h"

namespace teso {

/// Stage-1 checks of `AFILIADO`: identity, CUIL, name, age at the period, coded attributes.
class ValidarAfiliadoDBF : public Validador {
public:
    ValidarAfiliadoDBF(const std::string& codEmp, const std::string& perLiq);
    [[nodiscard]] std::span<const CampoDiseno> Estructura() const override;

    /// The age at the period: years between the birth date and the period, the month of
    /// birth deciding whether the year is completed (the day plays no part).
    static int EdadAlPeriodo(const Fecha& nacimiento, const std::string& perLiq);
};

}  // namespace teso

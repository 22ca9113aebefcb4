#pragma once

#include "verify/Validador.h"

namespace teso {

/// Stage-1 checks of `REVISTA`: dates, decrees, categories, regime, hours and form of pay.
class ValidarRevistaDBF : public Validador {
public:
    ValidarRevistaDBF(const std::string& codEmp, const std::string& perLiq);
    [[nodiscard]] std::span<const CampoDiseno> Estructura() const override;

    /// Whether a `CARGO` text is not two decrees "number/year" joined by "DC".
    static bool CargoErroneo(const Valor& cargo);
    /// Whether a category is blank or holds a character outside digits, letters, Ñ and "-".
    static bool CategoriaErronea(const Valor& categoria);
    /// Whether the working hours do not suit the regime and the employer.
    static bool RegimenHorarioErroneo(const Valor& regh, const Valor& encprev, const std::string& codEmp);
};

}  // namespace teso

#pragma once

#include "verify/Validador.h"

namespace teso {

/// The run values a SALARIO validator binds every record to.
struct ValoresSalario {
    std::string codEmp;
    std::string perLiq;
    std::string tipLiq;
    std::string tipDjur;
    std::string numLiq;
};

/// Stage-1 checks of `SALARIO`, the same for both variants: identity, the run's period,
/// liquidation and declaration, and the two admitted concepts with their codes, descriptions
/// and amounts. The variants differ only in their field list.
class ValidarSalarioDBF : public Validador {
protected:
    explicit ValidarSalarioDBF(const ValoresSalario& valores);
};

/// SALARIO of employers whose code begins with "M" (16 fields).
class ValidarSalarioMDBF : public ValidarSalarioDBF {
public:
    explicit ValidarSalarioMDBF(const ValoresSalario& valores) : ValidarSalarioDBF(valores) {}
    [[nodiscard]] std::span<const CampoDiseno> Estructura() const override;
};

/// SALARIO of every other employer (20 fields, with JURIS, JURAUX, ENTIDAD and CATPROG).
class ValidarSalarioPDBF : public ValidarSalarioDBF {
public:
    explicit ValidarSalarioPDBF(const ValoresSalario& valores) : ValidarSalarioDBF(valores) {}
    [[nodiscard]] std::span<const CampoDiseno> Estructura() const override;
};

}  // namespace teso

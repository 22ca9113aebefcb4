#pragma once

#include "common/CarpetaPrograma.h"
#include "verify/ChequeoEtapa2.h"

namespace teso {

class Dialogos;

/// Stage 2, check 6: agents whose posts carry different seniorities. Builds `PREVIOIN` in the
/// working folder, one
/// row per agent and pair of seniorities of `REVISTA`, and walks it agent by agent.
class ValidarLegDistRevista : public ChequeoEtapa2 {
public:
    ValidarLegDistRevista(const CarpetaPrograma& programa, Dialogos& dialogos);
    std::string Tabla(const std::string& carpetaDatos) override;
    void ImprimirErrores(const Registros& r, ReporteErrores& libre) override;
    bool Resumen(ReporteErrores& libre) override;

private:
    void CerrarAgente(ReporteErrores& libre);

    const CarpetaPrograma& programa_;
    Dialogos& dialogos_;
    Valor tipoRef_{-3000.0};
    Valor numeroRef_{-3000.0};
    Valor arovtRef_{-3000.0};
    Valor arotsRef_{-3000.0};
    int variedadOvt_ = 1;
    int variedadOts_ = 1;
};

}  // namespace teso

#pragma once

#include "common/CarpetaPrograma.h"
#include "verify/ChequeoEtapa2.h"

#include <memory>
#include <vector>

namespace teso {

class Dialogos;

/// Stage 2: writes the stage heading and holds the six checks between tables in their order.
class Colec_SAR {
public:
    Colec_SAR(const CarpetaPrograma& programa, Dialogos& dialogos) : programa_(programa), dialogos_(dialogos) {}

    /// Writes the stage heading and creates the checks.
    void CrearColeccion(ReporteErrores& libre);
    /// The six checks in their order, saying what they must through `dialogos`.
    static std::vector<std::unique_ptr<ChequeoEtapa2>> Chequeos(const CarpetaPrograma& programa, Dialogos& dialogos);
    [[nodiscard]] const std::vector<std::unique_ptr<ChequeoEtapa2>>& Col_SAR() const { return col_SAR_; }

private:
    const CarpetaPrograma& programa_;
    Dialogos& dialogos_;
    std::vector<std::unique_ptr<ChequeoEtapa2>> col_SAR_;
};

}  // namespace teso

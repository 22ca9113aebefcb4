#pragma once

#include "common/Texto.h"
#include "common/Valor.h"
#include "data/InfoCampo.h"

#include <string_view>
#include <vector>

namespace teso {

/// One row of a query as the engine gives it, for a caller that reads the rows one by one
/// instead of keeping them all: the columns and this row's values, valid during the call only.
class FilaConsulta {
public:
    FilaConsulta(const std::vector<InfoCampo>& campos, const std::vector<Valor>& valores)
        : campos_(campos), valores_(valores) {}

    [[nodiscard]] const std::vector<InfoCampo>& Campos() const { return campos_; }
    [[nodiscard]] const std::vector<Valor>& Valores() const { return valores_; }
    /// The value of the column of that name (any letter case), null when there is none.
    [[nodiscard]] const Valor& Campo(std::string_view nombre) const {
        for (std::size_t i = 0; i < campos_.size(); ++i)
            if (texto::IgualesSinMayusculas(campos_[i].nombre, nombre)) return valores_[i];
        return kNulo;
    }

private:
    static inline const Valor kNulo{};
    const std::vector<InfoCampo>& campos_;
    const std::vector<Valor>& valores_;
};

}  // namespace teso

#pragma once

#include "common/CarpetaPrograma.h"
#include "data/Apertura.h"
#include "verify/ChequeoEtapa2.h"

#include <memory>
#include <vector>

namespace teso {

class Dialogos;

/// A stage-2 check that walks `SALTRANS` and looks every post up in an indexed transfer table;
/// a post without a match is a finding.
class ChequeoBusqueda : public ChequeoEtapa2 {
public:
    std::string Tabla(const std::string& carpetaDatos) override;
    void ImprimirErrores(const Registros& r, ReporteErrores& libre) override;
    bool Resumen(ReporteErrores& libre) override;

protected:
    ChequeoBusqueda(PresentacionChequeo presentacion, const CarpetaPrograma& programa, Dialogos& dialogos,
                    std::string tablaBusqueda, std::string indice, std::vector<std::string> clave);

    /// The line written for a row without match.
    [[nodiscard]] virtual std::string Linea(const Registros& r) const = 0;

private:
    const CarpetaPrograma& programa_;
    Dialogos& dialogos_;
    std::string tablaBusqueda_;
    std::string indice_;
    std::vector<std::string> clave_;
    std::vector<Valor> claves_;  ///< the key of the row checked last, kept for its room
    std::unique_ptr<Apertura> busqueda_;
};

}  // namespace teso

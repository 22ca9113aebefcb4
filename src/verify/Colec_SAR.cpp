/*
 * Holds the stage-2 check list in one fixed order and, for the run, writes the stage heading
 * before building it. `Chequeos` is static, so `ChequeosEnFondo` builds its own copy in the same
 * order and an index names the same check in both lists.
 */
#include "verify/Colec_SAR.h"

#include "verify/ValidarAfiliadosRepetidos.h"
#include "verify/ValidarAportesPers.h"
#include "verify/ValidarLegDistRevista.h"
#include "verify/ValidarRevistaRepetidos.h"
#include "verify/ValidarSalarioAfiliado.h"
#include "verify/ValidarSalarioRevista.h"

namespace teso {

void Colec_SAR::CrearColeccion(ReporteErrores& libre) {
    libre.Blanco();
    // The rule is 63 wide, as are the stage-1 rules.
    libre.Linea(std::string(63, '_'));
    libre.Blanco();
    libre.Linea("   ETAPA 2) CONTROL DE INCONSISTENCIAS (AGENTES - DOCUMENTOS - OTROS)", Estilo::Cursiva);
    col_SAR_ = Chequeos(programa_, dialogos_);
}

// The position here is the index used for section file names, so reordering changes which file
// each check writes.
std::vector<std::unique_ptr<ChequeoEtapa2>> Colec_SAR::Chequeos(const CarpetaPrograma& programa, Dialogos& dialogos) {
    std::vector<std::unique_ptr<ChequeoEtapa2>> chequeos;
    chequeos.push_back(std::make_unique<ValidarSalarioAfiliado>(programa, dialogos));
    chequeos.push_back(std::make_unique<ValidarSalarioRevista>(programa, dialogos));
    chequeos.push_back(std::make_unique<ValidarAfiliadosRepetidos>());
    chequeos.push_back(std::make_unique<ValidarRevistaRepetidos>());
    chequeos.push_back(std::make_unique<ValidarAportesPers>());
    chequeos.push_back(std::make_unique<ValidarLegDistRevista>(programa, dialogos));
    return chequeos;
}

}  // namespace teso

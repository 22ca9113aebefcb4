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
    libre.Linea(std::string(63, '_'));
    libre.Blanco();
    libre.Linea("   ETAPA 2) CONTROL DE INCONSISTENCIAS (AGENTES - DOCUMENTOS - OTROS)", Estilo::Cursiva);
    col_SAR_.clear();
    col_SAR_.push_back(std::make_unique<ValidarSalarioAfiliado>(programa_, dialogos_));
    col_SAR_.push_back(std::make_unique<ValidarSalarioRevista>(programa_, dialogos_));
    col_SAR_.push_back(std::make_unique<ValidarAfiliadosRepetidos>());
    col_SAR_.push_back(std::make_unique<ValidarRevistaRepetidos>());
    col_SAR_.push_back(std::make_unique<ValidarAportesPers>());
    col_SAR_.push_back(std::make_unique<ValidarLegDistRevista>(programa_, dialogos_));
}

}  // namespace teso

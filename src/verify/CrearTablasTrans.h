#pragma once

#include "common/CarpetaPrograma.h"

#include <string>

namespace teso {

class Dialogos;
class Pantalla;

/// Condenses the four input tables into the stage-2 work tables of the run's working folder
/// (`AFITRANS`, `REVTRANS`, `SALTRANS`, `APPTRANS`) with grouping statements, and indexes the
/// first three.
class CrearTablasTrans {
public:
    /// The statements come in parts that can be made apart, in this order: the tables of
    /// counts, the table of personal contributions (which reads nothing the others write), and
    /// the indexes of the first (which need them written).
    enum class Parte {
        Todo,     ///< every statement, one part after the other
        Conteos,  ///< AFITRANS, REVTRANS and SALTRANS
        Aportes,  ///< APPTRANS
        Indices,  ///< the indexes of AFITRANS, REVTRANS and SALTRANS
    };

    CrearTablasTrans(const CarpetaPrograma& programa, Dialogos& dialogos) : programa_(programa), dialogos_(dialogos) {}

    /// Makes the statements of `parte` from the data folder `carpetaDatos`, showing progress on
    /// `pantalla`, and stops at the first that fails, which shows the engine's message
    /// (" Error de Apertura"); returns false when one did, since the checks would then see
    /// incomplete tables, or when `pantalla` asked to stop (checked between statements).
    bool Generar(const std::string& carpetaDatos, Pantalla& pantalla, Parte parte = Parte::Todo);

private:
    const CarpetaPrograma& programa_;
    Dialogos& dialogos_;
};

}  // namespace teso

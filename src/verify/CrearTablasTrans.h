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
    CrearTablasTrans(const CarpetaPrograma& programa, Dialogos& dialogos) : programa_(programa), dialogos_(dialogos) {}

    /// Builds the tables from the data folder `carpetaDatos`, showing progress on `pantalla`. Every statement
    /// that fails shows the engine's message (" Error de Apertura"); returns false when any
    /// did, since the checks would then see incomplete tables, or when `pantalla` asked to stop
    /// (checked between statements).
    bool Generar(const std::string& carpetaDatos, Pantalla& pantalla);

private:
    const CarpetaPrograma& programa_;
    Dialogos& dialogos_;
};

}  // namespace teso

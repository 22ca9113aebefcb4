#pragma once

#include "common/CarpetaPrograma.h"

#include <array>
#include <string>

namespace teso {

class Apertura;
class Dialogos;
class Pantalla;

/// The declaration of a run without errors: two walks of `SALARIO` in index order fill the
/// figures, the run code is drawn, and the encoded declaration report (declaration proper and
/// per-person section) is written in `REPORTES_OK`.
class ArmadoDeclaracion {
public:
    struct Resultado {
        long registros = 0;              ///< rows of SALARIO; 0 means no declaration
        std::string numeroVerificacion;  ///< the run code
        std::string nombreReporte;       ///< the declaration report, without folder
        bool fallaMotor = false;         ///< a table or the file failed (message shown)
    };

    ArmadoDeclaracion(const CarpetaPrograma& programa, Dialogos& dialogos, Pantalla& pantalla, Apertura& baseDatos)
        : programa_(programa), dialogos_(dialogos), pantalla_(pantalla), baseDatos_(baseDatos) {}

    /// Builds and writes the declaration.
    Resultado Armar();

    /// The title record from the main screen, the run code and today's date.
    static std::array<std::string, 12> Titulo(const Pantalla& pantalla, const std::string& numeroVerificacion);
    /// The 22 digits of the bar code: "10", run code, employer digits, "2", "1", month, year,
    /// liquidation number "00".
    static std::string DigitosBarras(const Pantalla& pantalla, const std::string& numeroVerificacion);

private:
    const CarpetaPrograma& programa_;
    Dialogos& dialogos_;
    Pantalla& pantalla_;
    Apertura& baseDatos_;
};

}  // namespace teso

#pragma once

#include "common/CarpetaPrograma.h"

#include <string>
#include <vector>

namespace teso {

class Dialogos;

/// The fixed files of the program folder: the model tables and the user manual that must be
/// there at start-up, and the working copies of the final tables that every exit removes.
/// The sending archive is built in process, so no archiver program is required.
class ArchivosSistema {
public:
    /// The names checked at start-up, in their order.
    static const std::vector<std::string>& Requeridos();

    /// The required names that are not ordinary files of the program folder, in order.
    static std::vector<std::string> Faltantes(const CarpetaPrograma& programa);

    /// `VerificarArchivosSistema`: true when every required file is there; otherwise shows
    /// "No se encuentran los sig. Archivos : " with the missing names (critical, " ERROR")
    /// and returns false, after which the program must end.
    static bool VerificarArchivosSistema(const CarpetaPrograma& programa, Dialogos& dialogos);

    /// Deletes the working copies DEMFINAL, AFIFINAL, REVFINAL and SALFINAL of `ENVIOS`,
    /// those that exist, in this order. Files that cannot be deleted are left.
    static void BorrarCopiasFinales(const CarpetaPrograma& programa);
};

}  // namespace teso

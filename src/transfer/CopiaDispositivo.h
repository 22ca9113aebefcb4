#pragma once

#include "common/CarpetaPrograma.h"
#include "common/Dialogos.h"

#include <string>
#include <string_view>

namespace teso {

/// "&Copia a Dispositivo" of the transfer screen: copies a sending archive of ENVIOS into
/// the data folder, as a personal backup. Nothing is thrown.
class CopiaDispositivo {
public:
    /// The dialogs must outlive the object.
    CopiaDispositivo(CarpetaPrograma programa, Dialogos& dialogos);

    /// Copies `archivo` (bare name in ENVIOS) into `carpetaDestino`, after the question
    /// "SE COPIARA EL ARCHIVO :" ... (question, OK/Cancel, " Copia a Dispositivo") and, when
    /// the target exists, "DICHO ARCHIVO EXISTE. DESEA SOBREESCRIBIR" (question, OK/Cancel,
    /// " YA EXISTE"). The copy is written under a temporary name in the target folder and
    /// renamed only when complete, so a failed copy leaves no half file and an existing
    /// target as it was. True after "ARCHIVO COPIADO OK"; false on Cancel, or after the
    /// system's reason of the failure (no icon, empty title). The archive is only read.
    bool Copiar(std::string_view archivo, const std::string& carpetaDestino);

private:
    CarpetaPrograma programa_;
    Dialogos& dialogos_;
};

}  // namespace teso

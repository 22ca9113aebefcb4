#pragma once

#include "common/Dialogos.h"
#include "transfer/ConfiguracionFtp.h"
#include "transfer/SesionFtp.h"

namespace teso {

/// "Probar conexión" of the server settings: connects with `cuenta`, logs in, lists
/// "/TESOTRF/VERSION" and says what it found, as a message (no icon, " PRUEBA"): the
/// version file and whether the server accepts this version, or that the folder holds
/// none. A failure shows the client's own message with its cause. True when the listing
/// was read. Never shows the password.
bool ProbarConexionFtp(const ConfiguracionFtp& cuenta, Dialogos& dialogos, const LimitesFtp& limites = {});

}  // namespace teso

#pragma once

#include "common/CarpetaPrograma.h"
#include "common/Dialogos.h"
#include "transfer/ConfiguracionFtp.h"
#include "transfer/FTPCONECT.h"
#include "transfer/SesionFtp.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace teso {

/// "&Vía FTP" of the transfer screen: checks a sending archive of ENVIOS, uploads it to the
/// institute's server after the version and duplicate checks, and writes its receipt.
/// Every message and question goes through `Dialogos`; nothing is thrown.
class EnvioFtp {
public:
    /// The dialogs must outlive the object.
    EnvioFtp(CarpetaPrograma programa, ConfiguracionFtp cuenta, Dialogos& dialogos, LimitesFtp limites = {});

    /// The declaration report of an archive, by position: characters 1 to 7, "NV", 8 to 14,
    /// 17 to 21, ".DJ" ("P60004_3895_122002_OA.ZIP" gives "P60004_NV3895_1202_OA.DJ").
    static std::string NombreReporte(std::string_view archivo);

    /// Where the client's progress texts go (none by default).
    void Estado(FTPCONECT::ControlEstado estado) { estado_ = std::move(estado); }

    /// Sends the archive `archivo` (bare name in ENVIOS, letter case ignored):
    /// 1. missing: "NO SE HA ENCONTRADO " + name (critical, " ERROR");
    /// 2. without the current version trailer: "ARCHIVO GENERADO CON VERSIONES ANTERIORES.
    ///    NO SE PUEDE TRANSFERIR" (critical, " ERROR");
    /// 3. not exactly the seven files of its declaration: the contents check's messages;
    /// 4. asks "SE TRANSFERIRAN " + size + " BYTES" (exclamation, OK/Cancel, " TRANSFER");
    ///    Cancel stops before any connection;
    /// 5. connects, checks the version and earlier sendings, uploads in binary, reads what the
    ///    server holds and writes the receipt (`Recibo::GrabarRecibo` with `nombreEmpleador`);
    /// 6. disconnects.
    /// Returns the receipt's path; nullopt when nothing was sent or no receipt was written
    /// (each refusal has shown its own message). The archive itself is only read.
    std::optional<std::filesystem::path> ViaFtp(std::string_view archivo, std::string_view nombreEmpleador);

private:
    CarpetaPrograma programa_;
    ConfiguracionFtp cuenta_;
    Dialogos& dialogos_;
    LimitesFtp limites_;
    FTPCONECT::ControlEstado estado_;
};

}  // namespace teso

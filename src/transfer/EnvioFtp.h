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

/// How a sending ended, for the exit code of `tesodj enviar`.
enum class DesenlaceEnvio {
    Enviado,       ///< uploaded, reception confirmed, receipt written
    Detenido,      ///< a check of the archive or the user's answer stopped it; nothing sent
    Comunicacion,  ///< the server could not be reached, refused, or the reception is unconfirmed
};

/// "&Vía FTP" of the transfer screen: checks a sending archive of ENVIOS, uploads it to the
/// institute's server after the version and duplicate checks, and writes its receipt.
/// Every message and question goes through `Dialogos`; nothing is thrown.
class EnvioFtp {
public:
    /// The dialogs must outlive the object.
    EnvioFtp(CarpetaPrograma programa, ConfiguracionFtp cuenta, Dialogos& dialogos, const LimitesFtp& limites = {});

    /// The declaration report of an archive, by position: characters 1 to 7, "NV", 8 to 14,
    /// 17 to 21, ".DJ" ("P60004_3895_122002_OA.ZIP" gives "P60004_NV3895_1202_OA.DJ").
    static std::string NombreReporte(std::string_view archivo);

    /// Sends the archive `archivo` (bare name in ENVIOS, letter case ignored):
    /// 1. missing: "NO SE HA ENCONTRADO " + name (critical, " ERROR");
    /// 2. without the current version trailer: "ARCHIVO GENERADO CON VERSIONES ANTERIORES.
    ///    NO SE PUEDE TRANSFERIR" (critical, " ERROR");
    /// 3. not exactly the seven files of its declaration: the contents check's messages;
    /// 4. an entry that does not decrypt with the archive's password or fails its CRC:
    ///    "EL ARCHIVO " + name + " ESTÁ DAÑADO. NO SE PUEDE TRANSFERIR", CR and the cause
    ///    (critical, " ERROR");
    /// 5. asks "SE TRANSFERIRAN " + size + " BYTES" (exclamation, OK/Cancel, " TRANSFER");
    ///    Cancel stops before any connection;
    /// 6. connects, checks the version and earlier sendings, uploads in binary and reads
    ///    what the server holds; only when it holds a file of the size sent is the receipt
    ///    written (`Recibo::GrabarRecibo` with `nombreEmpleador`); otherwise a message says
    ///    that the archive was sent but its reception could not be confirmed, and how to
    ///    check it;
    /// 7. disconnects.
    /// Returns the receipt's path; nullopt when nothing was sent or no receipt was written
    /// (each refusal has shown its own message; `Desenlace()` tells which kind). The
    /// archive itself is only read.
    std::optional<std::filesystem::path> ViaFtp(std::string_view archivo, std::string_view nombreEmpleador);

    /// How the last `ViaFtp` ended.
    [[nodiscard]] DesenlaceEnvio Desenlace() const { return desenlace_; }

private:
    CarpetaPrograma programa_;
    ConfiguracionFtp cuenta_;
    Dialogos& dialogos_;
    LimitesFtp limites_;
    DesenlaceEnvio desenlace_ = DesenlaceEnvio::Detenido;
};

}  // namespace teso

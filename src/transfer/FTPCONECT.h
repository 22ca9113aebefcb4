#pragma once

#include "common/Dialogos.h"
#include "transfer/ConfiguracionFtp.h"
#include "transfer/ListadoMlsd.h"
#include "transfer/Recepcion.h"
#include "transfer/SesionFtp.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teso {

/// Server folders of the institute.
inline constexpr std::string_view kCarpetaEnvios = "/TESOTRF";
inline constexpr std::string_view kCarpetaVersion = "/TESOTRF/VERSION";
inline constexpr std::string_view kCarpetaProcesados = "/BK-TESOTRF-PROC";

/// Transfer flags of uploads and downloads: 1 text (ASCII), 2 binary; any other value is
/// binary too.
inline constexpr std::int32_t kTransferenciaAscii = 1;
inline constexpr std::int32_t kTransferenciaBinaria = 2;

/// The system's FTP client: one connection to one server, folder changes, listings,
/// uploads and downloads, and the two checks that precede an upload (the version the server
/// accepts, and earlier sendings of the same declaration). Messages go through `Dialogos`,
/// progress texts to the status receiver (`MostrarEstado`). The current folder is the
/// client's own: every operation names its folder from the root, so a reconnection after
/// a failure finds the same place. No operation throws; each reports as described.
class FTPCONECT {
public:
    /// Where the progress texts go (the status control); may be empty.
    using ControlEstado = std::function<void(const std::string&)>;

    /// A client for `cuenta` (its server, port, user, password, TLS use and certificate).
    /// The dialogs must outlive the object.
    FTPCONECT(ConfiguracionFtp cuenta, Dialogos& dialogos, const LimitesFtp& limites = {});
    ~FTPCONECT();
    FTPCONECT(const FTPCONECT&) = delete;
    FTPCONECT& operator=(const FTPCONECT&) = delete;

    std::int32_t TipoTransferencia = 0;

    /// Connects, logs in and asks what the server offers (MLSD or only LIST, SIZE, MDTM).
    /// A setting of TESO.INI that could not be read: its message (critical, " ERROR"), no
    /// attempt, false. With an empty server, user or password: "No se puede conectar.
    /// Verifique el Nombre de usuario,El nombre del Servidor y la contraseña que estén
    /// establecidas" (critical, empty title), no attempt, false. A server that cannot be
    /// reached or refuses the account: "Compruebe los datos del servidor Ftp sin son
    /// correctos", CR and the cause (critical, " ERROR"), false.
    bool ConectarFtp(ControlEstado ControlStatus = {});

    /// Closes the connection: "Desconectado del Servidor", or "Error al desconectar" when
    /// there was none, to the status receiver.
    void Desconectar();

    /// Whether the server accepts this version: the first file matching "*.REF" listed in
    /// "/TESOTRF/VERSION" must begin with `ver_act`. Otherwise "ERROR EN VERSION. NO SE PUEDE
    /// TRANSFERIR" (critical, "ERROR") and false. A folder or listing the server cannot
    /// give shows its own message with the cause instead, and gives false. Ends in
    /// "/TESOTRF"; false when it cannot.
    bool VersionActualOk(std::string_view ver_act);

    /// The duplicate check: lists the files of the same employer, period and types as
    /// `archivo` (any run code) in the current folder ("Enviados :") and in
    /// "/BK-TESOTRF-PROC" ("Procesados :") and, when there are any, asks whether to send
    /// anyway. True without a question when there are none, else the answer. A listing the
    /// server cannot give is shown as a critical message and gives false (nothing is sent
    /// unchecked). Ends in "/TESOTRF"; false when it cannot (the upload would go elsewhere).
    bool NoExisteArchivo(std::string_view archivo);

    /// Uploads `localArchivo` as `NombreArchivoRemoto` into the current folder. On failure
    /// "ERROR AL SUBIR EL ARCHIVO " + the remote name, CR and the cause (critical, " ERROR")
    /// and false.
    bool SubirArchivo(const std::string& localArchivo, std::string_view NombreArchivoRemoto);

    /// The receipt data of `archivo` just uploaded to the current folder, with the local
    /// copy in `camino` (a folder): the server's size and time from its MLSD listing, or
    /// from SIZE and MDTM where it only lists with LIST. Values that cannot be had are zero
    /// (`UltimoError()` says why); see `Confirmada`.
    Recepcion Recepcion_Ok(std::string_view archivo, const std::string& camino);

    /// Whether `recepcion` proves the reception: the server holds a file of the size sent,
    /// with a real date.
    static bool Confirmada(const Recepcion& recepcion);

    /// The last-write date and time of a listed file in the workstation's local time (the
    /// universal time of MLSD and MDTM converted; a LIST date as the server gave it); the
    /// zero date when it cannot be read.
    static FechaHora FechaArchivoRemoto(const ArchivoRemoto& archivo);

    /// Changes the current folder (absolute, or relative to the current one); on failure
    /// "Error al cambiar de Carpeta", CR and the cause (no icon, empty title). True when
    /// changed.
    bool CambiarD(std::string_view strDir);

    /// The current folder.
    [[nodiscard]] const std::string& GetDirectorioActual() const { return actual_; }

    /// The files of the current folder matching `patron` (wildcards "*" and "?", letter
    /// case ignored), in the server's order; nullopt when the listing cannot be had (the
    /// reason goes to the status receiver and to `UltimoError()`).
    std::optional<std::vector<ArchivoRemoto>> Buscar(std::string_view patron);

    /// Whether the last duplicate check ended by the user's Cancel.
    [[nodiscard]] bool Cancelado() const { return cancelado_; }

    /// What the server offers, as asked at connection.
    [[nodiscard]] const RasgosFtp& Rasgos() const { return rasgos_; }

    /// Writes `mensaje` to the status receiver, if there is one.
    void MostrarEstado(const std::string& mensaje) const;

    /// The reason of the last failed server operation (Spanish); empty after a success.
    [[nodiscard]] const std::string& UltimoError() const { return ultimoError_; }

private:
    bool Preparada();
    std::string Absoluta(std::string_view carpeta) const;
    bool Cambiar(std::string_view destino);
    void AvisarListado();
    bool ConsultarRecibido(std::string_view archivo, ArchivoRemoto& recibido);

    ConfiguracionFtp cuenta_;
    LimitesFtp limites_;
    Dialogos& dialogos_;
    std::unique_ptr<SesionFtp> sesion_;
    bool conectado_ = false;
    RasgosFtp rasgos_;
    bool cancelado_ = false;
    ControlEstado estado_;
    std::string actual_ = "/";
    std::string ultimoError_;
};

}  // namespace teso

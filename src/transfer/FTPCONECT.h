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
    /// Shows (true) or removes (false) the hourglass on the caller's window.
    using Formulario = std::function<void(bool)>;

    /// A client for `cuenta` (its server, port, user, password and TLS use; the three
    /// properties below start with them). The dialogs must outlive the object.
    FTPCONECT(const ConfiguracionFtp& cuenta, Dialogos& dialogos, LimitesFtp limites = {});
    ~FTPCONECT();
    FTPCONECT(const FTPCONECT&) = delete;
    FTPCONECT& operator=(const FTPCONECT&) = delete;

    std::string Servidor;
    std::string Usuario;
    std::string PassWord;
    std::int32_t TipoTransferencia = 0;

    /// The window whose pointer shows the hourglass during `CambiarDirectorio`.
    void Inicializar(Formulario formulario);

    /// Connects and logs in. With an empty server, user or password: "No se puede conectar.
    /// Verifique el Nombre de usuario,El nombre del Servidor y la contraseña que estén
    /// establecidas" (critical, empty title), no attempt, false. A server that cannot be
    /// reached or refuses the account: "Compruebe los datos del servidor Ftp sin son
    /// correctos" (critical, " ERROR"), false.
    bool ConectarFtp(ControlEstado ControlStatus = {});

    /// Closes the connection: "Desconectado del Servidor", or "Error al desconectar" when
    /// there was none, to the status receiver.
    void Desconectar();

    /// Whether the server accepts this version: the first file matching "*.REF" listed in
    /// "/TESOTRF/VERSION" must begin with `ver_act`. Otherwise "ERROR EN VERSION. NO SE PUEDE
    /// TRANSFERIR" (critical, "ERROR") and false. Ends in "/TESOTRF".
    bool VersionActualOk(std::string_view ver_act);

    /// The duplicate check: lists the files of the same employer, period and types as
    /// `archivo` (any run code) in the current folder ("Enviados :") and in
    /// "/BK-TESOTRF-PROC" ("Procesados :") and, when there are any, asks whether to send
    /// anyway. True without a question when there are none, else the answer. A listing the
    /// server cannot give is shown as a critical message and gives false (nothing is sent
    /// unchecked). Ends in "/TESOTRF".
    bool NoExisteArchivo(std::string_view archivo);

    /// Uploads `localArchivo` as `NombreArchivoRemoto` into the current folder. On failure
    /// "ERROR AL SUBIR EL ARCHIVO " + the remote name (critical, " ERROR") and false.
    bool SubirArchivo(const std::string& localArchivo, std::string_view NombreArchivoRemoto);

    /// The receipt data of `archivo` just uploaded to the current folder, with the local
    /// copy in `camino` (a folder). Values that cannot be had are zero.
    Recepcion Recepcion_Ok(std::string_view archivo, const std::string& camino);

    /// The last-write date and time of a listed file as the server gave it (no time-zone
    /// conversion); the zero date when it cannot be read.
    static FechaHora FechaArchivoRemoto(const ArchivoRemoto& archivo);

    /// Changes the current folder (absolute, or relative to the current one); on failure
    /// "Error al cambiar de Carpeta" (no icon, empty title). True when changed.
    bool CambiarD(std::string_view strDir);

    /// Moves into the sub-folder `PathDirectorio`, or up one level for "../Subir un nivel"
    /// (nothing at "/"). Failures go to the status receiver.
    void CambiarDirectorio(std::string_view PathDirectorio);

    /// The current folder; also kept as the stored current folder.
    std::string GetDirectorioActual();

    /// Each of these goes to the server once; failures (and the download's success) go to
    /// the status receiver, and the result says whether it was done.
    bool CrearDirectorio(std::string_view NameDirectorio);
    bool RenombrarArchivo(std::string_view archivo, std::string_view nuevoNombre);
    /// Downloads into `ArchivoLocal` through a temporary file; with `SobreEscribir` true an
    /// existing local file makes it fail (the flag is the platform's fail-if-exists).
    bool ObtenerArchivo(std::string_view ArchivoRemoto, const std::string& ArchivoLocal, bool SobreEscribir);
    bool EliminarArchivo(std::string_view archivo);
    bool EliminarDirectorio(std::string_view DIRECTORIO);

    /// The files of the current folder matching `patron` (wildcards "*" and "?", letter
    /// case ignored), in the server's order; nullopt when the listing cannot be had (the
    /// reason goes to the status receiver and to `UltimoError()`).
    std::optional<std::vector<ArchivoRemoto>> Buscar(std::string_view patron);

    /// Writes `mensaje` to the status receiver, if there is one.
    void MostrarEstado(const std::string& mensaje) const;

    /// The reason of the last failed server operation (Spanish); empty after a success.
    [[nodiscard]] const std::string& UltimoError() const { return ultimoError_; }

private:
    bool Preparada();
    std::string Absoluta(std::string_view carpeta) const;
    bool Cambiar(std::string_view destino);
    void AvisarListado();
    bool Orden(const std::vector<std::string>& comandos, const std::string& falla);

    ConfiguracionFtp cuenta_;
    LimitesFtp limites_;
    Dialogos& dialogos_;
    std::unique_ptr<SesionFtp> sesion_;
    bool conectado_ = false;
    ControlEstado estado_;
    Formulario formulario_;
    std::string actual_ = "/";
    std::string directorioActual_;
    std::string ultimoError_;
};

}  // namespace teso

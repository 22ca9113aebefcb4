/*
 * Sends an ENVIOS archive to the institute's server by FTP. It rejects the archive unless it
 * carries the version trailer, holds the seven declaration files, and passes a full decrypt and
 * CRC test. It then asks for confirmation, connects, refuses a name the server already holds,
 * uploads, confirms reception and writes the receipt. desenlace_ records how the run ended.
 */
#include "transfer/EnvioFtp.h"

#include "common/Texto.h"
#include "common/Version.h"
#include "declaration/ArchivoZip.h"
#include "declaration/ClaveArchivo.h"
#include "transfer/ArchivoEnCarpeta.h"
#include "transfer/ContenidoZip.h"
#include "transfer/Recibo.h"
#include "transfer/VersionArchivo.h"

#include <system_error>

namespace teso {

EnvioFtp::EnvioFtp(CarpetaPrograma programa, ConfiguracionFtp cuenta, Dialogos& dialogos, const LimitesFtp& limites)
    : programa_(std::move(programa)), cuenta_(std::move(cuenta)), dialogos_(dialogos), limites_(limites) {}

// Reverses NombreArchivoZip: "P60004_3895_122002_OA.ZIP" gives "P60004_" + "NV" + "3895_12" +
// "02_OA" + ".DJ", that is "P60004_NV3895_1202_OA.DJ".
std::string EnvioFtp::NombreReporte(std::string_view archivo) {
    using texto::Medio;
    return std::string(Medio(archivo, 1, 7)) + "NV" + std::string(Medio(archivo, 8, 7)) +
           std::string(Medio(archivo, 17, 5)) + ".DJ";
}

std::optional<std::filesystem::path> EnvioFtp::ViaFtp(std::string_view archivo, std::string_view nombreEmpleador) {
    // Every return before the connection therefore counts as a stop, not a communication failure.
    desenlace_ = DesenlaceEnvio::Detenido;
    const auto ruta = ArchivoEnCarpeta(programa_.Envios(), archivo);
    if (!ruta) {
        dialogos_.mensaje("NO SE HA ENCONTRADO " + std::string(archivo), " ERROR", Icono::Critico);
        return std::nullopt;
    }
    const std::string nombre = ruta->filename().string();
    if (!ArchivoVersionOk(*ruta)) {
        dialogos_.mensaje("ARCHIVO GENERADO CON VERSIONES ANTERIORES. NO SE PUEDE TRANSFERIR", " ERROR",
                          Icono::Critico);
        return std::nullopt;
    }
    const std::string reporte = NombreReporte(nombre);
    if (!ZipContenidoOk(*ruta, reporte, reporte + "1", reporte + "2", dialogos_)) return std::nullopt;
    // A byte damaged on a failing stick passes the names and the trailer: every entry is
    // decrypted and its CRC checked before anything leaves the workstation.
    ArchivoZip zip(*ruta);
    // The password comes from characters 8 to 11 of the name, as when the archive was written.
    if (!zip.Probar(ClaveArchivo(texto::Medio(nombre, 8, 4)))) {
        dialogos_.mensaje("EL ARCHIVO " + nombre + T(" ESTÁ DAÑADO. NO SE PUEDE TRANSFERIR\r") + zip.Error(), " ERROR",
                          Icono::Critico);
        return std::nullopt;
    }
    std::error_code ec;
    const auto tamano = std::filesystem::file_size(*ruta, ec);
    if (!dialogos_.preguntar("SE TRANSFERIRAN " + std::to_string(ec ? 0 : tamano) + " BYTES", " TRANSFER",
                             Icono::Exclamacion, Botones::AceptarCancelar))
        return std::nullopt;

    std::optional<std::filesystem::path> recibo;
    // From here on, any failure counts as a communication failure unless changed below.
    desenlace_ = DesenlaceEnvio::Comunicacion;
    FTPCONECT ftp(cuenta_, dialogos_, limites_);
    if (ftp.ConectarFtp() && ftp.VersionActualOk(std::string(kEtiquetaVersion) + ".REF")) {
        // A false here means the file is not uploaded.
        if (!ftp.NoExisteArchivo(nombre)) {
            // Only the clerk's Cancel is a stop by answer; a listing or folder that failed
            // is a communication failure.
            if (ftp.Cancelado()) desenlace_ = DesenlaceEnvio::Detenido;
        } else {
            // Set before SubirArchivo so the archive's bytes go unchanged.
            ftp.TipoTransferencia = kTransferenciaBinaria;
            if (ftp.SubirArchivo(ruta->string(), nombre)) {
                // Given the archive's folder with a trailing '/'.
                const auto recepcion = ftp.Recepcion_Ok(nombre, ruta->parent_path().string() + "/");
                if (!FTPCONECT::Confirmada(recepcion)) {
                    std::string causa = ftp.UltimoError();
                    // Without an error text, the cause compares the received and sent byte counts
                    // from the reception record.
                    if (causa.empty())
                        causa = "EL SERVIDOR TIENE " + std::to_string(recepcion.AnchoArchivoRec) + " BYTES DE " +
                                std::to_string(recepcion.AnchoArchivoEnv);
                    dialogos_.mensaje(
                        "EL ARCHIVO " + nombre +
                            T(" FUE ENVIADO, PERO NO SE PUDO CONFIRMAR SU RECEPCIÓN EN EL SERVIDOR:\r") + causa +
                            T("\rNO SE GENERÓ LA CONSTANCIA DE RECEPCIÓN. ENVÍELO OTRA VEZ:") +
                            T(" LA REVISIÓN DE ENVÍOS ANTERIORES MOSTRARÁ SI EL SERVIDOR YA LO TIENE, CON SU FECHA."),
                        " ERROR", Icono::Critico);
                } else {
                    recibo = Recibo::GrabarRecibo(programa_, recepcion, nombreEmpleador, dialogos_);
                    // Enviado only when a receipt was written, so a receipt always comes with that
                    // outcome.
                    if (recibo) desenlace_ = DesenlaceEnvio::Enviado;
                }
            }
        }
    }
    // Runs on every path once the connection object exists, whether or not it connected.
    ftp.Desconectar();
    return recibo;
}

}  // namespace teso

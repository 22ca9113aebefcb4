#include "transfer/EnvioFtp.h"

#include "common/Texto.h"
#include "common/Version.h"
#include "transfer/ArchivoEnCarpeta.h"
#include "transfer/ContenidoZip.h"
#include "transfer/Recibo.h"
#include "transfer/VersionArchivo.h"

#include <system_error>

namespace teso {

EnvioFtp::EnvioFtp(CarpetaPrograma programa, ConfiguracionFtp cuenta, Dialogos& dialogos, LimitesFtp limites)
    : programa_(std::move(programa)), cuenta_(std::move(cuenta)), dialogos_(dialogos), limites_(limites) {}

std::string EnvioFtp::NombreReporte(std::string_view archivo) {
    using texto::Medio;
    return std::string(Medio(archivo, 1, 7)) + "NV" + std::string(Medio(archivo, 8, 7)) +
           std::string(Medio(archivo, 17, 5)) + ".DJ";
}

std::optional<std::filesystem::path> EnvioFtp::ViaFtp(std::string_view archivo, std::string_view nombreEmpleador) {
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
    std::error_code ec;
    const auto tamano = std::filesystem::file_size(*ruta, ec);
    if (!dialogos_.preguntar("SE TRANSFERIRAN " + std::to_string(ec ? 0 : tamano) + " BYTES", " TRANSFER",
                             Icono::Exclamacion, Botones::AceptarCancelar))
        return std::nullopt;

    std::optional<std::filesystem::path> recibo;
    FTPCONECT ftp(cuenta_, dialogos_, limites_);
    if (ftp.ConectarFtp(estado_) && ftp.VersionActualOk(std::string(kEtiquetaVersion) + ".REF") &&
        ftp.NoExisteArchivo(nombre)) {
        ftp.TipoTransferencia = kTransferenciaBinaria;
        if (ftp.SubirArchivo(ruta->string(), nombre)) {
            const auto recepcion = ftp.Recepcion_Ok(nombre, ruta->parent_path().string() + "/");
            recibo = Recibo::GrabarRecibo(programa_, recepcion, nombreEmpleador, dialogos_);
        }
    }
    ftp.Desconectar();
    return recibo;
}

}  // namespace teso

/*
 * Adds a report and its two companions to the employer's archive in ENVIOS. It finds both files
 * ignoring letter case, creates any missing companion, checks all three, and adds them with the
 * archive's password. It then checks the archive's contents and writes the version trailer. Each
 * refusal goes through Fallar. Each failure to write goes through FallarAlGrabar, which also sets
 * fallaDeEscritura_, so FallaDeEscritura can tell the two apart after a false return.
 */
#include "transfer/AdicionarZip.h"

#include "common/Texto.h"
#include "declaration/ArchivoZip.h"
#include "declaration/ChequeoReporte.h"
#include "declaration/ClaveArchivo.h"
#include "declaration/ConfiguracionZip.h"
#include "transfer/ArchivoEnCarpeta.h"
#include "transfer/CompanerosReporte.h"
#include "transfer/ContenidoZip.h"
#include "transfer/VersionArchivo.h"

#include <exception>
#include <optional>
#include <system_error>
#include <vector>

namespace teso {
namespace {

namespace fs = std::filesystem;

}  // namespace

AdicionarZip::AdicionarZip(std::filesystem::path carpetaPrograma, Dialogos& dialogos)
    : programa_(std::move(carpetaPrograma)), dialogos_(dialogos) {}

std::string AdicionarZip::NombreArchivoZip(std::string_view nombreReporte) {
    return std::string(texto::Medio(nombreReporte, 1, 7)) + std::string(texto::Medio(nombreReporte, 10, 7)) + "20" +
           std::string(texto::Medio(nombreReporte, 17, 5)) + ".ZIP";
}

// Shows the critical message and returns false, so each refusal in Adicionar is a single return
// statement.
bool AdicionarZip::Fallar(const std::string& mensaje) {
    dialogos_.mensaje(mensaje, " ERROR", Icono::Critico);
    return false;
}

// Marks the failure as one of writing before showing it; Fallar alone leaves the flag false.
bool AdicionarZip::FallarAlGrabar(const std::string& mensaje) {
    fallaDeEscritura_ = true;
    return Fallar(mensaje);
}

bool AdicionarZip::Adicionar(std::string_view nombreReporte) {
    // Cleared on every call so a flag from an earlier failed call cannot describe this one.
    fallaDeEscritura_ = false;
    try {
        const std::string nombreZip = NombreArchivoZip(nombreReporte);
        const auto rutaZip = ArchivoEnCarpeta(programa_ / "ENVIOS", nombreZip);
        if (!rutaZip) return Fallar("NO SE HA ENCONTRADO " + nombreZip);

        const fs::path carpetaReportes = programa_ / "REPORTES_OK";
        const auto rutaReporte = ArchivoEnCarpeta(carpetaReportes, nombreReporte);
        if (!rutaReporte) return Fallar("NO SE HA ENCONTRADO " + std::string(nombreReporte));

        std::string sinGrabar;
        // Companions are created here, before any check, because the checks and the archive need
        // all three files; sinGrabar is filled only on failure.
        const auto companeros = CompanerosReporte::Asegurar(carpetaReportes, nombreReporte, sinGrabar);
        if (!companeros) return FallarAlGrabar("NO SE PUDO GRABAR " + sinGrabar);
        // Paths as found on disk, possibly in another letter case than the names in companions
        // below.
        const std::vector<fs::path> archivos{*rutaReporte, (*companeros)[0], (*companeros)[1]};
        // Names built from the report's name; they label messages and are the names ZipContenidoOk
        // expects.
        const std::string companions[] = {CompanerosReporte::Nombre(nombreReporte, 1),
                                          CompanerosReporte::Nombre(nombreReporte, 2)};

        // Nothing damaged goes into the archive: the report is checked whole (sections, counts,
        // totals) and each companion holds its one line.
        const EstadoReporte estado = ChequeoReporte::Revisar(*rutaReporte);
        if (!estado.Sano()) return Fallar(estado.Mensaje(nombreReporte) + T("\r\rEL ARCHIVO ZIP NO SE MODIFICÓ"));
        for (std::size_t i = 0; i < 2; ++i) {
            const EstadoReporte companero = ChequeoReporte::RevisarCompanero((*companeros)[i], static_cast<int>(i) + 1);
            if (!companero.Sano())
                return Fallar(companero.Mensaje(companions[i]) + T("\r\rEL ARCHIVO ZIP NO SE MODIFICÓ"));
        }

        ArchivoZip zip(*rutaZip, ConfiguracionZip::Leer(CarpetaPrograma(programa_)));
        // Uses characters 8 to 11 of the archive name, so "P60004_3895_122002_OA.ZIP" gives
        // ClaveArchivo("3895").
        const std::string clave = ClaveArchivo(texto::Medio(nombreZip, 8, 4));
        if (!zip.Agregar(archivos, clave))
            return FallarAlGrabar("NO SE PUDO INCORPORAR LA INFORMACION AL ARCHIVO :\r'" + nombreZip + "'\r\r" +
                                  zip.Error());

        // Shown only after Agregar succeeded.
        dialogos_.mensaje(T("Se incorporará esta información al Archivo :") + "\r'" + nombreZip + "'", " ATENCION",
                          Icono::Ninguno);

        // ZipContenidoOk shows its own message; returning directly leaves the failure counted as a
        // refusal, not a write failure.
        if (!ZipContenidoOk(*rutaZip, nombreReporte, companions[0], companions[1], dialogos_)) return false;

        std::string error;
        // The && runs GrabarVersion only when ArchivoVersionOk finds no trailer; GrabarVersion
        // fills error on failure.
        if (!ArchivoVersionOk(*rutaZip) && !GrabarVersion(*rutaZip, error))
            return FallarAlGrabar("NO SE PUDO MARCAR LA VERSION DEL ARCHIVO :\r'" + nombreZip + "'\r\r" + error);

        dialogos_.mensaje("HECHO", "", Icono::Ninguno);
        return true;
    } catch (const std::exception&) {
        // Any exception from the steps above is reported as a failure to write.
        return FallarAlGrabar("NO SE PUDO INCORPORAR LA INFORMACION AL ARCHIVO ZIP");
    }
}

}  // namespace teso

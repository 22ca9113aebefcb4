/*
 * Runs the connection test. It logs in through FTPCONECT, moves to the version folder, lists
 * "*.REF" there and reports the outcome in a single message. The session is closed whichever way
 * the test ends.
 */
#include "transfer/PruebaConexionFtp.h"

#include "common/Texto.h"
#include "common/Version.h"
#include "transfer/FTPCONECT.h"

namespace teso {

bool ProbarConexionFtp(const ConfiguracionFtp& cuenta, Dialogos& dialogos, const LimitesFtp& limites) {
    FTPCONECT ftp(cuenta, dialogos, limites);
    bool leido = false;
    // If login or the folder change fails, no message is built here and the result stays false.
    if (ftp.ConectarFtp() && ftp.CambiarD(kCarpetaVersion)) {
        const auto hallados = ftp.Buscar("*.REF");
        // The text notes whether TLS was configured and whether the server lacked MLSD, so that
        // listings fell back to LIST.
        const std::string conexion = T("CONEXIÓN CORRECTA CON ") + cuenta.servidor +
                                     (cuenta.tls == UsoTls::No ? std::string(" (SIN TLS)") : std::string(" (TLS)")) +
                                     (ftp.Rasgos().mlsd ? "" : ", LISTADOS CON LIST") + ".\r";
        if (!hallados) {
            dialogos.mensaje(conexion + "PERO NO SE PUDO LEER LA LISTA DE " + std::string(kCarpetaVersion) + ":\r" +
                                 ftp.UltimoError(),
                             " PRUEBA", Icono::Critico);
        } else if (hallados->empty()) {
            leido = true;
            dialogos.mensaje(conexion + std::string(kCarpetaVersion) +
                                 T(" NO TIENE NINGÚN ARCHIVO .REF: EL SERVIDOR NO INDICA QUÉ VERSIÓN ACEPTA."),
                             " PRUEBA", Icono::Exclamacion);
        } else {
            leido = true;
            // Only the first file found is judged; nothing else in the listing is looked at.
            const std::string& nombre = hallados->front().nombre;
            // rfind starting at position 0 can only match at the start, so this is a prefix test:
            // the name must begin with the version tag followed by ".REF".
            const bool aceptada = nombre.rfind(std::string(kEtiquetaVersion) + ".REF", 0) == 0;
            dialogos.mensaje(
                conexion + "EN " + std::string(kCarpetaVersion) + T(" ESTÁ ") + nombre +
                    (aceptada ? T(": EL SERVIDOR ACEPTA ESTA VERSIÓN.")
                              : T(": EL SERVIDOR NO ACEPTA ESTA VERSIÓN (") + std::string(kEtiquetaVersion) + ")."),
                " PRUEBA", aceptada ? Icono::Informacion : Icono::Exclamacion);
        }
    }
    // Reached on every path, after a failed connect or folder change too.
    ftp.Desconectar();
    return leido;
}

}  // namespace teso

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace teso {
class CarpetaPrograma;
class Dialogos;
}  // namespace teso

namespace teso::cli {

/// Creates the working folders of the program folder; false after the message naming the
/// one that could not be created.
bool PrepararPrograma(const CarpetaPrograma& programa, Dialogos& dialogos);

/// Exit status of the command-line program, one per kind of outcome whatever the order.
enum Salida : int {
    kSalidaOk = 0,         ///< full success
    kSalidaErrores = 1,    ///< errors found in the data: their report stays (.ERR, TXTERR)
    kSalidaRechazada = 2,  ///< input refused, nothing produced or changed: an argument or value the
                           ///< rules refuse, a missing, damaged or incomplete file (table, report,
                           ///< companion, receipt, archive, EMPLEADOR.TXT), another employer or
                           ///< period, another run in progress
    kSalidaFalla = 3,      ///< the system failed: full disk, no permission, a file that cannot be
                           ///< written, anything unexpected
};

/// `tesodj empleador CODIGO NOMBRE DOMICILIO LOCALIDAD CODPOSTAL CUIT`.
int ComandoEmpleador(const std::filesystem::path& programa, const std::vector<std::string>& argumentos);
/// `tesodj verificar CARPETA --ddjj N --mes M`.
int ComandoVerificar(const std::filesystem::path& programa, const std::string& carpeta, const std::string& ddjj,
                     const std::string& mes);
/// `tesodj adicionar-zip REPORTE.DJ`.
int ComandoAdicionarZip(const std::filesystem::path& programa, const std::string& reporte);
/// `tesodj mostrar REPORTE.DJ`.
int ComandoMostrar(const std::filesystem::path& programa, const std::string& reporte);

/// The help text (UTF-8).
std::string Ayuda();

}  // namespace teso::cli

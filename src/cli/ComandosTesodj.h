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

/// Exit status of the command-line program.
enum Salida : int {
    kSalidaOk = 0,         ///< full success
    kSalidaErrores = 1,    ///< errors found (the report stays) or the operation refused its input
    kSalidaRechazada = 2,  ///< refused before the run (detection, input test, employer test)
    kSalidaFalla = 3,      ///< anything else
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

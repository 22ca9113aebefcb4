#include "cli/ComandoConvertirTxt.h"

#include "cli/ComandosTesodj.h"
#include "cli/DialogosConsola.h"
#include "cli/PantallaConsola.h"
#include "common/CarpetaPrograma.h"
#include "common/Patrones.h"
#include "common/Texto.h"
#include "declaration/Empleador.h"
#include "txtcapture/CapturaTXT.h"

#include <cstdio>

namespace teso::cli {

namespace {

/// The text files to convert: those named (file name only, upper case), or the four of the
/// system present in the folder, in the order of the main screen's file list. False after a
/// message for a name that is not one of the four.
bool ElegirArchivos(const std::filesystem::path& datos, const std::vector<std::string>& archivos,
                    std::vector<std::string>& elegidos) {
    const std::string patron = CapturaTXT::Modo(true).patron;
    if (archivos.empty()) {
        elegidos = ArchivosQueCoinciden(datos.string(), patron);
        return true;
    }
    for (const auto& archivo : archivos) {
        const std::string nombre =
            texto::Mayusculas(texto::DesdeUtf8(std::filesystem::path(archivo).filename().string()));
        if (!CoincidePatron(nombre, patron)) {
            std::fprintf(stderr, "tesodj convertir-txt: %s no es uno de los archivos %s\n", archivo.c_str(),
                         patron.c_str());
            return false;
        }
        elegidos.push_back(nombre);
    }
    return true;
}

}  // namespace

int ComandoConvertirTxt(const std::filesystem::path& raiz, const std::string& carpeta,
                        const std::vector<std::string>& archivos) {
    DialogosConsola dialogos;
    const CarpetaPrograma programa(raiz);
    if (!PrepararPrograma(programa, dialogos)) return kSalidaFalla;
    // The employer code chooses the SALARIO layout, as on the main screen.
    const auto empleador = Empleador::Registrado(programa, dialogos);
    if (!empleador) return kSalidaRechazada;
    std::error_code ec;
    const auto datos = std::filesystem::absolute(carpeta, ec);
    if (ec || !std::filesystem::is_directory(datos, ec)) {
        dialogos.mensaje("NO SE PUEDE ACCEDER A LA CARPETA", " ERROR", Icono::Critico);
        return kSalidaRechazada;
    }
    std::vector<std::string> elegidos;
    if (!ElegirArchivos(datos, archivos, elegidos)) return kSalidaFalla;

    auto pantalla = PantallaConsola::ErrorEstandar();
    CapturaTXT captura(programa, {(datos.lexically_normal() / "").string(), empleador->Codigo()}, dialogos);
    const auto resultado = captura.PasarADbf(CapturaTXT::ArmarSeleccion(elegidos), pantalla);
    switch (resultado.estado) {
        case EstadoCaptura::Convertida:
            for (const auto& tabla : resultado.tablas) std::printf("%s\n", tabla.c_str());
            return kSalidaOk;
        case EstadoCaptura::ConErrores:
            if (!resultado.reporte.empty()) std::printf("%s\n", resultado.reporte.c_str());
            return kSalidaErrores;
        case EstadoCaptura::SinSeleccion: return kSalidaRechazada;
        case EstadoCaptura::Cancelada:
        case EstadoCaptura::Fallida: break;
    }
    return kSalidaFalla;
}

}  // namespace teso::cli

#include "cli/ComandoHojas.h"

#include "cli/ComandosTesodj.h"
#include "cli/DialogosConsola.h"
#include "common/CarpetaPrograma.h"
#include "common/Texto.h"
#include "preview/ExportadorHojas.h"
#include "preview/ReporteDeclaracion.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace teso::cli {

namespace {

/// Qt's own notices (in English, about the environment: "XDG_RUNTIME_DIR not set") mean
/// nothing to the user of this program; only a fatal one is shown.
void SoloFatales(QtMsgType tipo, const QMessageLogContext&, const QString& mensaje) {
    if (tipo == QtFatalMsg) std::fprintf(stderr, "tesodj: %s\n", mensaje.toLocal8Bit().constData());
}

/// The sheets are drawn with Qt's fonts, which need a GUI application. Without a display
/// (the usual case for this program) Qt's offscreen platform is chosen, unless the user
/// chose a platform himself.
class AplicacionGrafica {
public:
    AplicacionGrafica() {
        if (QGuiApplication::instance() != nullptr) return;
        qInstallMessageHandler(SoloFatales);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        aplicacion_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

private:
    int argc_ = 1;
    char nombre_[7] = "tesodj";
    char* argv_[2] = {nombre_, nullptr};
    std::unique_ptr<QGuiApplication> aplicacion_;
};

/// The folder and name of a report given as a path or as a name in REPORTES_OK.
std::pair<std::filesystem::path, std::string> UbicarReporte(const CarpetaPrograma& programa,
                                                            const std::string& reporte) {
    const std::filesystem::path ruta(reporte);
    std::error_code ec;
    if (ruta.has_parent_path() && std::filesystem::is_regular_file(ruta, ec))
        return {ruta.parent_path(), ruta.filename().string()};
    return {programa.ReportesOk(), ruta.filename().string()};
}

std::unique_ptr<ReporteDeclaracion> Abrir(const CarpetaPrograma& programa, const std::string& reporte,
                                          Dialogos& dialogos) {
    const auto [carpeta, nombre] = UbicarReporte(programa, reporte);
    return ReporteDeclaracion::Abrir(carpeta, nombre, dialogos);
}

/// A message for the order and its exit status: `kSalidaRechazada` for an argument, or
/// `kSalidaFalla` for a sheet file that could not be written.
int Fallar(const std::string& orden, const std::string& mensaje, Salida salida) {
    std::fprintf(stderr, "tesodj %s: %s\n", orden.c_str(), texto::AUtf8(mensaje).c_str());
    return salida;
}

}  // namespace

int ComandoPdf(const std::filesystem::path& raiz, const std::string& reporte, const std::string& salida,
               const std::string& papel) {
    const std::string papelMayusculas = texto::Mayusculas(papel);
    if (!papel.empty() && papelMayusculas != "A4" && papelMayusculas != "LEGAL")
        return Fallar("pdf", "el papel es A4 o Legal, no " + papel, kSalidaRechazada);
    const QPageSize::PageSizeId tamano = papelMayusculas == "LEGAL" ? QPageSize::Legal : QPageSize::A4;

    AplicacionGrafica aplicacion;
    DialogosConsola dialogos;
    const CarpetaPrograma programa(raiz);
    const auto declaracion = Abrir(programa, reporte, dialogos);
    if (!declaracion) return kSalidaRechazada;

    std::filesystem::path destino = salida;
    if (destino.empty()) {
        destino = programa.Raiz() / "IMPRESIONES" / (declaracion->Nombre() + ".pdf");
        std::error_code ec;
        std::filesystem::create_directories(destino.parent_path(), ec);
    }
    std::string error;
    if (!ExportadorHojas::Pdf(*declaracion, destino, tamano, error)) return Fallar("pdf", error, kSalidaFalla);
    std::printf("%s\n", destino.c_str());
    return kSalidaOk;
}

int ComandoPng(const std::filesystem::path& raiz, const std::string& reporte, const std::string& hoja,
               const std::string& salida) {
    if (salida.empty()) return Fallar("png", "falta --salida ARCHIVO.png", kSalidaRechazada);
    int numero = 0;
    try {
        std::size_t leidos = 0;
        numero = std::stoi(hoja, &leidos);
        if (leidos != hoja.size()) numero = 0;
    } catch (const std::exception&) {
        numero = 0;
    }
    if (numero < 1) return Fallar("png", "--hoja N espera un número de hoja desde 1", kSalidaRechazada);

    AplicacionGrafica aplicacion;
    DialogosConsola dialogos;
    const CarpetaPrograma programa(raiz);
    const auto declaracion = Abrir(programa, reporte, dialogos);
    if (!declaracion) return kSalidaRechazada;
    if (numero > declaracion->CantidadHojas()) {
        dialogos.mensaje("EL REPORTE NO TIENE LA HOJA " + std::to_string(numero) + " (TIENE " +
                             std::to_string(declaracion->CantidadHojas()) + ")",
                         " ERROR", Icono::Critico);
        return kSalidaRechazada;
    }
    std::string error;
    if (!ExportadorHojas::Png(*declaracion, numero, salida, error)) return Fallar("png", error, kSalidaFalla);
    std::printf("%s\n", salida.c_str());
    return kSalidaOk;
}

}  // namespace teso::cli

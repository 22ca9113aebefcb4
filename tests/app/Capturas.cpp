// capturas PROGRAMA SALIDA: opens every screen of the desktop application over a program
// folder prepared with the sample payroll (see scripts/screenshots) and saves a PNG of each
// into SALIDA. Message boxes are answered Yes and listed on standard output instead of shown.
#include "app/AcercaDe.h"
#include "app/ConfigurarServidor.h"
#include "app/FormEmpleador.h"
#include "app/ImpSelecc.h"
#include "app/ImpresoraActual.h"
#include "app/Info.h"
#include "app/Inicial.h"
#include "app/Principal.h"
#include "app/ResumenLC.h"
#include "app/TextoQt.h"
#include "app/Transfer.h"
#include "app/Twips.h"
#include "app/VerDecJurada.h"
#include "app/VerDecJuradaHoja.h"
#include "app/Visor.h"
#include "common/CarpetaPrograma.h"
#include "common/ClaseReporte.h"
#include "common/Dialogos.h"
#include "preview/ReporteDeclaracion.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace {

using namespace teso;

/// Saves a widget as it is drawn now.
void Guardar(QWidget& ventana, const QString& salida, const QString& nombre) {
    ventana.show();
    QApplication::processEvents();
    const QString ruta = QDir(salida).filePath(nombre + ".png");
    if (ventana.grab().save(ruta))
        std::printf("%s\n", qPrintable(ruta));
    else
        std::fprintf(stderr, "capturas: no se pudo guardar %s\n", qPrintable(ruta));
}

/// Dialogs that never block: messages are printed, questions answered Yes, and the modal
/// windows the run asks for are saved as pictures.
class DialogosCaptura : public Dialogos {
public:
    DialogosCaptura(QString salida, app::ImpresoraActual& impresora)
        : salida_(std::move(salida)), impresora_(impresora) {}

    void mensaje(const std::string& texto, const std::string& titulo, Icono /*icono*/) override {
        std::printf("[%s] %s\n", texto::AUtf8(titulo).c_str(), texto::AUtf8(texto).c_str());
    }
    bool preguntar(const std::string& texto, const std::string& titulo, Icono icono, Botones /*botones*/) override {
        mensaje(texto, titulo, icono);
        return true;
    }
    std::optional<std::string> pedirTexto(const std::string& /*texto*/, const std::string& /*titulo*/,
                                          const std::string& inicial) override {
        return inicial;
    }
    void resumenTablas(const ResumenTablas& resumen) override {
        app::ResumenLC ventana(resumen);
        Guardar(ventana, salida_, "06_resumenlc");
    }
    void verReporte(const PedidoVisor& pedido) override {
        auto visor = app::Visor::Crear(pedido, *this, impresora_);
        if (visor) Guardar(*visor, salida_, pedido.conTemas ? "08_visor_manual" : "07_visor_errores");
    }
    void verDeclaracion(const std::string& nombre) override { declaraciones.push_back(nombre); }

    std::vector<std::string> declaraciones;

private:
    QString salida_;
    app::ImpresoraActual& impresora_;
};

/// Saves the modal window that the next call opens, then closes it so the call returns. It
/// looks every 100 ms until one is open (the sending lets timers run while it waits).
void GuardarModal(const QString& salida, const QString& nombre) {
    auto* reloj = new QTimer(qApp);
    QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, salida, nombre] {
        QWidget* ventana = QApplication::activeModalWidget();
        if (!ventana) return;
        reloj->stop();
        reloj->deleteLater();
        const QString ruta = QDir(salida).filePath(nombre + ".png");
        if (ventana->grab().save(ruta)) std::printf("%s\n", qPrintable(ruta));
        ventana->close();
    });
    reloj->start(100);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QApplication::setFont(app::FuenteFormulario());
    if (argc != 4) {
        std::fputs("uso: capturas PROGRAMA NOMINA SALIDA\n", stderr);
        return 2;
    }
    const CarpetaPrograma programa(argv[1]);
    const QString nomina = QString::fromLocal8Bit(argv[2]);
    const QString salida = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(salida);
    app::ImpresoraActual impresora(programa.Raiz());
    DialogosCaptura dialogos(salida, impresora);

    app::Principal principal(programa, dialogos, impresora);
    if (!principal.Iniciar()) return 1;
    principal.resize(1024, 720);
    Guardar(principal, salida, "01_principal");

    app::AcercaDe acercaDe;
    acercaDe.Preparar(0);
    Guardar(acercaDe, salida, "02_acerca_de");
    acercaDe.close();

    principal.AbrirEmpleador();
    Guardar(principal, salida, "03_empleador");
    principal.Empleador()->close();

    app::Info info(programa);
    Guardar(info, salida, "04_info");
    info.close();

    app::ImpSelecc impSelecc(impresora, dialogos);
    Guardar(impSelecc, salida, "05_imp_selecc");
    impSelecc.close();

    // A whole run from the screen on the sample payroll.
    app::Inicial* inicial = principal.PantallaInicial();
    inicial->IrACarpeta(nomina);
    inicial->findChild<QLineEdit*>("text1(0)")->setText("1");
    inicial->findChild<QLineEdit*>("text1(1)")->setText("1");
    inicial->Verificar();
    inicial->Vista(VistaReportes::Envios);
    Guardar(principal, salida, "09_principal_tras_la_corrida");

    // The error reports the script left in REPORTES_ERR, and the manual.
    inicial->Vista(VistaReportes::Errores);
    if (auto* lista = inicial->findChild<QListWidget*>("LISTAREPORT"); lista && lista->count() > 0) {
        lista->setCurrentRow(0);
        inicial->VerReporte();
    }
    dialogos.verReporte(PedidoManual(programa));

    inicial->CambiarModo();
    Guardar(principal, salida, "10_principal_modo_txt");
    inicial->CambiarModo();

    // The preview of the run's declaration, each kind of sheet, then "Adicionar  a ZIP".
    if (dialogos.declaraciones.empty()) return 1;
    principal.AbrirDeclaracion(dialogos.declaraciones.front());
    if (auto* vista = principal.findChild<app::VerDecJurada*>()) {
        const int hojas = vista->Reporte().CantidadHojas();
        Guardar(principal, salida, "11_vista_previa_hoja1");
        vista->ElegirHoja(2);
        Guardar(principal, salida, "12_vista_previa_hoja2");
        vista->ElegirHoja(hojas);
        Guardar(principal, salida, "13_vista_previa_personas");
        vista->ElegirHoja(1);
        vista->AdicionarAZip();
        vista->Salir();
    }

    // The transfer screen on the run's archive: sent to the server the script started, which
    // opens the receipt.
    inicial->Vista(VistaReportes::Envios);
    if (auto* lista = inicial->findChild<QListWidget*>("LISTAREPORT"); lista && lista->count() > 0) {
        const QString archivo = lista->item(0)->text();
        app::Transfer transfer(archivo, programa, {inicial->CarpetaDatos(), inicial->NombreEmpleador()}, dialogos,
                               impresora);
        Guardar(transfer, salida, "14_transfer");
        GuardarModal(salida, "15_acuserec");
        transfer.ViaFtp();
    }

    // The server settings, as "Configurar servidor..." opens them.
    app::ConfigurarServidor servidor(programa, dialogos);
    Guardar(servidor, salida, "16_configurar_servidor");
    return 0;
}

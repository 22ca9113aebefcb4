#include "app/Aplicacion.h"

#include "app/AcercaDe.h"
#include "app/DialogosQt.h"
#include "app/ImpresoraActual.h"
#include "app/InstanciaUnica.h"
#include "app/Principal.h"
#include "app/TraduccionesQt.h"
#include "app/Twips.h"
#include "app/Visor.h"
#include "common/CarpetaPrograma.h"
#include "common/UbicacionPrograma.h"
#include "declaration/RestosCorrida.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTimer>

#include <cstdlib>

namespace teso::app {

int Aplicacion::Ejecutar(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QApplication::setFont(FuenteFormulario());
    TraduccionesQt traducciones;
    traducciones.Cargar();
    DialogosQt dialogos;
    std::string falla;
    const auto ubicada =
        UbicacionPrograma::Ubicar({{},
                                   QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
                                   UbicacionPrograma::DatosUsuario(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))},
                                  falla);
    if (!ubicada) {
        dialogos.mensaje(falla, " ERROR", Icono::Critico);
        return 1;
    }
    const CarpetaPrograma& programa = *ubicada;

    InstanciaUnica instancia(programa.Raiz());
    if (!instancia.Tomar()) {
        dialogos.mensaje("EL PROGRAMA YA SE ESTA EJECUTANDO", " ERROR", Icono::Critico);
        return 1;
    }

    // Whatever a killed run left is removed before the screens show anything.
    LimpiarRestosCorrida(programa);
    ImpresoraActual impresora(programa.Raiz());
    Principal principal(programa, dialogos, impresora);
    dialogos.Padre(&principal);
    dialogos.AlVerReporte([&dialogos, &impresora, &principal](const PedidoVisor& pedido) {
        Visor::VerArchivo(pedido, dialogos, impresora, &principal);
    });
    dialogos.AlVerDeclaracion([&principal](const std::string& nombre) { principal.AbrirDeclaracion(nombre); });
    if (!principal.Iniciar()) return 1;
    // Maximised; without a window manager to do it, the window takes the screen itself.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        principal.setGeometry(pantalla->availableGeometry());
    principal.showMaximized();

    // Any text on the command line starts the automatic mode once the About screen closed;
    // a folder given there is the one used.
    const QStringList argumentos = QCoreApplication::arguments().mid(1);
    QTimer::singleShot(0, &principal, [&principal, &argumentos] {
        AcercaDe acerca(&principal);
        acerca.Ac_de(0);
        if (!argumentos.isEmpty()) principal.ModoAutomatico(argumentos.join(' ').trimmed());
    });
    return QApplication::exec();
}

}  // namespace teso::app

/*
 * The main window holds a gray central area with the scroller and the Inicial screen, and a menu
 * bar with Empleador, Acerca de and Salir. Iniciar must run after construction: it checks the
 * system files, then attaches, shows and loads Inicial. Inicial's signals drive the menu state and
 * closing. A declaration view hides Inicial and the scroller while it is open, and the employer
 * form is created on demand and deleted when closed. Exit always passes through closeEvent and
 * SecuenciaSalida, which can defer the end until a running process has stopped.
 */
#include "app/Principal.h"

#include "app/AcercaDe.h"
#include "app/AcuseRec.h"
#include "app/CajaTexto.h"
#include "app/FormEmpleador.h"
#include "app/Info.h"
#include "app/Inicial.h"
#include "app/Scrolador.h"
#include "app/Transfer.h"
#include "app/Twips.h"
#include "app/VerDecJurada.h"
#include "app/VerDecJuradaHoja.h"
#include "common/ArchivosSistema.h"
#include "common/Dialogos.h"
#include "common/ModoAutomatico.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMenuBar>

namespace teso::app {

Principal::Principal(const CarpetaPrograma& programa, Dialogos& dialogos, ImpresoraActual& impresora)
    : programa_(programa), dialogos_(dialogos), impresora_(impresora), area_(new QWidget(this)) {
    setObjectName(QStringLiteral("principal"));
    setWindowTitle(QString::fromUtf8(" Orvental - Tesoral - Declaración Jurada de Aportes y Contribuciones"));
    area_->setObjectName(QStringLiteral("AREA"));
    area_->setAutoFillBackground(true);
    area_->setStyleSheet(QStringLiteral("QWidget#AREA { background: #808080; }"));
    setCentralWidget(area_);

    emple_ = menuBar()->addAction(QStringLiteral("&Empleador"));
    emple_->setObjectName(QStringLiteral("EMPLE"));
    acercaDe_ = menuBar()->addAction(QStringLiteral("&Acerca de"));
    acercaDe_->setObjectName(QStringLiteral("ACERCADE"));
    salir_ = menuBar()->addAction(QStringLiteral("&Salir"));
    salir_->setObjectName(QStringLiteral("SALIR"));

    scrolador_ = new Scrolador(area_);
    scrolador_->hide();
    // Both stay hidden until Iniciar succeeds, so a failed files check leaves only the empty gray
    // area.
    inicial_ = new Inicial(programa_, dialogos_, area_);
    inicial_->hide();

    connect(emple_, &QAction::triggered, this, &Principal::AbrirEmpleador);
    connect(acercaDe_, &QAction::triggered, this, [this] {
        AcercaDe acerca(this);
        acerca.Ac_de(1);
    });
    connect(salir_, &QAction::triggered, this, &QWidget::close);
    connect(inicial_, &Inicial::salirPedido, this, &QWidget::close);
    connect(inicial_, &Inicial::infoPedida, this, [this] {
        Info info(programa_, this);
        info.exec();
    });
    inicial_->AlAbrirArchivo([this](const QString& nombre) {
        Transfer::Archivo_a_Transf(nombre, programa_, {inicial_->CarpetaDatos(), inicial_->NombreEmpleador()},
                                   dialogos_, impresora_, this);
    });
    inicial_->AlAbrirRecibo([this](const QString& ruta) { AcuseRec::VerRecibo(ruta, dialogos_, impresora_, this); });
    connect(inicial_, &Inicial::procesando, this, &Principal::ActualizarMenu);
    // This second handler on the same signal finishes an exit deferred by SecuenciaSalida. Once
    // the run reports it stopped, the working copies are deleted, the exit frame is shown and the
    // application ends with code 0, without asking again.
    connect(inicial_, &Inicial::procesando, this, [this](bool activo) {
        // The user chose to leave while the run worked: it has stopped, now the program ends.
        if (!activo && salirAlTerminar_) {
            ArchivosSistema::BorrarCopiasFinales(programa_);
            inicial_->MostrarSalida();
            QApplication::exit(0);
        }
    });
    resize(TamanoTw(12000, 10500));
}

Principal::~Principal() = default;

bool Principal::Iniciar() {
    // When the system files check fails, nothing is shown and the caller gets false.
    if (!ArchivosSistema::VerificarArchivosSistema(programa_, dialogos_)) return false;
    scrolador_->Formulario(inicial_);
    inicial_->show();
    inicial_->Cargar();
    Acomodar();
    return true;
}

void Principal::ModoAutomatico(const QString& texto) {
    // The text and the current directory are passed to the core as file-system bytes, and the
    // resulting folder is decoded back. If that folder cannot be opened, Verificar is not pressed.
    const auto destino = CarpetaModoAutomatico(QFile::encodeName(texto).toStdString(),
                                               QFile::encodeName(QDir::currentPath()).toStdString());
    if (!inicial_->IrACarpeta(QFile::decodeName(destino.c_str()))) return;
    inicial_->Verificar();
}

bool Principal::SecuenciaSalida() {
    if (inicial_->Procesando()) {
        // A run is using the working copies: ask first, and on Yes stop it at its next safe
        // point; the program ends when it has stopped.
        if (!dialogos_.preguntar("DESEA ABANDONAR EL SISTEMA", " SALIDA", Icono::Pregunta, Botones::SiNo)) return false;
        // Returning false keeps the close ignored, and the procesando(false) handler ends the
        // program later.
        salirAlTerminar_ = true;
        inicial_->PedirDetencion();
        return false;
    }
    // The working copies are deleted before the question, so they are gone even when the user
    // answers No.
    ArchivosSistema::BorrarCopiasFinales(programa_);
    if (!dialogos_.preguntar("DESEA ABANDONAR EL SISTEMA", " SALIDA", Icono::Pregunta, Botones::SiNo)) return false;
    inicial_->MostrarSalida();
    return true;
}

void Principal::AbrirDeclaracion(const std::string& nombre) {
    // When Crear returns null nothing happens. Otherwise the view hides the main screen while open
    // and is deleted once it closes.
    VerDecJurada* vista = VerDecJurada::Crear(programa_, nombre, dialogos_, impresora_, area_);
    if (!vista) return;
    connect(vista, &VerDecJurada::abierta, this, [this] { Ocultar(true); });
    connect(vista, &VerDecJurada::cerrada, this, [this, vista] {
        Ocultar(false);
        vista->deleteLater();
    });
    vista->Mostrar();
}

void Principal::Ocultar(bool ocultar) {
    vistaAbierta_ = ocultar;
    inicial_->setVisible(!ocultar);
    scrolador_->setVisible(!ocultar);
    ActualizarMenu();
    // An open employer form is closed when a view opens, because Empleador stays disabled until
    // the view closes.
    if (ocultar && empleador_) empleador_->close();
}

void Principal::ActualizarMenu() {
    // Empleador needs both no run and no open view, while Acerca de only needs no run.
    emple_->setEnabled(!inicial_->Procesando() && !vistaAbierta_);
    acercaDe_->setEnabled(!inicial_->Procesando());
}

QAction* Principal::Accion(const QString& nombre) const {
    for (QAction* accion : {emple_, acercaDe_, salir_})
        if (accion->objectName() == nombre) return accion;
    return nullptr;
}

void Principal::AbrirEmpleador() {
    // Only one form exists at a time: a later click reloads and raises the same form. Salir stays
    // disabled until the form's cerrado signal re-enables it.
    if (!empleador_) {
        empleador_ = new FormEmpleador(programa_, dialogos_, area_);
        connect(empleador_, &FormEmpleador::confirmado, inicial_, &Inicial::PonerEmpleador);
        connect(empleador_, &FormEmpleador::cerrado, this, [this] {
            salir_->setEnabled(true);
            empleador_->deleteLater();
            empleador_ = nullptr;
        });
    }
    empleador_->Cargar();
    empleador_->move(0, 0);
    empleador_->show();
    empleador_->raise();
    empleador_->Caja(0)->setFocus();
    salir_->setEnabled(false);
}

void Principal::closeEvent(QCloseEvent* evento) {
    // Closing is refused first; only Yes at the question lets it through.
    evento->ignore();
    if (!SecuenciaSalida()) return;
    evento->accept();
    QApplication::exit(0);
}

void Principal::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    Acomodar();
}

void Principal::Acomodar() {
    // Inicial is centered in the area but keeps at least Px(220) on its left, the room the
    // scroller takes just beside it.
    const int izquierda = std::max(Px(220), (area_->width() - inicial_->width()) / 2);
    inicial_->move(izquierda, 0);
    scrolador_->move(izquierda - Px(220), 0);
}

}  // namespace teso::app

/*
 * Implements the TRANSFER window, a frameless modal dialog with a navy title band and three frames
 * at one shared spot. Frame1 holds the two transfer choices and is always present. Frame2 (device
 * copy notice) and Frame3 (web notice) are raised over it on demand and hidden again by their own
 * buttons. Each action hands off to a core class: EnvioFtp for the upload (then AcuseRec for a
 * written receipt), CopiaDispositivo for the copy, TextoEnvioWeb for the clipboard text and
 * ConfigurarServidor for the settings. Archivo_a_Transf builds, centres and runs the window.
 */
#include "app/Transfer.h"

#include "app/AcuseRec.h"
#include "app/ConfigurarServidor.h"
#include "app/Controles.h"
#include "app/TextoQt.h"
#include "app/Twips.h"
#include "transfer/ConfiguracionFtp.h"
#include "transfer/CopiaDispositivo.h"
#include "transfer/EnvioFtp.h"
#include "transfer/EnvioWeb.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace teso::app {
namespace {

// The window's size in twips. At 15 twips a pixel, 6255 x 3270 becomes 417 x 218 pixels.
constexpr int kAncho = 6255;
constexpr int kAlto = 3270;
/// The three frames share one area below the title band.
constexpr int kMarcoIzquierda = 120;
constexpr int kMarcoArriba = 420;
// The frame leaves a 120-twip margin on each side: 6255 - 240 = 6015 twips wide.
constexpr int kMarcoAncho = kAncho - 240;
constexpr int kMarcoAlto = 2220;

// The frame is boxed and fills its background. A frame shown later then covers the one beneath it
// at the same geometry, instead of letting Frame1's buttons show through.
QFrame* Marco(QWidget* padre, const char* nombre) {
    auto* marco = new QFrame(padre);
    marco->setObjectName(QString::fromLatin1(nombre));
    marco->setFrameShape(QFrame::Box);
    marco->setAutoFillBackground(true);
    marco->setGeometry(RectTw(kMarcoIzquierda, kMarcoArriba, kMarcoAncho, kMarcoAlto));
    return marco;
}

/// The hourglass while the server is being talked to (each call blocks until it answers
/// or its time-out ends).
class CursorEspera {
public:
    // The override cursor set here is restored when the object leaves its scope, including when an
    // exception leaves it.
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
    // Copying is deleted so that each setOverrideCursor pairs with exactly one
    // restoreOverrideCursor. Qt keeps override cursors on a stack.
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

}  // namespace

Transfer::Transfer(const QString& arch, const CarpetaPrograma& programa, OrigenTransfer origen, Dialogos& dialogos,
                   ImpresoraActual& impresora, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint),
      arch_(arch),
      programa_(programa),
      origen_(std::move(origen)),
      dialogos_(dialogos),
      impresora_(impresora) {
    setObjectName(QStringLiteral("TRANSFER"));
    setModal(true);
    setFixedSize(TamanoTw(kAncho, kAlto));
    // A frameless dialog draws no edge of its own, so the style sheet gives it a grey background
    // and a black border, and turns Label1 into the navy title band.
    setStyleSheet(
        QStringLiteral("QDialog#TRANSFER { background: #c0c0c0; border: 1px solid black; } "
                       "QLabel#Label1 { background: navy; color: white; font-weight: bold; }"));

    auto* titulo = Etiqueta(this, "Label1", QStringLiteral("Transferencia de archivos"), RectTw(0, 0, kAncho, 345));
    titulo->setAlignment(Qt::AlignCenter);
    // A frameless window has no system close box. "X" in the title band rejects the dialog, as
    // "&Salir" does.
    auto* unlo = Boton(this, "UNLO", QStringLiteral("X"), RectTw(kAncho - 360, 30, 300, 285));
    unlo->setToolTip(QStringLiteral(" Salir "));
    auto* salir = Boton(this, "SALIR", QStringLiteral("&Salir"), RectTw(4800, 2730, 1335, 420));
    auto* deInteres =
        Boton(this, "DEINTERES", QString::fromUtf8("De Interes para envíos WEB"), RectTw(120, 2730, 3000, 420));
    auto* configurar =
        Boton(this, "CONFIGURAR", QStringLiteral("Configurar servidor..."), RectTw(3180, 2730, 1560, 420));

    frame1_ = Marco(this, "Frame1");
    Etiqueta(frame1_, "Label2", QStringLiteral("Como desea transferir "), RectTw(120, 120, 5700, 285));
    auto* archizip = Etiqueta(frame1_, "ARCHIZIP", arch_, RectTw(120, 480, 5700, 330));
    archizip->setAlignment(Qt::AlignCenter);
    archizip->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* viaFtp = Boton(frame1_, "VIAFTP", QString::fromUtf8("&Vía FTP"), RectTw(360, 1200, 2400, 600));
    auto* uniDisk = Boton(frame1_, "UNIDISK", QStringLiteral("&Copia a Dispositivo"), RectTw(3240, 1200, 2400, 600));

    frame2_ = Marco(this, "Frame2");
    Etiqueta(frame2_, "Label3",
             QString::fromUtf8(" Recuerde que esta opción a los fines de presentación ante el OVT   NO ES VALIDA   ya "
                               "que se requiere  el Acuse Recibo brindado por transferencia via FTP o HTTP.  Puede "
                               "utilizarlo para resguardo personal"),
             RectTw(120, 90, 5770, 1440));
    auto* copiaDisk = Boton(frame2_, "COPIADISK", QStringLiteral("&Aceptar"), RectTw(2040, 1650, 1900, 450));
    // Frame2 and Frame3 start hidden, so only Frame1's choices show when the window opens.
    frame2_->hide();

    frame3_ = Marco(this, "Frame3");
    Etiqueta(frame3_, "Label4",
             QString::fromUtf8(" Presionando 'Copiar' lleva al portapapeles la ruta completa del archivo a enviar. "
                               "Cuando presione 'EXAMINAR' dentro de la Página péguelo en el cuadro 'NOMBRE' del "
                               "buscador de archivos y presione 'ABRIR'."),
             RectTw(120, 90, 5770, 1440));
    auto* copiar = Boton(frame3_, "COPIAR", QStringLiteral("&Copiar"), RectTw(600, 1650, 2000, 450));
    auto* ssCopiar = Boton(frame3_, "SSCOPIAR", QStringLiteral("S&alir s/Copiar"), RectTw(3400, 1650, 2000, 450));
    frame3_->hide();

    connect(unlo, &QPushButton::clicked, this, &QDialog::reject);
    connect(salir, &QPushButton::clicked, this, &QDialog::reject);
    connect(viaFtp, &QPushButton::clicked, this, &Transfer::ViaFtp);
    connect(uniDisk, &QPushButton::clicked, this, &Transfer::MostrarCopia);
    connect(copiaDisk, &QPushButton::clicked, this, &Transfer::CopiarADispositivo);
    connect(deInteres, &QPushButton::clicked, this, &Transfer::MostrarWeb);
    connect(copiar, &QPushButton::clicked, this, &Transfer::CopiarRutaWeb);
    connect(ssCopiar, &QPushButton::clicked, this, &Transfer::OcultarWeb);
    connect(configurar, &QPushButton::clicked, this, &Transfer::ConfigurarServidorFtp);
}

void Transfer::ConfigurarServidorFtp() {
    // The settings screen is modal and lives on the stack, so it is gone when exec returns.
    ConfigurarServidor pantalla(programa_, dialogos_, this);
    pantalla.exec();
}

void Transfer::Archivo_a_Transf(const QString& arch, const CarpetaPrograma& programa, const OrigenTransfer& origen,
                                Dialogos& dialogos, ImpresoraActual& impresora, QWidget* padre) {
    Transfer pantallaTransfer(arch, programa, origen, dialogos, impresora, padre);
    // The dialog centres on the parent's rectangle in global coordinates, or on the available area
    // of its screen when there is no parent. For example, a parent at (100,100) sized 800x600 has
    // centre (499,399); the 417x218 dialog has centre (208,108), so it moves to (291,291).
    const QRect sobre =
        padre ? QRect(padre->mapToGlobal(QPoint(0, 0)), padre->size()) : pantallaTransfer.screen()->availableGeometry();
    pantallaTransfer.move(sobre.center() - pantallaTransfer.rect().center());
    // exec blocks until the window is closed; the dialog is destroyed when this function returns.
    pantallaTransfer.exec();
}

void Transfer::ViaFtp() {
    std::optional<std::filesystem::path> recibo;
    {
        const CursorEspera espera;
        // The window repaints while the server is slow; clicks wait until the sending ends.
        LimitesFtp limites;
        // Processing events here keeps the window painting during a slow server call. Excluding
        // user input stops a click from re-entering Transfer while EnvioFtp is still on the stack.
        limites.alEsperar = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
        // The FTP settings are read again on every send, so changes made through "Configurar
        // servidor..." apply to the next "&Vía FTP".
        EnvioFtp envio(programa_, ConfiguracionFtp::Leer(programa_), dialogos_, limites);
        // The archive name goes to the core as Windows-1252 through W. An empty result means no
        // receipt was written, and nothing more is shown.
        recibo = envio.ViaFtp(W(arch_), origen_.nombreEmpleador);
    }
    // The receipt path is a file system path, so it is converted with fromStdString and not with
    // Q.
    if (recibo) AcuseRec::VerRecibo(QString::fromStdString(recibo->string()), dialogos_, impresora_, this);
}

void Transfer::MostrarCopia() {
    // Raising brings Frame2 above Frame1 and Frame3, whatever order they were created in.
    frame2_->show();
    frame2_->raise();
}

void Transfer::CopiarADispositivo() {
    // The copy goes into the main screen's data folder, origen_.carpetaDatos. Frame2 hides
    // afterwards whether or not the copy succeeded, because no result is checked.
    CopiaDispositivo(programa_, dialogos_).Copiar(W(arch_), origen_.carpetaDatos);
    frame2_->hide();
}

void Transfer::MostrarWeb() {
    frame3_->show();
    frame3_->raise();
}

void Transfer::CopiarRutaWeb() {
    QClipboard* portapapeles = QApplication::clipboard();
    // The clipboard is cleared first, so a previous content of another type does not stay beside
    // the new text.
    portapapeles->clear();
    // A path of the file system: its bytes are the system's own, not Windows-1252.
    portapapeles->setText(QString::fromStdString(TextoEnvioWeb(programa_, W(arch_))));
    frame3_->hide();
}

// "S&alir s/Copiar" only hides the notice and leaves the clipboard as it was.
void Transfer::OcultarWeb() { frame3_->hide(); }

}  // namespace teso::app

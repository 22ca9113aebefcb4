#pragma once

#include "common/CarpetaPrograma.h"

#include <QDialog>

#include <string>

class QFrame;
class QLabel;

namespace teso {
class Dialogos;
}  // namespace teso

namespace teso::app {

class ImpresoraActual;

/// `TRANSFER`: how to send a sending archive of ENVIOS: "&Vía FTP" (checks, upload and
/// receipt), "&Copia a Dispositivo" (a backup copy into the main screen's data folder) or
/// "De Interes para envíos WEB" (the archive's path on the clipboard), and reaches the FTP
/// settings ("Configurar servidor..."). The rules are the
/// core's (`EnvioFtp`, `CopiaDispositivo`, `TextoEnvioWeb`); this window only forwards.
/// What the transfer screen takes from the main screen when it opens.
struct OrigenTransfer {
    std::string carpetaDatos;     ///< `DIRECTORIO`: a copy to a device goes there
    std::string nombreEmpleador;  ///< `NOMEMP`: it goes into the receipt
};

class Transfer : public QDialog {
    Q_OBJECT
public:
    /// The screen for the archive `arch` (bare name in ENVIOS), opened from the main screen
    /// showing `origen`; the dialogs and the printer must outlive the screen.
    Transfer(const QString& arch, const CarpetaPrograma& programa, OrigenTransfer origen, Dialogos& dialogos,
             ImpresoraActual& impresora, QWidget* padre = nullptr);

    /// Shows the screen for `arch` modally, centred on `padre`; returns when it is closed.
    static void Archivo_a_Transf(const QString& arch, const CarpetaPrograma& programa, const OrigenTransfer& origen,
                                 Dialogos& dialogos, ImpresoraActual& impresora, QWidget* padre);

    /// "&Vía FTP": sends the archive and, when a receipt was written, opens it (`AcuseRec`).
    void ViaFtp();
    /// "&Copia a Dispositivo" shows the notice; its "&Aceptar" copies and hides it.
    void MostrarCopia();
    void CopiarADispositivo();
    /// "De Interes para envíos WEB" shows the notice; "&Copiar" puts the archive's path on
    /// the clipboard and hides it, "S&alir s/Copiar" only hides it.
    void MostrarWeb();
    void CopiarRutaWeb();
    void OcultarWeb();
    /// "Configurar servidor...": the FTP settings screen (`ConfigurarServidor`), modal.
    void ConfigurarServidorFtp();

private:
    QString arch_;
    CarpetaPrograma programa_;
    OrigenTransfer origen_;
    Dialogos& dialogos_;
    ImpresoraActual& impresora_;
    QFrame* frame1_;
    QFrame* frame2_;
    QFrame* frame3_;
};

}  // namespace teso::app

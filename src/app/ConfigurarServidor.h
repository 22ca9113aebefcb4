#pragma once

#include "common/CarpetaPrograma.h"

#include <QDialog>

#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;

namespace teso {
class Dialogos;
}  // namespace teso

namespace teso::app {

/// "Configurar servidor...": the FTP account of TESO.INI (server, port, user, password
/// masked, TLS use, certificate file to trust), "Probar conexión" (connects, logs in,
/// lists "/TESOTRF/VERSION" and says what it found) and "&Guardar". The rules of the
/// values and the saving are the core's (`ConfiguracionFtp`, `ProbarConexionFtp`): a value
/// that cannot be used is named in a message and nothing is saved.
class ConfigurarServidor : public QDialog {
    Q_OBJECT
public:
    /// The screen for the settings of `programa`; the dialogs must outlive it.
    ConfigurarServidor(const CarpetaPrograma& programa, Dialogos& dialogos, QWidget* padre = nullptr);

    /// "Probar conexión" with the values as typed (not yet saved). True when the server
    /// was reached and its version folder listed.
    bool Probar();
    /// "&Guardar": saves the values and closes the screen; a value that cannot be used is
    /// named in a message and the screen stays open. True when saved.
    bool Guardar();

private:
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> Cambios() const;
    void Examinar();

    CarpetaPrograma programa_;
    Dialogos& dialogos_;
    QLineEdit* servidor_;
    QLineEdit* puerto_;
    QLineEdit* usuario_;
    QLineEdit* clave_;
    QComboBox* tls_;
    QLineEdit* ca_;
};

}  // namespace teso::app

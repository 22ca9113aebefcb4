/*
 * Edits the FTP account saved for the program folder: the window starts from the saved values, and
 * Probar and Guardar each read the saved account again and merge the typed values over it through
 * Cambios. Probar only tests that merged account, behind a wait cursor. Guardar writes it only
 * when the merge reports no invalid value, then accepts the dialog. Examinar only fills the
 * certificate field.
 */
#include "app/ConfigurarServidor.h"

#include "app/TextoQt.h"
#include "common/Dialogos.h"
#include "transfer/ConfiguracionFtp.h"
#include "transfer/PruebaConexionFtp.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace teso::app {
namespace {

// A line edit on padre holding valor, with the object name the form uses to find it.
QLineEdit* Campo(QWidget* padre, const char* nombre, const std::string& valor) {
    auto* campo = new QLineEdit(Q(valor), padre);
    campo->setObjectName(QString::fromLatin1(nombre));
    return campo;
}

}  // namespace

ConfigurarServidor::ConfigurarServidor(const CarpetaPrograma& programa, Dialogos& dialogos, QWidget* padre)
    : QDialog(padre), programa_(programa), dialogos_(dialogos) {
    setObjectName(QStringLiteral("CONFIGSERVIDOR"));
    setWindowTitle(QStringLiteral("Servidor FTP"));
    setModal(true);
    const ConfiguracionFtp cuenta = ConfiguracionFtp::Leer(programa_);

    servidor_ = Campo(this, "SERVIDOR", cuenta.servidor);
    // The port is kept as a number, so the box shows its decimal text.
    puerto_ = Campo(this, "PUERTO", std::to_string(cuenta.puerto));
    usuario_ = Campo(this, "USUARIO", cuenta.usuario);
    clave_ = Campo(this, "CLAVE", cuenta.clave);
    clave_->setEchoMode(QLineEdit::Password);
    tls_ = new QComboBox(this);
    tls_->setObjectName(QStringLiteral("TLS"));
    tls_->addItem(QString::fromUtf8("no (sin cifrar)"), QStringLiteral("no"));
    tls_->addItem(QString::fromUtf8("intentar (si el servidor lo ofrece)"), QStringLiteral("intentar"));
    tls_->addItem(QString::fromUtf8("requerido (siempre cifrado)"), QStringLiteral("requerido"));
    // Selects the item whose data is the saved TLS keyword; when none matches, findData gives -1
    // and the combo shows no current item.
    tls_->setCurrentIndex(tls_->findData(QString::fromLatin1(TextoTls(cuenta.tls))));
    ca_ = Campo(this, "CA", cuenta.ca);
    auto* examinar = new QPushButton(QStringLiteral("..."), this);
    examinar->setObjectName(QStringLiteral("EXAMINAR"));
    auto* filaCa = new QHBoxLayout;
    filaCa->addWidget(ca_);
    filaCa->addWidget(examinar);

    auto* formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("Servidor:"), servidor_);
    formulario->addRow(QStringLiteral("Puerto:"), puerto_);
    formulario->addRow(QStringLiteral("Usuario:"), usuario_);
    formulario->addRow(QString::fromUtf8("Contraseña:"), clave_);
    formulario->addRow(QStringLiteral("TLS:"), tls_);
    formulario->addRow(QString::fromUtf8("Certificado de confianza:"), filaCa);

    auto* botones = new QDialogButtonBox(this);
    auto* probar = botones->addButton(QString::fromUtf8("&Probar conexión"), QDialogButtonBox::ActionRole);
    probar->setObjectName(QStringLiteral("PROBAR"));
    auto* guardar = botones->addButton(QStringLiteral("&Guardar"), QDialogButtonBox::AcceptRole);
    guardar->setObjectName(QStringLiteral("GUARDAR"));
    auto* cancelar = botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    cancelar->setObjectName(QStringLiteral("CANCELAR"));

    // Giving this makes the column the dialog's layout, and the form rows and buttons go inside
    // it.
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(formulario);
    columna->addWidget(botones);

    connect(examinar, &QPushButton::clicked, this, &ConfigurarServidor::Examinar);
    connect(probar, &QPushButton::clicked, this, &ConfigurarServidor::Probar);
    connect(guardar, &QPushButton::clicked, this, &ConfigurarServidor::Guardar);
    // Guardar is wired to clicked instead of the box's accepted signal, so the dialog closes only
    // when Guardar itself calls accept after a good save.
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// One key/value pair per field, converted with W; for TLS the value is the item's keyword data
// ("no", "intentar", "requerido"), not its caption.
std::vector<std::pair<std::string, std::string>> ConfigurarServidor::Cambios() const {
    return {{"Servidor", W(servidor_->text())},         {"Puerto", W(puerto_->text())},
            {"Usuario", W(usuario_->text())},           {"Clave", W(clave_->text())},
            {"TLS", W(tls_->currentData().toString())}, {"CA", W(ca_->text())}};
}

bool ConfigurarServidor::Probar() {
    const auto cuenta = ConfiguracionFtp::Leer(programa_).ConCambios(Cambios());
    // The cursor is restored after the test returns; what the test found is reported through
    // dialogos_.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LimitesFtp limites;
    // The window repaints while the server is slow; clicks wait until the test ends.
    limites.alEsperar = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    const bool leido = ProbarConexionFtp(cuenta, dialogos_, limites);
    QApplication::restoreOverrideCursor();
    return leido;
}

bool ConfigurarServidor::Guardar() {
    const auto cuenta = ConfiguracionFtp::Leer(programa_).ConCambios(Cambios());
    // A non-empty invalido names the unusable value; trailing CRs are cut because the message box
    // would turn each into an empty line.
    if (!cuenta.invalido.empty()) {
        std::string mensaje = cuenta.invalido;
        while (!mensaje.empty() && mensaje.back() == '\r') mensaje.pop_back();
        dialogos_.mensaje(mensaje, " ERROR", Icono::Critico);
        return false;
    }
    if (!cuenta.Grabar(programa_)) {
        // The message names the file that could not be written, and the dialog stays open.
        dialogos_.mensaje("NO SE PUDO GRABAR " + ConfiguracionFtp::Ruta(programa_).string(), " ERROR", Icono::Critico);
        return false;
    }
    accept();
    return true;
}

void ConfigurarServidor::Examinar() {
    const QString elegido =
        QFileDialog::getOpenFileName(this, QString::fromUtf8("Certificado de confianza"), ca_->text(),
                                     QStringLiteral("Certificados (*.pem *.crt);;Todos (*)"));
    // Cancelling the file dialog returns an empty string, which leaves the field unchanged.
    if (!elegido.isEmpty()) ca_->setText(elegido);
}

}  // namespace teso::app

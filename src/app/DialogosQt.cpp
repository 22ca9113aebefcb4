/*
 * Implements the system's dialogs as Qt windows parented to padre_. Messages and questions become
 * QMessageBox with the system's own captioned buttons, text input becomes a QInputDialog, and
 * table summaries become a modal ResumenLC window. Report and declaration requests go to callbacks
 * the owner installs and are dropped while none is set.
 */
#include "app/DialogosQt.h"

#include "app/ResumenLC.h"
#include "app/TextoQt.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace teso::app {

namespace {

/// The system's messages break lines with CR (or CR LF); a Qt message box breaks them with LF.
QString TextoMensaje(const std::string& texto) {
    QString q = Q(texto);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // CR LF is replaced first, so it becomes one LF rather than two.
    q.replace(QChar('\r'), QChar('\n'));
    return q;
}

QMessageBox::Icon IconoQt(Icono icono) {
    switch (icono) {
        case Icono::Critico: return QMessageBox::Critical;
        case Icono::Pregunta: return QMessageBox::Question;
        case Icono::Exclamacion: return QMessageBox::Warning;
        case Icono::Informacion: return QMessageBox::Information;
        case Icono::Ninguno: break;
    }
    // Ninguno, and any value outside the cases above, shows no icon.
    return QMessageBox::NoIcon;
}

}  // namespace

void DialogosQt::mensaje(const std::string& texto, const std::string& titulo, Icono icono) {
    QMessageBox caja(IconoQt(icono), Q(titulo), TextoMensaje(texto), QMessageBox::NoButton, padre_);
    // A single Aceptar button, made default so Enter closes the box.
    caja.setDefaultButton(caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole));
    caja.exec();
}

bool DialogosQt::preguntar(const std::string& texto, const std::string& titulo, Icono icono, Botones botones) {
    QMessageBox caja(IconoQt(icono), Q(titulo), TextoMensaje(texto), QMessageBox::NoButton, padre_);
    QPushButton* afirmativo = nullptr;
    switch (botones) {
        case Botones::Aceptar: afirmativo = caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole); break;
        case Botones::AceptarCancelar:
            afirmativo = caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
            caja.setEscapeButton(caja.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole));
            break;
        case Botones::SiNo:
            afirmativo = caja.addButton(QString::fromUtf8("Sí"), QMessageBox::YesRole);
            caja.setEscapeButton(caja.addButton(QStringLiteral("No"), QMessageBox::NoRole));
            break;
    }
    // The affirmative button is the default for Enter; for SiNo and AceptarCancelar the other
    // button answers Escape.
    caja.setDefaultButton(afirmativo);
    caja.exec();
    // Any outcome other than a click on the affirmative button answers false.
    return caja.clickedButton() == afirmativo;
}

std::optional<std::string> DialogosQt::pedirTexto(const std::string& texto, const std::string& titulo,
                                                  const std::string& inicial) {
    QInputDialog caja(padre_);
    caja.setWindowTitle(Q(titulo));
    caja.setLabelText(TextoMensaje(texto));
    caja.setTextValue(Q(inicial));
    // The system's own captions, whatever translation Qt found.
    caja.setOkButtonText(QStringLiteral("Aceptar"));
    caja.setCancelButtonText(QStringLiteral("Cancelar"));
    // Cancel or closing the box gives nullopt; an accepted empty text gives an empty string.
    if (caja.exec() != QDialog::Accepted) return std::nullopt;
    return W(caja.textValue());
}

void DialogosQt::resumenTablas(const ResumenTablas& resumen) {
    // Runs modally; returns when the summary window closes.
    ResumenLC ventana(resumen, padre_);
    ventana.exec();
}

void DialogosQt::verReporte(const PedidoVisor& pedido) {
    // With no callback set the request is dropped.
    if (abrirVisor_) abrirVisor_(pedido);
}

void DialogosQt::verDeclaracion(const std::string& nombreReporte) {
    if (abrirVista_) abrirVista_(nombreReporte);
}

}  // namespace teso::app

/*
 * Sends one archive by FTP from the command line, with a dialog class that decides how
 * confirmation questions are answered. The command prepares the program folder, requires the
 * registered employer and hands only the archive's file name to the sender. The sender's outcome
 * is checked before its receipt, so a stop or a communication failure gets its own exit status.
 */
#include "cli/ComandoEnviar.h"

#include "cli/ComandosTesodj.h"
#include "cli/DialogosConsola.h"
#include "common/CarpetaPrograma.h"
#include "common/Texto.h"
#include "declaration/Empleador.h"
#include "transfer/ConfiguracionFtp.h"
#include "transfer/EnvioFtp.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace teso::cli {
namespace {

/// The console dialogs of a sending: a question is printed and answered on the terminal,
/// or OK for `--si`; without a terminal it is answered Cancel, so nothing is sent unasked.
class DialogosEnvio : public DialogosConsola {
public:
    explicit DialogosEnvio(bool si) : si_(si) {}

    bool preguntar(const std::string& texto, const std::string& titulo, Icono icono, Botones botones) override {
        // With --si the base console dialog prints the question with its automatic answer and
        // returns yes.
        if (si_) return DialogosConsola::preguntar(texto, titulo, icono, botones);
        mensaje(texto, titulo, icono);
        // When standard input is not a terminal nobody can answer, so the question is declined and
        // nothing is sent.
        if (isatty(STDIN_FILENO) == 0) {
            std::fputs(texto::AUtf8(T("(sin terminal: se responde Cancelar; use --si para aceptar)\n")).c_str(),
                       stderr);
            return false;
        }
        std::fputs(texto::AUtf8(T("¿Acepta? (s/n): ")).c_str(), stderr);
        std::string respuesta;
        // End of input or a read error counts as no; only an answer starting with s or S is yes,
        // so an empty line declines.
        if (!std::getline(std::cin, respuesta)) return false;
        return !respuesta.empty() && (respuesta[0] == 's' || respuesta[0] == 'S');
    }

private:
    bool si_;
};

}  // namespace

int ComandoEnviar(const std::filesystem::path& raiz, const std::string& archivo, bool si) {
    DialogosEnvio dialogos(si);
    const CarpetaPrograma programa(raiz);
    if (!PrepararPrograma(programa, dialogos)) return kSalidaFalla;
    const auto empleador = Empleador::Registrado(programa, dialogos);
    if (!empleador) return kSalidaRechazada;
    const std::string nombre = std::filesystem::path(texto::DesdeUtf8(archivo)).filename().string();
    EnvioFtp envio(programa, ConfiguracionFtp::Leer(programa), dialogos);
    const auto recibo = envio.ViaFtp(nombre, empleador->Nombre());
    switch (envio.Desenlace()) {
        case DesenlaceEnvio::Enviado: break;
        case DesenlaceEnvio::Detenido: return kSalidaErrores;
        case DesenlaceEnvio::Comunicacion: return kSalidaFalla;
    }
    // Even with an Enviado outcome, a missing receipt is treated as a system failure.
    if (!recibo) return kSalidaFalla;
    std::printf("%s\n", recibo->c_str());
    return kSalidaOk;
}

}  // namespace teso::cli

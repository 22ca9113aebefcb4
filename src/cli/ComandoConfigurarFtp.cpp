/*
 * Builds a list of settings changes from the command-line options and an optional password line on
 * standard input, and applies them to the FTP settings read from the program folder. The result is
 * saved only when no value was refused. Each outcome is reported through console dialogs and
 * mapped to an exit status, and the connection test runs only after a successful save.
 */
#include "cli/ComandoConfigurarFtp.h"

#include "cli/ComandosTesodj.h"
#include "cli/DialogosConsola.h"
#include "common/CarpetaPrograma.h"
#include "common/Texto.h"
#include "transfer/ConfiguracionFtp.h"
#include "transfer/PruebaConexionFtp.h"

#include <iostream>
#include <utility>
#include <vector>

namespace teso::cli {

int ComandoConfigurarFtp(const std::filesystem::path& raiz, const std::map<std::string, std::string>& opciones) {
    DialogosConsola dialogos;
    const CarpetaPrograma programa(raiz);
    // Maps each option to its settings key; an option that was not given adds no change.
    static constexpr std::pair<const char*, const char*> kOpciones[] = {
        {"--servidor", "Servidor"}, {"--puerto", "Puerto"}, {"--usuario", "Usuario"}, {"--tls", "TLS"}, {"--ca", "CA"}};
    std::vector<std::pair<std::string, std::string>> cambios;
    for (const auto& [opcion, clave] : kOpciones)
        if (const auto valor = opciones.find(opcion); valor != opciones.end())
            cambios.emplace_back(clave, texto::DesdeUtf8(valor->second));
    if (opciones.count("--clave-stdin") > 0) {
        std::string clave;
        std::getline(std::cin, clave);
        // A line ending in CR LF keeps its CR after getline, so the CR is dropped before it can
        // become part of the password.
        if (!clave.empty() && clave.back() == '\r') clave.pop_back();
        if (clave.empty()) {
            dialogos.mensaje(T("FALTA LA CLAVE EN LA ENTRADA ESTÁNDAR (UNA LÍNEA)"), " ERROR", Icono::Critico);
            return kSalidaErrores;
        }
        cambios.emplace_back("Clave", texto::DesdeUtf8(clave));
    }
    const auto nueva = ConfiguracionFtp::Leer(programa).ConCambios(cambios);
    if (!nueva.invalido.empty()) {
        std::string mensaje = nueva.invalido;
        while (!mensaje.empty() && mensaje.back() == '\r') mensaje.pop_back();
        dialogos.mensaje(mensaje + T("\rNO SE CAMBIÓ TESO.INI"), " ERROR", Icono::Critico);
        return kSalidaErrores;
    }
    if (!nueva.Grabar(programa)) {
        dialogos.mensaje("NO SE PUDO GRABAR " + ConfiguracionFtp::Ruta(programa).string(), " ERROR", Icono::Critico);
        return kSalidaFalla;
    }
    dialogos.mensaje("TESO.INI GRABADO", " OK", Icono::Ninguno);
    // The test runs only after saving, so a failed test returns 3 with the new settings already
    // written.
    if (opciones.count("--probar") > 0 && !ProbarConexionFtp(nueva, dialogos)) return kSalidaFalla;
    return kSalidaOk;
}

}  // namespace teso::cli

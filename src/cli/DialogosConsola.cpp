/*
 * Console versions of the dialogs. Every message, question, text request, table summary and viewer
 * request is written to the output stream as one "[title] text" entry, converted to UTF-8 and
 * flushed. Questions are answered yes and text requests return their initial value, so none of
 * these methods reads input.
 */
#include "cli/DialogosConsola.h"

#include "common/Texto.h"

namespace teso {

namespace {
// Right-aligns a value in ten columns, e.g. "42" becomes eight spaces followed by "42"; a longer
// value is kept whole.
std::string Derecha(const std::string& texto) {
    return texto.size() >= 10 ? texto : std::string(10 - texto.size(), ' ') + texto;
}
}  // namespace

void DialogosConsola::Escribir(const std::string& titulo, const std::string& texto) {
    std::string lineas = texto;
    // Callers separate lines with '\r', which is turned into a newline for the terminal.
    for (char& c : lineas)
        if (c == '\r') c = '\n';
    const std::string cabecera(texto::Recortar(titulo));
    std::fprintf(salida_, "[%s] %s\n", texto::AUtf8(cabecera).c_str(), texto::AUtf8(lineas).c_str());
    // Flushing after each entry keeps the messages in order even when the stream is buffered.
    std::fflush(salida_);
}

void DialogosConsola::mensaje(const std::string& texto, const std::string& titulo, Icono /*icono*/) {
    Escribir(titulo, texto);
}

bool DialogosConsola::preguntar(const std::string& texto, const std::string& titulo, Icono /*icono*/,
                                Botones /*botones*/) {
    Escribir(titulo, texto + "\r" + T("(respuesta automática: sí)"));
    return true;
}

std::optional<std::string> DialogosConsola::pedirTexto(const std::string& texto, const std::string& titulo,
                                                       const std::string& inicial) {
    Escribir(titulo, texto);
    return inicial;
}

void DialogosConsola::resumenTablas(const ResumenTablas& resumen) {
    std::string texto = "Tabla       Leidos      Capturados";
    for (const auto& fila : resumen.filas) {
        std::string linea = fila.tabla;
        // Table names are padded or cut to ten characters so the counts line up under the header.
        linea.resize(10, ' ');
        texto += "\r" + linea + "  " + Derecha(fila.leidos) + "  " + Derecha(fila.capturados);
    }
    if (!resumen.mensaje.empty()) texto += "\r" + resumen.mensaje;
    Escribir(resumen.titulo, texto);
}

// Only the report's full path is written; no viewer is opened.
void DialogosConsola::verReporte(const PedidoVisor& pedido) { Escribir("REPORTE", pedido.carpeta + pedido.archivo); }

void DialogosConsola::verDeclaracion(const std::string& nombreReporte) { Escribir("DECLARACION", nombreReporte); }

}  // namespace teso

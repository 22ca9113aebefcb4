/*
 * Implements the Dialogos callbacks without any window: each call is appended to llamadas with its
 * kind, and the richer calls also keep their whole argument, so tests can check what was shown and
 * in which order.
 */
#include "support/DialogosGuionados.h"

namespace teso::prueba {

void DialogosGuionados::mensaje(const std::string& texto, const std::string& titulo, Icono icono) {
    llamadas.push_back({"mensaje", texto, titulo, icono});
}

bool DialogosGuionados::preguntar(const std::string& texto, const std::string& titulo, Icono icono,
                                  Botones /*botones*/) {
    llamadas.push_back({"preguntar", texto, titulo, icono});
    // Once the scripted answers run out every question is answered yes; the buttons offered are
    // ignored.
    if (respuestas.empty()) return true;
    const bool respuesta = respuestas.front();
    respuestas.pop_front();
    return respuesta;
}

std::optional<std::string> DialogosGuionados::pedirTexto(const std::string& texto, const std::string& titulo,
                                                         const std::string& inicial) {
    llamadas.push_back({"pedirTexto", texto, titulo, Icono::Ninguno});
    // Every text prompt is accepted with its initial value unchanged.
    return inicial;
}

void DialogosGuionados::resumenTablas(const ResumenTablas& resumen) {
    llamadas.push_back({"resumen", resumen.mensaje, resumen.titulo, Icono::Ninguno});
    resumenes.push_back(resumen);
}

void DialogosGuionados::verReporte(const PedidoVisor& pedido) {
    llamadas.push_back({"visor", pedido.archivo, pedido.titulo, Icono::Ninguno});
    visores.push_back(pedido);
}

void DialogosGuionados::verDeclaracion(const std::string& nombreReporte) {
    // A declaration view has no title, so it is recorded with an empty one.
    llamadas.push_back({"declaracion", nombreReporte, "", Icono::Ninguno});
    declaraciones.push_back(nombreReporte);
}

std::vector<std::string> DialogosGuionados::Mensajes() const {
    std::vector<std::string> textos;
    for (const auto& llamada : llamadas)
        if (llamada.tipo == "mensaje") textos.push_back(llamada.texto);
    return textos;
}

}  // namespace teso::prueba

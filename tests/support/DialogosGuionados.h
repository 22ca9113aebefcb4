#pragma once

#include "common/Dialogos.h"

#include <deque>
#include <string>
#include <vector>

namespace teso::prueba {

/// One call the core made on `Dialogos`, as recorded.
struct LlamadaDialogo {
    std::string tipo;  ///< "mensaje", "preguntar", "pedirTexto", "resumen", "visor", "declaracion"
    std::string texto;
    std::string titulo;
    Icono icono = Icono::Ninguno;
};

/// Records every dialog the core shows and answers questions from a script (default: yes).
class DialogosGuionados : public Dialogos {
public:
    std::vector<LlamadaDialogo> llamadas;
    std::deque<bool> respuestas;  ///< answers to `preguntar`, consumed in order
    std::vector<ResumenTablas> resumenes;
    std::vector<PedidoVisor> visores;
    std::vector<std::string> declaraciones;

    void mensaje(const std::string& texto, const std::string& titulo, Icono icono) override;
    bool preguntar(const std::string& texto, const std::string& titulo, Icono icono, Botones botones) override;
    std::optional<std::string> pedirTexto(const std::string& texto, const std::string& titulo,
                                          const std::string& inicial) override;
    void resumenTablas(const ResumenTablas& resumen) override;
    void verReporte(const PedidoVisor& pedido) override;
    void verDeclaracion(const std::string& nombreReporte) override;

    /// The texts of the messages shown (`mensaje` only), in order.
    [[nodiscard]] std::vector<std::string> Mensajes() const;
};

}  // namespace teso::prueba

#pragma once

#include "common/Dialogos.h"

#include <string>

namespace teso {

/// The dialogs of work done on the second thread that says nothing: what goes wrong there, the
/// run finds and says when it does the work itself.
class DialogosCallados : public DialogosSinPreguntas {
public:
    void mensaje(const std::string& /*texto*/, const std::string& /*titulo*/, Icono /*icono*/) override {}
    void resumenTablas(const ResumenTablas& /*resumen*/) override {}
    void verReporte(const PedidoVisor& /*pedido*/) override {}
    void verDeclaracion(const std::string& /*nombreReporte*/) override {}
};

}  // namespace teso

#pragma once

#include "common/Dialogos.h"

#include <functional>

class QWidget;

namespace teso::app {

/// The message boxes, questions, input boxes and modal summaries of the system as Qt
/// windows, with the system's exact titles, texts, icons and buttons. The report viewer and
/// the declaration preview are windows of their own: the main screen tells this object how
/// to open them.
class DialogosQt : public Dialogos {
public:
    explicit DialogosQt(QWidget* padre = nullptr) : padre_(padre) {}

    void mensaje(const std::string& texto, const std::string& titulo, Icono icono) override;
    bool preguntar(const std::string& texto, const std::string& titulo, Icono icono, Botones botones) override;
    std::optional<std::string> pedirTexto(const std::string& texto, const std::string& titulo,
                                          const std::string& inicial) override;
    void resumenTablas(const ResumenTablas& resumen) override;
    void verReporte(const PedidoVisor& pedido) override;
    void verDeclaracion(const std::string& nombreReporte) override;

    /// The window the message boxes belong to.
    void Padre(QWidget* padre) { padre_ = padre; }
    void AlVerReporte(std::function<void(const PedidoVisor&)> abrir) { abrirVisor_ = std::move(abrir); }
    void AlVerDeclaracion(std::function<void(const std::string&)> abrir) { abrirVista_ = std::move(abrir); }

private:
    QWidget* padre_;
    std::function<void(const PedidoVisor&)> abrirVisor_;
    std::function<void(const std::string&)> abrirVista_;
};

}  // namespace teso::app

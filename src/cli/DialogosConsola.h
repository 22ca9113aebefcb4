#pragma once

#include "common/Dialogos.h"

#include <cstdio>

namespace teso {

/// The dialogs of an unattended run: every message is written to standard error as its
/// title and its text (UTF-8); questions are answered yes; the counts summary is printed.
class DialogosConsola : public Dialogos {
public:
    explicit DialogosConsola(std::FILE* salida = stderr) : salida_(salida) {}

    void mensaje(const std::string& texto, const std::string& titulo, Icono icono) override;
    bool preguntar(const std::string& texto, const std::string& titulo, Icono icono, Botones botones) override;
    std::optional<std::string> pedirTexto(const std::string& texto, const std::string& titulo,
                                          const std::string& inicial) override;
    void resumenTablas(const ResumenTablas& resumen) override;
    void verReporte(const PedidoVisor& pedido) override;
    void verDeclaracion(const std::string& nombreReporte) override;

private:
    void Escribir(const std::string& titulo, const std::string& texto);
    std::FILE* salida_;
};

}  // namespace teso

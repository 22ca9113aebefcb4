#pragma once

#include "common/Pantalla.h"

#include <string>

namespace teso {

/// A main screen held as plain values, for front ends without widgets: the command-line
/// program and the tests read back what a run showed.
class PantallaEnMemoria : public Pantalla {
public:
    std::string leyenda;
    int anchoBarra = kAnchoBarraReposo;

    void Leyenda(const std::string& texto) override { leyenda = texto; }
    [[nodiscard]] int AnchoBarra() const override { return anchoBarra; }
    void PonerAnchoBarra(int ancho) override { anchoBarra = ancho; }
    void PresionarVista(VistaReportes /*vista*/) override {}
};

}  // namespace teso

#pragma once

#include "common/PantallaEnMemoria.h"

#include <functional>
#include <string>
#include <vector>

namespace teso::prueba {

/// A main screen held in memory that also records what a run showed and pressed.
class FakePantalla : public PantallaEnMemoria {
public:
    std::vector<std::string> leyendas;  ///< every caption shown, in order
    std::vector<VistaReportes> vistas;  ///< every VISTA button pressed, in order
    int repintadas = 0;                 ///< times the bar width changed
    std::string deteccion;              ///< the last detection shown, "month/year liquidation"
    bool detener = false;               ///< what `DetencionPedida` answers
    /// Called with every caption once it is shown: a test's way to act at a given step.
    std::function<void(const std::string&)> alMostrar;

    void Leyenda(const std::string& texto) override {
        PantallaEnMemoria::Leyenda(texto);
        leyendas.push_back(texto);
        if (alMostrar) alMostrar(texto);
    }
    void PonerAnchoBarra(int ancho) override {
        PantallaEnMemoria::PonerAnchoBarra(ancho);
        ++repintadas;
    }
    void PresionarVista(VistaReportes vista) override { vistas.push_back(vista); }
    void MostrarDeteccion(const std::string& mes, const std::string& anio,
                          const std::string& numeroLiquidacion) override {
        deteccion = mes + "/" + anio + " " + numeroLiquidacion;
    }
    [[nodiscard]] bool DetencionPedida() const override { return detener; }
};

}  // namespace teso::prueba

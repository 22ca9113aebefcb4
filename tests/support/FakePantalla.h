#pragma once

#include "common/PantallaEnMemoria.h"

#include <string>
#include <vector>

namespace teso::prueba {

/// A main screen held in memory that also records what a run showed and pressed.
class FakePantalla : public PantallaEnMemoria {
public:
    std::vector<std::string> leyendas;  ///< every caption shown, in order
    std::vector<int> vistas;            ///< every VISTA button pressed, in order
    int repintadas = 0;                 ///< times the bar width changed

    void Leyenda(const std::string& texto) override {
        PantallaEnMemoria::Leyenda(texto);
        leyendas.push_back(texto);
    }
    void PonerAnchoBarra(int ancho) override {
        PantallaEnMemoria::PonerAnchoBarra(ancho);
        ++repintadas;
    }
    void PresionarVista(int indice) override { vistas.push_back(indice); }
};

}  // namespace teso::prueba

#pragma once

#include "common/Pantalla.h"

#include <array>
#include <string>
#include <vector>

namespace teso::prueba {

/// A main screen held in memory: tests fill its controls and read back what a run did.
class FakePantalla : public Pantalla {
public:
    std::string directorio;
    std::string codigoEmpleador;
    std::string nombreEmpleador;
    std::string cuit;
    std::array<std::string, 5> numeros{"", "", "12", "2002", ""};
    std::string tipoDeclaracion = "O-Original";
    std::string tipoLiquidacion = "A-Adicional";
    std::string leyenda;
    int anchoBarra = 15;

    std::vector<std::string> leyendas;  ///< every caption shown, in order
    std::vector<int> vistas;            ///< every VISTA button pressed, in order
    int repintadas = 0;                 ///< times the bar width changed

    [[nodiscard]] std::string Directorio() const override { return directorio; }
    [[nodiscard]] std::string CodigoEmpleador() const override { return codigoEmpleador; }
    [[nodiscard]] std::string NombreEmpleador() const override { return nombreEmpleador; }
    [[nodiscard]] std::string Cuit() const override { return cuit; }
    [[nodiscard]] std::string Numero(int indice) const override { return numeros.at(indice); }
    void PonerNumero(int indice, const std::string& texto) override { numeros.at(indice) = texto; }
    [[nodiscard]] std::string TipoDeclaracion() const override { return tipoDeclaracion; }
    [[nodiscard]] std::string TipoLiquidacion() const override { return tipoLiquidacion; }
    void Leyenda(const std::string& texto) override {
        leyenda = texto;
        leyendas.push_back(texto);
    }
    [[nodiscard]] int AnchoBarra() const override { return anchoBarra; }
    void PonerAnchoBarra(int ancho) override {
        anchoBarra = ancho;
        ++repintadas;
    }
    void PresionarVista(int indice) override { vistas.push_back(indice); }
};

}  // namespace teso::prueba

#pragma once

#include "common/Pantalla.h"

#include <array>
#include <string>

namespace teso {

/// A main screen held as plain values, for front ends without widgets: the command-line
/// program fills it from its options; the tests read back what a run did to it.
class PantallaEnMemoria : public Pantalla {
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

    [[nodiscard]] std::string Directorio() const override { return directorio; }
    [[nodiscard]] std::string CodigoEmpleador() const override { return codigoEmpleador; }
    [[nodiscard]] std::string NombreEmpleador() const override { return nombreEmpleador; }
    [[nodiscard]] std::string Cuit() const override { return cuit; }
    [[nodiscard]] std::string Numero(int indice) const override { return numeros.at(static_cast<std::size_t>(indice)); }
    void PonerNumero(int indice, const std::string& texto) override {
        numeros.at(static_cast<std::size_t>(indice)) = texto;
    }
    [[nodiscard]] std::string TipoDeclaracion() const override { return tipoDeclaracion; }
    [[nodiscard]] std::string TipoLiquidacion() const override { return tipoLiquidacion; }
    void Leyenda(const std::string& texto) override { leyenda = texto; }
    [[nodiscard]] int AnchoBarra() const override { return anchoBarra; }
    void PonerAnchoBarra(int ancho) override { anchoBarra = ancho; }
    void PresionarVista(int /*indice*/) override {}
};

}  // namespace teso

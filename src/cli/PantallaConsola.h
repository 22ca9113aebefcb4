#pragma once

#include "common/Pantalla.h"

#include <array>
#include <string>

namespace teso {

/// The main screen of an unattended run: its values are set from the command line; progress
/// is not drawn.
class PantallaConsola : public Pantalla {
public:
    std::string directorio;
    std::string codigoEmpleador;
    std::string nombreEmpleador;
    std::string cuit;
    std::array<std::string, 5> numeros{"", "", "12", "2002", ""};

    [[nodiscard]] std::string Directorio() const override { return directorio; }
    [[nodiscard]] std::string CodigoEmpleador() const override { return codigoEmpleador; }
    [[nodiscard]] std::string NombreEmpleador() const override { return nombreEmpleador; }
    [[nodiscard]] std::string Cuit() const override { return cuit; }
    [[nodiscard]] std::string Numero(int indice) const override { return numeros.at(static_cast<std::size_t>(indice)); }
    void PonerNumero(int indice, const std::string& texto) override { numeros.at(static_cast<std::size_t>(indice)) = texto; }
    [[nodiscard]] std::string TipoDeclaracion() const override { return "O-Original"; }
    [[nodiscard]] std::string TipoLiquidacion() const override { return "A-Adicional"; }
    void Leyenda(const std::string& /*texto*/) override {}
    [[nodiscard]] int AnchoBarra() const override { return ancho_; }
    void PonerAnchoBarra(int ancho) override { ancho_ = ancho; }
    void PresionarVista(int /*indice*/) override {}

private:
    int ancho_ = 15;
};

}  // namespace teso

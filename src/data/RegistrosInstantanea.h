/*
 * Holds a query's fields and rows in memory and walks them with one cursor, posicion_, which is an
 * index into the rows. A move stops at one past the last row, and that position counts as the end.
 * MoverUltimo on no rows sets 0, which already reads as the end. A mark is the cursor itself, so
 * IrA goes back to a saved row. Searching, adding, assigning and saving all fail.
 */
#pragma once

#include "data/Registros.h"

#include <vector>

namespace teso {

/// A read-only snapshot: the rows of a query result held in memory.
class RegistrosInstantanea : public Registros {
public:
    RegistrosInstantanea(std::vector<InfoCampo> campos, std::vector<std::vector<Valor>> filas);

    [[nodiscard]] bool AlFinal() const override { return posicion_ >= filas_.size(); }
    void MoverPrimero() override { posicion_ = 0; }
    void MoverSiguiente() override {
        if (posicion_ < filas_.size()) ++posicion_;
    }
    void MoverUltimo() override { posicion_ = filas_.empty() ? 0 : filas_.size() - 1; }
    [[nodiscard]] long CuentaRegistros() const override { return static_cast<long>(filas_.size()); }
    [[nodiscard]] const std::vector<InfoCampo>& Campos() const override { return campos_; }
    [[nodiscard]] Valor Campo(std::string_view nombre) const override;
    [[nodiscard]] std::size_t Marca() const override { return posicion_; }
    // There is no bounds check: a mark past the rows reads as the end through AlFinal, and
    // MoverSiguiente leaves it there.
    void IrA(std::size_t marca) override { posicion_ = marca; }
    bool Buscar(const std::vector<Valor>&) override { return false; }
    bool AgregarNuevo() override { return false; }
    bool Asignar(std::string_view, const Valor&) override { return false; }
    bool Grabar(std::string& error) override;

private:
    std::vector<InfoCampo> campos_;
    std::vector<std::vector<Valor>> filas_;
    // Ranges from 0 to filas_.size(); a value equal to the size means past the end.
    std::size_t posicion_ = 0;
};

}  // namespace teso

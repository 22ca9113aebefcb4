#pragma once

#include "data/DisenoTablas.h"
#include "data/Registros.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace teso {

/// One record check of a stage-1 validator: the legend printed when it fails, and the test,
/// which answers whether the current record has the error.
struct Chequeo {
    std::string leyenda;
    std::function<bool(const Registros&)> error;
};

/// The stage-1 validator of one input table: its name, its field definitions and its record
/// checks, declared as data by each table's class; the framework runs them. A validator holds
/// nothing but its run values (inside its checks) and its error count.
class Validador {
public:
    virtual ~Validador() = default;
    Validador(const Validador&) = delete;
    Validador& operator=(const Validador&) = delete;

    /// The table name: "DATOSEMP", "AFILIADO", "REVISTA" or "SALARIO".
    [[nodiscard]] const std::string& Tabla() const { return tabla_; }
    /// The table's field definitions, in order.
    [[nodiscard]] virtual std::span<const CampoDiseno> Estructura() const = 0;
    /// Number of record checks.
    [[nodiscard]] int Items() const { return static_cast<int>(chequeos_.size()); }
    /// Whether check `i` (1 to Items) finds an error in the current record; false outside.
    [[nodiscard]] bool Errores(const Registros& r, int i) const;
    /// The legend of check `i`; empty outside 1 to Items.
    [[nodiscard]] std::string Leyenda(int i) const;

    void Contar_errores() { ++errores_; }
    [[nodiscard]] int Total_errores() const { return errores_; }

protected:
    Validador(std::string tabla, std::vector<Chequeo> chequeos)
        : tabla_(std::move(tabla)), chequeos_(std::move(chequeos)) {}

private:
    std::string tabla_;
    std::vector<Chequeo> chequeos_;
    int errores_ = 0;
};

}  // namespace teso

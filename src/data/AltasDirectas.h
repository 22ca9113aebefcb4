#pragma once

#include "common/Valor.h"
#include "data/BaseDbf.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace teso {

class EscritorDbf;

/// The records that a statement run over the files, without the engine, adds to its
/// destination table: written as the engine's module writes them, and all of them or, from the
/// first that fails, none (the table keeps the records it had).
class AltasDirectas {
public:
    explicit AltasDirectas(const std::filesystem::path& destino);
    ~AltasDirectas();
    AltasDirectas(const AltasDirectas&) = delete;
    AltasDirectas& operator=(const AltasDirectas&) = delete;

    /// How many fields a record of the table has (0 when it did not open).
    [[nodiscard]] std::size_t CantidadCampos() const;

    /// Appends one record, values in field order; false once anything has failed.
    bool Agregar(const std::vector<Valor>& fila);
    /// Appends one record given as its fields' stored bytes (see `EscritorDbf::AgregarFormado`);
    /// false once anything has failed.
    bool AgregarFormado(std::string_view campos);
    /// Stops the additions with `error` (a value that does not fit its field): nothing is
    /// written and `Terminar` reports it. Always false.
    bool Fallar(std::string error);

    /// Closes the table: the outcome, with the records written in `afectados` (0 on failure).
    ResultadoMotor Terminar(long& afectados);

private:
    std::unique_ptr<EscritorDbf> escritor_;
    std::string error_;  ///< the first failure; empty while there is none
};

}  // namespace teso

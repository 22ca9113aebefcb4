#pragma once

#include "data/BaseDbf.h"
#include "data/FilaConsulta.h"
#include "data/InfoCampo.h"
#include "data/TraductorSql.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace teso {

class Latido;

/// Runs a query with an inner join ordered by a text field of its first table
/// (`ConsultaConUnionSql`) straight over the files, giving the rows the engine would give in
/// the same order: the first table's records by that field, each with the second table's
/// records of equal keys in file order. The engine's sort of the whole result (a million agents
/// spill it to disk) becomes a sort of the first table's keys alone.
class ConsultaConUnion {
public:
    /// The files of the query's two tables.
    struct Rutas {
        std::filesystem::path principal;
        std::filesystem::path secundaria;
    };

    /// Gives each row to `alLeer` (until it returns false) and the columns in `campos`; the
    /// outcome, or nullopt with no row given when the query cannot be run this way (a table
    /// that does not open, a field that is missing or of another kind, two records of the
    /// first table with rows and the same ordering text, whose order the engine's sort leaves
    /// to itself): the engine then runs the query.
    /// The fields the rows show are read from the files for a batch of rows at a time, about
    /// `bytesPorTanda` of them.
    static std::optional<ResultadoMotor> Recorrer(const ConsultaConUnionSql& consulta, const Rutas& rutas,
                                                  Latido& latido,
                                                  const std::function<bool(const FilaConsulta&)>& alLeer,
                                                  std::vector<InfoCampo>& campos,
                                                  std::size_t bytesPorTanda = kBytesPorTanda);

    static constexpr std::size_t kBytesPorTanda = 32U << 20U;
};

}  // namespace teso

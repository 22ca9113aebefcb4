#pragma once

#include "data/BaseDbf.h"
#include "data/TraductorSql.h"

#include <filesystem>
#include <optional>

namespace teso {

class Latido;

/// Runs a grouping by number fields with its count, sums and greatest values (`AgrupacionSql`)
/// straight over the files, with the same records written as the engine's grouping and sort
/// would write: the distinct keys are gathered in a hash table and only they are sorted, so its
/// memory grows with the keys and not with the records.
class Agrupacion {
public:
    /// The files of the statement's two tables.
    struct Rutas {
        std::filesystem::path destino;
        std::filesystem::path origen;
    };

    /// The outcome, with the records written in `afectados`; nullopt, with nothing written,
    /// when the grouping cannot be run this way (a table that does not open, a field that is
    /// missing or does not hold numbers, a zero with a sign, which the engine groups with zero
    /// and takes for a greatest value as it finds it, more than 16,777,214 groups): the engine
    /// then runs the statement and reports what it finds.
    static std::optional<ResultadoMotor> Ejecutar(const AgrupacionSql& agrupacion, const Rutas& rutas, Latido& latido,
                                                  long& afectados);
};

}  // namespace teso

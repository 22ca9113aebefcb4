#pragma once

#include "data/BaseDbf.h"
#include "data/TraductorSql.h"

#include <filesystem>
#include <optional>

namespace teso {

class Latido;

/// Runs a copy with a left join (`CopiaConUnionSql`) straight over the files, as the engine
/// would run its statement and with the same records written, without the engine's
/// per-value work: the rows of the first table in file order, each with the rows of the second
/// whose keys are equal (in file order), values read and written as the engine's module reads
/// and writes them.
class CopiaConUnion {
public:
    /// The files of the statement's three tables.
    struct Rutas {
        std::filesystem::path destino;
        std::filesystem::path principal;
        std::filesystem::path secundaria;
    };

    /// The outcome, with the records written in `afectados`; nullopt, with nothing written,
    /// when the copy cannot be run this way (a table that does not open, a field that is
    /// missing, a value that would change kind on its way): the engine then runs the statement
    /// and reports what it finds.
    static std::optional<ResultadoMotor> Ejecutar(const CopiaConUnionSql& copia, const Rutas& rutas, Latido& latido,
                                                  long& afectados);
};

}  // namespace teso

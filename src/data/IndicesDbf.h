#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace teso {

/// One index of a table: its name and its key fields, in order.
struct IndiceDbf {
    std::string nombre;
    std::vector<std::string> campos;
};

/// The index file beside a table (same name, extension ".MDX"), where `CREATE INDEX` records
/// the indexes of the table. It holds one line per index, "NAME;FIELD1;FIELD2...", and is
/// deleted with the other ".MDX" files before each run.
class IndicesDbf {
public:
    /// The indexes recorded for the table at `rutaTabla` (none when there is no index file).
    static std::vector<IndiceDbf> Leer(const std::filesystem::path& rutaTabla);

    /// The index of that name (letter case ignored), or nullopt.
    static std::optional<IndiceDbf> Buscar(const std::filesystem::path& rutaTabla, const std::string& nombre);

    /// Records a new index; false with `error` when one of that name exists or the file cannot
    /// be written.
    static bool Agregar(const std::filesystem::path& rutaTabla, const IndiceDbf& indice, std::string& error);

    /// The path of the index file of a table.
    static std::filesystem::path RutaIndice(const std::filesystem::path& rutaTabla);
};

}  // namespace teso

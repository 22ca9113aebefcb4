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

/// The index file of a table (the table's name with extension ".MDX"), where `CREATE INDEX`
/// records the indexes of the table. It holds one line per index, "NAME;FIELD1;FIELD2...". It
/// stands beside the table, or in the working folder a database names for its indexes, so
/// that the tables of a folder the program only reads get their indexes elsewhere.
class IndicesDbf {
public:
    /// The indexes recorded in the index file `rutaIndice` (none when there is no such file).
    static std::vector<IndiceDbf> Leer(const std::filesystem::path& rutaIndice);

    /// The index of that name (letter case ignored), or nullopt.
    static std::optional<IndiceDbf> Buscar(const std::filesystem::path& rutaIndice, const std::string& nombre);

    /// Records a new index of table `tabla` in `rutaIndice`; false with `error` when one of that
    /// name exists or the file cannot be written.
    static bool Agregar(const std::filesystem::path& rutaIndice, const std::string& tabla, const IndiceDbf& indice,
                        std::string& error);

    /// The path of the index file of a table: beside it, or in `carpetaIndices` when one is given.
    static std::filesystem::path RutaIndice(const std::filesystem::path& rutaTabla,
                                            const std::filesystem::path& carpetaIndices = {});
};

}  // namespace teso

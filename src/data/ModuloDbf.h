#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

namespace teso {

class Latido;

/// The SQLite virtual-table module that exposes a dBase file as a table: text columns
/// compare without regard to letter case, numbers are REAL, dates ISO texts declared DATE,
/// blanks NULL; records with the deletion mark are skipped; an equality constraint is served
/// from a hash built on first use (so joins do not become nested full scans); INSERT appends
/// records to the file, converting each value to its field's type.
///
/// A table is created with `CREATE VIRTUAL TABLE schema."NAME" USING dbf(N)`, N being the
/// position of the file's path in the list the module was registered with.
class ModuloDbf {
public:
    /// What the module shares with the database that registered it: the files behind the
    /// virtual tables, and the last error the module raised (its messages are already the
    /// system's own, in Spanish).
    struct Contexto {
        std::vector<std::filesystem::path> rutas;
        std::string ultimoError;
        Latido* latido = nullptr;  ///< called now and then while a join's index is built
    };

    /// Registers the module "dbf" on a connection; `contexto` must outlive the connection's
    /// virtual tables. False when SQLite refuses it.
    static bool Registrar(sqlite3* conexion, Contexto* contexto);
};

}  // namespace teso

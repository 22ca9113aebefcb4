#pragma once

#include "common/Latido.h"
#include "data/FilaConsulta.h"
#include "data/MarcasBorrado.h"
#include "data/ModuloDbf.h"
#include "data/Registros.h"
#include "data/TraductorSql.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace teso {

/// The outcome of an engine step: 0 and "" on success, else an error number and a Spanish
/// description naming the table, file or folder concerned.
struct ResultadoMotor {
    int numero = 0;
    std::string descripcion;
    [[nodiscard]] bool Ok() const { return numero == 0; }
};

/// A folder of dBase files opened as a database: tables by name, snapshots of queries, and
/// the statements of the system's SQL dialect, run by SQLite over virtual tables of the
/// folder's files (and of the folders that IN clauses name).
class BaseDbf {
public:
    ~BaseDbf();
    BaseDbf(const BaseDbf&) = delete;
    BaseDbf& operator=(const BaseDbf&) = delete;

    /// Opens a folder; nullptr with `resultado` set when it does not exist.
    static std::unique_ptr<BaseDbf> Abrir(const std::string& carpeta, ResultadoMotor& resultado);

    [[nodiscard]] const std::filesystem::path& Carpeta() const { return carpeta_; }

    /// Keeps the index files of the tables in `carpeta` instead of beside them (empty: beside).
    void UsarCarpetaIndices(std::filesystem::path carpeta) { carpetaIndices_ = std::move(carpeta); }

    /// Has `latido` called about every 50 ms while a statement runs, so that the caller's window
    /// stays alive during a long grouping or join (nothing when empty).
    void AlEsperar(std::function<void()> latido);

    /// Lists the live records of the tables it opens by name from `marcas` when it knows them,
    /// and teaches it those it reads; other databases, on any thread, may share the same
    /// memory. Without a call, each database has its own.
    void CompartirMarcas(std::shared_ptr<MarcasBorrado> marcas) { marcas_ = std::move(marcas); }

    /// A table-type record set on a table of the folder.
    std::unique_ptr<Registros> AbrirTabla(const std::string& nombre, ResultadoMotor& resultado);

    /// Orders a table-type record set by one of its table's indexes.
    ResultadoMotor SeleccionarIndice(Registros& registros, const std::string& tabla, const std::string& indice);

    /// A read-only snapshot of a table (by name) or of a SELECT statement.
    std::unique_ptr<Registros> Consultar(const std::string& tablaOSelect, ResultadoMotor& resultado);

    /// Runs a SELECT statement and hands its rows to `alLeer` one by one, as the engine gives
    /// them, keeping none: for results too large to hold. Stops early when `alLeer` returns false.
    ResultadoMotor Recorrer(const std::string& select, const std::function<bool(const FilaConsulta&)>& alLeer);

    /// Runs an action statement; `afectados` receives the records it wrote.
    ResultadoMotor Ejecutar(const std::string& sentencia, long& afectados);

private:
    explicit BaseDbf(std::filesystem::path carpeta);

    std::filesystem::path CarpetaDe(const std::string& carpetaSentencia) const;
    /// The file of a table named in a statement, when it is there.
    [[nodiscard]] std::optional<std::filesystem::path> RutaDe(const ReferenciaTabla& tabla) const;
    std::string EsquemaDe(const std::string& carpetaSentencia);
    ResultadoMotor Conectar();
    ResultadoMotor PrepararTablas(const std::vector<ReferenciaTabla>& tablas);
    void SoltarTablas();
    ResultadoMotor CrearTabla(const CrearTablaSql& crear);
    ResultadoMotor CrearIndice(const CrearIndiceSql& crear);
    ResultadoMotor ColumnasPorNombre(SentenciaSql& sentencia);
    /// A copy with a left join run over the files, or nullopt when the engine must run it.
    std::optional<ResultadoMotor> CopiarConUnion(const CopiaConUnionSql& copia, long& afectados);
    /// A grouping with its count run over the files, or nullopt when the engine must run it.
    std::optional<ResultadoMotor> Agrupar(const AgrupacionSql& agrupacion, long& afectados);
    /// A query with an inner join, over the files when it can be (see `ConsultaConUnion`).
    std::optional<ResultadoMotor> RecorrerUnion(const ConsultaConUnionSql& consulta,
                                                const std::function<bool(const FilaConsulta&)>& alLeer,
                                                std::vector<InfoCampo>& campos);
    /// `Recorrer`, giving also the result's columns in `campos` (with or without rows).
    ResultadoMotor RecorrerFilas(const std::string& select, const std::function<bool(const FilaConsulta&)>& alLeer,
                                 std::vector<InfoCampo>& campos);
    ResultadoMotor ErrorSqlite();

    std::filesystem::path carpeta_;
    std::filesystem::path carpetaIndices_;  ///< where index files go; empty: beside their tables
    sqlite3* conexion_ = nullptr;
    ModuloDbf::Contexto modulo_;                                                 ///< files behind the virtual tables
    std::map<std::string, std::string> esquemas_;                                ///< folder -> attached schema
    std::vector<std::string> tablasCreadas_;                                     ///< "schema."NAME"" to drop
    Latido latido_;                                                              ///< what `AlEsperar` asked for
    std::shared_ptr<MarcasBorrado> marcas_ = std::make_shared<MarcasBorrado>();  ///< of the tables opened by name
};

}  // namespace teso

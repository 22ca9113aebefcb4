#pragma once

#include "data/CampoDbf.h"
#include "data/TokenizadorSql.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace teso {

/// A table named in a statement: its folder (empty for the open database's folder, else the
/// folder of an IN clause), its engine name (upper case, no extension) and the SQLite schema
/// under which it is exposed.
struct ReferenciaTabla {
    std::string carpeta;
    std::string nombre;
    std::string esquema;
};

/// A statement of the system's dialect translated for SQLite.
struct SentenciaSql {
    std::string sql;
    std::vector<ReferenciaTabla> tablas;
    /// "INSERT INTO t SELECT ...": the target's fields are matched by the names the SELECT
    /// gives its columns, so the engine adds the column list once it knows them.
    bool insertarPorNombre = false;
    ReferenciaTabla destino;
    std::string seleccion;
};

/// "CREATE TABLE [T.DBF] (A DOUBLE, ...)" of the dialect.
struct CrearTablaSql {
    ReferenciaTabla tabla;
    std::vector<CampoDbf> campos;
};

/// "CREATE INDEX I ON [T.DBF] ([A], [B])" of the dialect.
struct CrearIndiceSql {
    std::string indice;
    ReferenciaTabla tabla;
    std::vector<std::string> campos;
};

/// "SELECT A.x, B.y, ... FROM A {LEFT|INNER} JOIN B ON A.k = B.k AND ...": the rows of A with
/// the rows of B whose keys equal their own, each column a field of A or B by its name.
struct UnionSql {
    struct Columna {
        bool deSecundaria = false;  ///< a field of B rather than of A
        std::string campo;          ///< upper case
    };
    struct Clave {
        std::string principal;   ///< the field of A, upper case
        std::string secundaria;  ///< the field of B it must equal
    };
    ReferenciaTabla principal;
    ReferenciaTabla secundaria;
    std::vector<Columna> columnas;
    std::vector<Clave> claves;
};

/// "INSERT INTO d SELECT A.x, B.y, ... FROM A LEFT JOIN B ON A.k = B.k AND ...": every row of
/// A with the rows of B whose keys equal its own (or with nulls when none does), each stored
/// in the field of d of the column's name.
struct CopiaConUnionSql : UnionSql {
    ReferenciaTabla destino;
};

/// "SELECT A.x, B.y, ... FROM A INNER JOIN B ON A.k = B.k AND ... ORDER BY A.o": the rows of A
/// that have rows of B with their keys, in ascending order of A's field o.
struct ConsultaConUnionSql : UnionSql {
    std::string orden;  ///< o, upper case
};

/// "INSERT INTO d SELECT k1 [AS n1], VAL(k2) AS n2, ... [, SUM(...) AS s, ...] [, MAX(m) AS x, ...]
/// [, COUNT(*) AS c] FROM t GROUP BY k1, VAL(k2), ...": one row for each distinct key of t, in
/// ascending order of its key (nulls first), with the number of records that have it, sums of
/// the form "SUM([f *] ABS(CINT(g = 'texto')))" and the greatest values of fields.
struct AgrupacionSql {
    struct Clave {
        std::string campo;   ///< the field of t, upper case
        std::string nombre;  ///< the field of d it goes to, upper case
        bool val = false;    ///< the key is VAL of the field
    };
    /// SUM(f * ABS(CINT(g = 'texto'))): over the records whose g is not null, f where g equals
    /// the text (letter case ignored) and 0 elsewhere; without f, 1 for each such record.
    struct Suma {
        std::string factor;     ///< f, upper case; empty: no factor
        std::string condicion;  ///< g, upper case
        std::string texto;      ///< the text g is compared with
        std::string nombre;     ///< the field of d it goes to, upper case
    };
    /// MAX(m): the greatest of the group's values of m that are not null; null when none is.
    struct Maximo {
        std::string campo;   ///< m, upper case
        std::string nombre;  ///< the field of d it goes to, upper case
    };
    ReferenciaTabla destino;
    ReferenciaTabla origen;
    std::vector<Clave> claves;
    std::vector<Suma> sumas;
    std::vector<Maximo> maximos;
    std::string cuenta;  ///< the field of d for the count; empty: no count
};

/// Translates the system's statements with a tokenizer: bracketed names with ".DBF" and
/// bare table names become tables of the right schema, `[T.DBF] IN 'folder' 'DBASE IV;'` a
/// table of another folder, `VAL` and `CINT` the engine's own functions (CINT of a comparison
/// gives -1 for true), and a GROUP BY without ORDER BY also orders by the grouping fields, so
/// grouped rows are stored in ascending order of their keys.
class TraductorSql {
public:
    using EsquemaDe = std::function<std::string(const std::string& carpeta)>;

    /// nullopt with `error` when the statement cannot be translated.
    static std::optional<SentenciaSql> Traducir(const std::vector<TokenSql>& tokens, const EsquemaDe& esquemaDe,
                                                std::string& error);

    /// The parts of a CREATE TABLE statement, or nullopt when it is not one (`error` set
    /// when it is one but malformed).
    static std::optional<CrearTablaSql> LeerCrearTabla(const std::vector<TokenSql>& tokens, std::string& error);

    /// The parts of a CREATE INDEX statement, or nullopt when it is not one (`error` set
    /// when it is one but malformed).
    static std::optional<CrearIndiceSql> LeerCrearIndice(const std::vector<TokenSql>& tokens, std::string& error);

    /// The parts of a statement of exactly the form of `CopiaConUnionSql` (no alias, no
    /// expression, every name qualified by its table, no name twice), or nullopt.
    static std::optional<CopiaConUnionSql> LeerCopiaConUnion(const std::vector<TokenSql>& tokens);

    /// The parts of a query of exactly the form of `ConsultaConUnionSql` (the same rules), or
    /// nullopt.
    static std::optional<ConsultaConUnionSql> LeerConsultaConUnion(const std::vector<TokenSql>& tokens);

    /// The parts of a statement of exactly the form of `AgrupacionSql` (the selected keys are
    /// the grouping fields in their order; no name twice), or nullopt.
    static std::optional<AgrupacionSql> LeerAgrupacion(const std::vector<TokenSql>& tokens);
};

}  // namespace teso

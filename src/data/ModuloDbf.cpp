/*
 * Implements SQLite's virtual-table callbacks over dBase files. `Conectar` opens the file picked
 * by the module argument and declares its columns. `MejorIndice` packs the usable equality
 * constraints into a comma list of column numbers in idxStr; `Filtrar` parses it back, builds a
 * key from the arguments and looks it up in a per-table equality index built on first use. Without
 * such constraints a cursor walks every record, skipping deleted ones. Inserts go through
 * `Actualizar` to an `EscritorDbf` opened at the first insert, closed at xSync and discarded at
 * xRollback. Errors go both to zErrMsg and to the shared `Contexto`.
 */
#include "data/ModuloDbf.h"

#include "common/Latido.h"
#include "common/Texto.h"
#include "data/ArchivoDbf.h"
#include "data/EscritorDbf.h"
#include "data/ValorMotor.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <compare>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

namespace teso {

namespace {

// `sqlite3_vtab` is the base, so the pointer SQLite passes back to each callback can be cast to
// `TablaDbf`.
struct TablaDbf : sqlite3_vtab {
    ModuloDbf::Contexto* contexto = nullptr;
    std::filesystem::path ruta;
    std::unique_ptr<ArchivoDbf> archivo;
    std::unique_ptr<EscritorDbf> escritor;
    /// Equality indexes by the set of columns they serve, built at their first use.
    std::map<std::string, IndiceIgualdad> indices;
    /// The values of the record being added, kept from one record to the next.
    std::vector<Valor> fila;
};

// `sqlite3_vtab_cursor` is the base for the same reason, so each callback casts back to
// `CursorDbf`.
struct CursorDbf : sqlite3_vtab_cursor {
    bool porIndice = false;                 ///< false: full scan
    std::vector<std::uint32_t> candidatos;  ///< with an index: the records of the sought key
    // With an index this counts positions in `candidatos`; in a full scan it is the record number
    // itself.
    std::size_t posicion = 0;
    // The record the cursor stands on, read by `Columna` and `IdFila`.
    std::uint32_t registro = 0;
    /// The index and key `candidatos` were found for: a join asks again for the key of the
    /// previous row (the rows of one agent come together), and the table's file does not
    /// change while it is open.
    bool hayBusqueda = false;
    std::string indiceBuscado;
    std::string claveBuscada;
};

// Builds the key in the order of `columnas`, which is the order `MejorIndice` gave the arguments.
// False means no record can match: a NULL argument (equality with NULL never holds) or a text that
// does not read as a number for a numeric field.
bool ClaveDeArgumentos(const ArchivoDbf& archivo, const std::vector<int>& columnas, sqlite3_value** argumentos,
                       std::string& clave) {
    clave.clear();
    for (std::size_t k = 0; k < columnas.size(); ++k) {
        sqlite3_value* argumento = argumentos[k];
        const char tipo = archivo.Campos()[static_cast<std::size_t>(columnas[k])].tipo;
        const int tipoSql = sqlite3_value_type(argumento);
        if (tipoSql == SQLITE_NULL) return false;
        if (tipo == 'N' || tipo == 'F') {
            // Any SQL number goes into a numeric field's key as a double, so 5 and 5.0 make the
            // same key.
            if (tipoSql == SQLITE_INTEGER || tipoSql == SQLITE_FLOAT) {
                AgregarClaveNumero(clave, sqlite3_value_double(argumento));
            } else {
                const auto* texto = reinterpret_cast<const char*>(sqlite3_value_text(argumento));
                // A text such as "12.50" compared with a numeric field is read as a raw number;
                // one that does not read leaves no match.
                const auto numero = ArchivoDbf::NumeroCrudo(texto != nullptr ? texto : "");
                if (!numero) return false;
                AgregarClaveNumero(clave, *numero);
            }
        } else {
            // Read as bytes with their length, so the key covers the whole value, embedded NULs
            // included.
            const auto* texto = static_cast<const char*>(sqlite3_value_blob(argumento));
            AgregarClaveTexto(clave, std::string_view(texto != nullptr ? texto : "",
                                                      static_cast<std::size_t>(sqlite3_value_bytes(argumento))));
        }
    }
    return true;
}

// Parses idxStr such as "3,0" into {3, 0}; a null string gives an empty list.
std::vector<int> ColumnasDe(const char* idxStr) {
    std::vector<int> columnas;
    if (idxStr == nullptr) return columnas;
    std::string_view texto(idxStr);
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t fin = texto.find(',', inicio);
        if (fin == std::string_view::npos) fin = texto.size();
        columnas.push_back(std::stoi(std::string(texto.substr(inicio, fin - inicio))));
        inicio = fin + 1;
    }
    return columnas;
}

void PonerError(sqlite3_vtab* vtab, const std::string& mensaje) {
    // SQLite frees zErrMsg with sqlite3_free, so the message must come from sqlite3_mprintf, and
    // any earlier one is released first.
    sqlite3_free(vtab->zErrMsg);
    vtab->zErrMsg = sqlite3_mprintf("%s", mensaje.c_str());
    // The same text is kept in the context so the database can report the module's own message.
    static_cast<TablaDbf*>(vtab)->contexto->ultimoError = mensaje;
}

int Conectar(sqlite3* db, void* aux, int argc, const char* const* argv, sqlite3_vtab** vtab, char** error) {
    auto* contexto = static_cast<ModuloDbf::Contexto*>(aux);
    const auto* rutas = &contexto->rutas;
    // SQLite passes the module name, the database name and the table name first, so argv[3] is N,
    // the first argument of `USING dbf(N)`.
    if (argc < 4) {
        *error = sqlite3_mprintf("%s", "falta la tabla");
        return SQLITE_ERROR;
    }
    // atoi yields 0 for text that is not a number, which then names the first path.
    const auto indice = static_cast<std::size_t>(std::atoi(argv[3]));
    if (indice >= rutas->size()) {
        *error = sqlite3_mprintf("%s", "tabla desconocida");
        return SQLITE_ERROR;
    }
    std::string mensaje;
    auto archivo = ArchivoDbf::Abrir((*rutas)[indice], mensaje);
    if (!archivo) {
        contexto->ultimoError = mensaje;
        *error = sqlite3_mprintf("%s", mensaje.c_str());
        return SQLITE_ERROR;
    }
    std::string esquema = "CREATE TABLE x(";
    bool primero = true;
    for (const auto& campo : archivo->Campos()) {
        if (!primero) esquema += ", ";
        primero = false;
        // Each field name is quoted. N and F fields become REAL, D fields DATE, and all other
        // fields case-insensitive TEXT.
        esquema += "\"" + campo.nombre + "\" ";
        switch (campo.tipo) {
            case 'N':
            case 'F': esquema += "REAL"; break;
            case 'D': esquema += "DATE"; break;
            default: esquema += "TEXT COLLATE NOCASE"; break;
        }
    }
    esquema += ")";
    // On failure the opened file is released by its unique_ptr and SQLite's code is returned.
    if (const int rc = sqlite3_declare_vtab(db, esquema.c_str()); rc != SQLITE_OK) return rc;
    auto tabla = std::make_unique<TablaDbf>();
    // Only the SQLite base part is zeroed, since SQLite expects it so; the members added by
    // `TablaDbf` are already built by make_unique.
    std::memset(static_cast<sqlite3_vtab*>(tabla.get()), 0, sizeof(sqlite3_vtab));
    tabla->contexto = contexto;
    tabla->ruta = (*rutas)[indice];
    tabla->archivo = std::move(archivo);
    *vtab = tabla.release();
    return SQLITE_OK;
}

int Desconectar(sqlite3_vtab* vtab) {
    auto* tabla = static_cast<TablaDbf*>(vtab);
    sqlite3_free(tabla->zErrMsg);
    delete tabla;  // created by Conectar, owned by SQLite until here
    return SQLITE_OK;
}

int MejorIndice(sqlite3_vtab* vtab, sqlite3_index_info* info) {
    auto* tabla = static_cast<TablaDbf*>(vtab);
    std::string columnas;
    int argumento = 0;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& restriccion = info->aConstraint[i];
        // Only usable '=' constraints on real columns are taken; iColumn below 0 is the rowid.
        if (!restriccion.usable || restriccion.op != SQLITE_INDEX_CONSTRAINT_EQ || restriccion.iColumn < 0) continue;
        if (!columnas.empty()) columnas += ",";
        columnas += std::to_string(restriccion.iColumn);
        // The argvIndex values run 1, 2, ... in the same order as the list in idxStr, which is the
        // order `ClaveDeArgumentos` reads argv.
        info->aConstraintUsage[i].argvIndex = ++argumento;
        info->aConstraintUsage[i].omit = 0;  // SQLite checks the equality again
    }
    // The + 1 gives even an empty table a full-scan cost of at least 1.
    const double filas = static_cast<double>(tabla->archivo->CantidadRegistros()) + 1;
    if (argumento > 0) {
        info->idxNum = 1;
        // idxStr is allocated with sqlite3_mprintf and marked for SQLite to free, as the interface
        // requires.
        info->idxStr = sqlite3_mprintf("%s", columnas.c_str());
        info->needToFreeIdxStr = 1;
        // The fixed small cost and row count lead the planner to choose the equality lookup over a
        // full scan whenever one is possible.
        info->estimatedCost = 10;
        info->estimatedRows = 2;
    } else {
        info->idxNum = 0;
        info->estimatedCost = filas;
        info->estimatedRows = static_cast<sqlite3_int64>(filas);
    }
    return SQLITE_OK;
}

int AbrirCursor(sqlite3_vtab*, sqlite3_vtab_cursor** cursor) {
    auto nuevo = std::make_unique<CursorDbf>();
    std::memset(static_cast<sqlite3_vtab_cursor*>(nuevo.get()), 0, sizeof(sqlite3_vtab_cursor));
    *cursor = nuevo.release();
    return SQLITE_OK;
}

int CerrarCursor(sqlite3_vtab_cursor* cursor) {
    delete static_cast<CursorDbf*>(cursor);  // created by AbrirCursor
    return SQLITE_OK;
}

// With an index this only loads the candidate at `posicion`. In a full scan it moves `posicion`
// past deleted records: with records 1 and 2 deleted, position 1 becomes 3.
void SaltarBorrados(CursorDbf* cursor, const ArchivoDbf& archivo) {
    if (cursor->porIndice) {
        if (cursor->posicion < cursor->candidatos.size()) cursor->registro = cursor->candidatos[cursor->posicion];
        return;
    }
    while (cursor->posicion < archivo.CantidadRegistros() &&
           archivo.Borrado(static_cast<std::uint32_t>(cursor->posicion)))
        ++cursor->posicion;
    cursor->registro = static_cast<std::uint32_t>(cursor->posicion);
}

/// The records of `clave` in the equality index of `columnas` (built at its first use).
void BuscarCandidatos(TablaDbf& tabla, const std::string& idxStr, const std::vector<int>& columnas,
                      const std::string& clave, std::vector<std::uint32_t>& candidatos) {
    // Indexes are keyed by the idxStr text, so "2,0" and "0,2" build separate indexes.
    auto entrada = tabla.indices.find(idxStr);
    if (entrada == tabla.indices.end()) {
        // Built over every record of the table: the window that waits keeps its heartbeat.
        Latido sinLatido;
        Latido& latido = tabla.contexto->latido != nullptr ? *tabla.contexto->latido : sinLatido;
        // The index is built over the whole file and then kept in the table until `Desconectar`.
        entrada = tabla.indices.try_emplace(idxStr, *tabla.archivo, columnas, latido).first;
    }
    entrada->second.Buscar(clave, candidatos);
}

int Filtrar(sqlite3_vtab_cursor* base, int idxNum, const char* idxStr, int, sqlite3_value** argv) {
    auto* cursor = static_cast<CursorDbf*>(base);
    auto* tabla = static_cast<TablaDbf*>(base->pVtab);
    const ArchivoDbf& archivo = *tabla->archivo;
    cursor->posicion = 0;
    cursor->porIndice = idxNum == 1;
    if (cursor->porIndice) {
        const std::vector<int> columnas = ColumnasDe(idxStr);
        std::string clave;
        // With no possible match the candidates are emptied, so `Fin` is true at once;
        // `hayBusqueda` is cleared so the next call searches again.
        if (!ClaveDeArgumentos(archivo, columnas, argv, clave)) {
            cursor->candidatos.clear();
            cursor->hayBusqueda = false;
        } else if (!cursor->hayBusqueda || clave != cursor->claveBuscada || cursor->indiceBuscado != idxStr) {
            BuscarCandidatos(*tabla, idxStr, columnas, clave, cursor->candidatos);
            cursor->hayBusqueda = true;
            cursor->indiceBuscado = idxStr;
            cursor->claveBuscada = std::move(clave);
        }
    }
    // Places the cursor on the first record to return, or at the end.
    SaltarBorrados(cursor, archivo);
    return SQLITE_OK;
}

int Siguiente(sqlite3_vtab_cursor* base) {
    auto* cursor = static_cast<CursorDbf*>(base);
    ++cursor->posicion;
    SaltarBorrados(cursor, *static_cast<TablaDbf*>(base->pVtab)->archivo);
    return SQLITE_OK;
}

int Fin(sqlite3_vtab_cursor* base) {
    auto* cursor = static_cast<CursorDbf*>(base);
    // The result is returned as an int, nonzero at the end, as xEof expects.
    if (cursor->porIndice) return cursor->posicion >= cursor->candidatos.size();
    return cursor->posicion >= static_cast<TablaDbf*>(base->pVtab)->archivo->CantidadRegistros();
}

int Columna(sqlite3_vtab_cursor* base, sqlite3_context* contexto, int columna) {
    auto* cursor = static_cast<CursorDbf*>(base);
    const ArchivoDbf& archivo = *static_cast<TablaDbf*>(base->pVtab)->archivo;
    ValorMotor v;
    v.Leer(archivo, cursor->registro, static_cast<std::size_t>(columna));
    switch (v.tipo) {
        case ValorMotor::Tipo::Nulo: sqlite3_result_null(contexto); break;
        case ValorMotor::Tipo::Numero: sqlite3_result_double(contexto, v.numero); break;
        case ValorMotor::Tipo::Texto:
            // Text read straight from the mapped file stays valid while the statement runs; a
            // converted text is local and must be copied.
            sqlite3_result_text(contexto, v.texto.data(), static_cast<int>(v.texto.size()),
                                v.propio.empty() ? SQLITE_STATIC : SQLITE_TRANSIENT);
            break;
    }
    return SQLITE_OK;
}

int IdFila(sqlite3_vtab_cursor* base, sqlite3_int64* id) {
    *id = static_cast<CursorDbf*>(base)->registro + 1;
    return SQLITE_OK;
}

int Actualizar(sqlite3_vtab* vtab, int argc, sqlite3_value** argv, sqlite3_int64* idFila) {
    auto* tabla = static_cast<TablaDbf*>(vtab);
    // An insert has argv[0] NULL and at least two arguments; a delete (argc 1) or an update
    // (argv[0] not NULL) is refused.
    if (argc < 2 || sqlite3_value_type(argv[0]) != SQLITE_NULL) {
        PonerError(vtab, T("Solo se pueden agregar registros a la tabla '") + tabla->ruta.stem().string() + "'.");
        return SQLITE_ERROR;
    }
    std::string error;
    // The writer is opened at the first insert and kept for the following ones until `Sincronizar`
    // or `Deshacer`.
    if (!tabla->escritor) {
        tabla->escritor = EscritorDbf::Abrir(tabla->ruta, error);
        if (!tabla->escritor) {
            PonerError(vtab, error);
            return SQLITE_ERROR;
        }
    }
    // The table's vector is reused, so its capacity carries over from one inserted record to the
    // next.
    std::vector<Valor>& valores = tabla->fila;
    valores.clear();
    // argv[1] is the proposed rowid and is ignored; the column values start at argv[2].
    for (int i = 2; i < argc; ++i) {
        switch (sqlite3_value_type(argv[i])) {
            case SQLITE_NULL: valores.emplace_back(); break;
            case SQLITE_INTEGER:
            // Integers are passed on as doubles, the same as floats.
            case SQLITE_FLOAT: valores.emplace_back(sqlite3_value_double(argv[i])); break;
            default: {
                // As bytes: the text is taken whole without SQLite copying it to end it in NUL.
                const auto* texto = static_cast<const char*>(sqlite3_value_blob(argv[i]));
                valores.emplace_back(
                    std::string(texto != nullptr ? texto : "", static_cast<std::size_t>(sqlite3_value_bytes(argv[i]))));
            }
        }
    }
    if (!tabla->escritor->Agregar(valores, error)) {
        PonerError(vtab, error);
        return SQLITE_ERROR;
    }
    *idFila = static_cast<sqlite3_int64>(tabla->archivo->CantidadRegistros()) +
              static_cast<sqlite3_int64>(tabla->escritor->Agregados());
    return SQLITE_OK;
}

int Comenzar(sqlite3_vtab*) { return SQLITE_OK; }

// The writer is closed at xSync, before the commit, so a failure can still turn the commit into an
// error that reaches the statement.
int Sincronizar(sqlite3_vtab* vtab) {
    auto* tabla = static_cast<TablaDbf*>(vtab);
    if (!tabla->escritor) return SQLITE_OK;
    std::string error;
    const bool ok = tabla->escritor->Cerrar(error);
    // The writer is dropped whether or not closing worked, so the next insert opens a new one.
    tabla->escritor.reset();
    if (!ok) {
        PonerError(vtab, error);
        return SQLITE_ERROR;
    }
    return SQLITE_OK;
}

int Confirmar(sqlite3_vtab*) { return SQLITE_OK; }

int Deshacer(sqlite3_vtab* vtab) {
    auto* tabla = static_cast<TablaDbf*>(vtab);
    // The header keeps its old count, so the records of the failed statement do not count.
    if (tabla->escritor) tabla->escritor->Descartar();
    tabla->escritor.reset();
    return SQLITE_OK;
}

// Create and connect share one function, as do disconnect and destroy, so dropping a table only
// releases it and leaves its file in place.
sqlite3_module CrearModulo() {
    sqlite3_module modulo{};
    modulo.iVersion = 1;
    modulo.xCreate = Conectar;
    modulo.xConnect = Conectar;
    modulo.xBestIndex = MejorIndice;
    modulo.xDisconnect = Desconectar;
    modulo.xDestroy = Desconectar;
    modulo.xOpen = AbrirCursor;
    modulo.xClose = CerrarCursor;
    modulo.xFilter = Filtrar;
    modulo.xNext = Siguiente;
    modulo.xEof = Fin;
    modulo.xColumn = Columna;
    modulo.xRowid = IdFila;
    modulo.xUpdate = Actualizar;
    modulo.xBegin = Comenzar;
    modulo.xSync = Sincronizar;
    modulo.xCommit = Confirmar;
    modulo.xRollback = Deshacer;
    return modulo;
}

}  // namespace

bool ModuloDbf::Registrar(sqlite3* conexion, Contexto* contexto) {
    // Kept static because SQLite keeps a pointer to the module for the life of the connection; it
    // is built once for every connection.
    static const sqlite3_module kModulo = CrearModulo();
    return sqlite3_create_module(conexion, "dbf", &kModulo, contexto) == SQLITE_OK;
}

}  // namespace teso

/*
 * Runs SQL statements over a folder of dBase tables. `Ejecutar`, `Consultar` and `Recorrer` first
 * split the text into tokens. Some shapes of statement are done straight over the files: creating
 * a table or an index, a copy or a query with a join, and a grouping. Any other statement is
 * translated into SQLite SQL and run on an in-memory connection that `Conectar` opens on first
 * need. Each table the statement names becomes a virtual table of the `dbf` module, whose argument
 * is its position in `modulo_.rutas`, and a guard drops those tables whatever way the statement
 * ends. Tables of other folders live in attached in-memory schemas, and engine errors become coded
 * Spanish messages.
 */
#include "data/BaseDbf.h"

#include "common/Numeros.h"
#include "common/Texto.h"
#include "data/Agrupacion.h"
#include "data/ArchivoDbf.h"
#include "data/ConsultaConUnion.h"
#include "data/CopiaConUnion.h"
#include "data/ErroresMotor.h"
#include "data/EscritorDbf.h"
#include "data/IndicesDbf.h"
#include "data/ModuloDbf.h"
#include "data/RegistrosInstantanea.h"
#include "data/RegistrosTabla.h"
#include "data/RutaTabla.h"
#include "data/ValorMotor.h"

#include <sqlite3.h>

#include <cmath>
#include <functional>

namespace teso {

namespace {

/// A prepared statement, finalized when it goes.
class Sentencia {
public:
    // When preparing fails, SQLite leaves the statement null, so every caller checks `get()` and
    // reports through `ErrorSqlite`, which reads the connection's last message.
    Sentencia(sqlite3* conexion, const std::string& sql) {
        sqlite3_prepare_v2(conexion, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr);
    }
    // Finalizing a null statement does nothing, so a failed prepare needs no special case here.
    ~Sentencia() { sqlite3_finalize(stmt_); }
    Sentencia(const Sentencia&) = delete;
    Sentencia& operator=(const Sentencia&) = delete;
    [[nodiscard]] sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

/// Drops the virtual tables of a statement whatever way the statement ends.
class TablasDeSentencia {
public:
    // Built right after `Conectar` in `RecorrerFilas` and `Ejecutar`. Its destructor runs on every
    // return after that point, the early error returns included, so tables a half-failed
    // `PrepararTablas` created are dropped as well.
    explicit TablasDeSentencia(std::function<void()> soltar) : soltar_(std::move(soltar)) {}
    ~TablasDeSentencia() { soltar_(); }
    TablasDeSentencia(const TablasDeSentencia&) = delete;
    TablasDeSentencia& operator=(const TablasDeSentencia&) = delete;

private:
    std::function<void()> soltar_;
};

// Serves `TESO_VAL`. A null stays null and an integer or float comes back as a double (3 gives
// 3.0). Anything else is read as text by `numeros::Val`, with a null text pointer read as "".
void FuncionVal(sqlite3_context* contexto, int, sqlite3_value** argv) {
    switch (sqlite3_value_type(argv[0])) {
        case SQLITE_NULL: sqlite3_result_null(contexto); return;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: sqlite3_result_double(contexto, sqlite3_value_double(argv[0])); return;
        default: {
            const auto* texto = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
            sqlite3_result_double(contexto, numeros::Val(texto != nullptr ? texto : ""));
        }
    }
}

// Serves `TESO_CINT`: a null stays null; any other value is taken as a double by SQLite's own
// conversion and rounded to 0 decimals by `numeros::Redondear`, still returned as a double.
void FuncionCint(sqlite3_context* contexto, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(contexto);
        return;
    }
    sqlite3_result_double(contexto, numeros::Redondear(sqlite3_value_double(argv[0]), 0));
}

// Example: with texto "no such column: IMPORTE" and desde ": ", the result is "IMPORTE". When
// `hasta` is given but not found, `find` gives npos and the whole rest is kept. When `desde` is
// absent, the result is "".
std::string Entre(const std::string& texto, const std::string& desde, const std::string& hasta = "") {
    const auto inicio = texto.find(desde);
    if (inicio == std::string::npos) return "";
    auto resto = texto.substr(inicio + desde.size());
    if (!hasta.empty()) resto = resto.substr(0, resto.find(hasta));
    return resto;
}

// The declared type is compared in upper case. REAL, or no declared type with a numeric value,
// gives a number of width 8. DATE gives a date of width 8. Anything else gives text of width 255,
// including a declared INTEGER and an undeclared column whose value is null.
InfoCampo InfoDeColumna(const char* nombre, const char* declarado, int tipoValor) {
    const std::string decl = declarado != nullptr ? texto::Mayusculas(declarado) : "";
    if (decl == "REAL" || (decl.empty() && (tipoValor == SQLITE_FLOAT || tipoValor == SQLITE_INTEGER)))
        return {nombre, kTipoNumero, 8};
    if (decl == "DATE") return {nombre, kTipoFecha, 8};
    return {nombre, kTipoTexto, 255};
}

// Integers come back as doubles too. Text and blobs go to `ValorDeTextoConsulta`, which is told
// whether the column was described as a date.
Valor ValorDeColumna(sqlite3_stmt* stmt, int columna, const InfoCampo& info) {
    switch (sqlite3_column_type(stmt, columna)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: return Valor(sqlite3_column_double(stmt, columna));
        default: {
            // As bytes: the text is taken whole without SQLite copying it to end it in NUL.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, columna));
            // A zero-length value can give a null pointer, so "" with length 0 stands in for it.
            return ValorDeTextoConsulta(std::string(bytes != nullptr ? bytes : "",
                                                    static_cast<std::size_t>(sqlite3_column_bytes(stmt, columna))),
                                        info.tipo == kTipoFecha);
        }
    }
}

}  // namespace

// Only the folder is stored; no SQLite connection exists until `Conectar`.
BaseDbf::BaseDbf(std::filesystem::path carpeta) : carpeta_(std::move(carpeta)) {}

// The virtual tables are dropped through the connection, so this has to happen before the
// connection is closed.
BaseDbf::~BaseDbf() {
    SoltarTablas();
    if (conexion_ != nullptr) sqlite3_close(conexion_);
}

// Checks only that the folder exists. On success `resultado` is cleared, and the engine itself
// starts later, on the first statement that needs it.
std::unique_ptr<BaseDbf> BaseDbf::Abrir(const std::string& carpeta, ResultadoMotor& resultado) {
    const auto ruta = ruta_tabla::Carpeta(carpeta);
    std::error_code ec;
    if (ruta.empty() || !std::filesystem::is_directory(ruta, ec)) {
        resultado = {kErrCarpeta, T("La carpeta '") + carpeta + T("' no existe o no se puede abrir.")};
        return nullptr;
    }
    resultado = {};
    return std::unique_ptr<BaseDbf>(new BaseDbf(ruta));
}

// A blank folder in a statement means the base's own folder.
std::filesystem::path BaseDbf::CarpetaDe(const std::string& carpetaSentencia) const {
    if (texto::Recortar(carpetaSentencia).empty()) return carpeta_;
    return ruta_tabla::Carpeta(carpetaSentencia);
}

// Nullopt when no table of that name is found in the folder.
std::optional<std::filesystem::path> BaseDbf::RutaDe(const ReferenciaTabla& tabla) const {
    return ruta_tabla::Buscar(CarpetaDe(tabla.carpeta), tabla.nombre);
}

// The base's folder, by path or by equivalence, is `main`. Each other folder gets an attached
// in-memory database named by the order it was first seen: the first is carpeta1, the next
// carpeta2. The name is kept under the lexically normalised path and reused by later statements.
std::string BaseDbf::EsquemaDe(const std::string& carpetaSentencia) {
    const auto carpeta = CarpetaDe(carpetaSentencia);
    std::error_code ec;
    if (carpeta == carpeta_ || std::filesystem::equivalent(carpeta, carpeta_, ec)) return "main";
    const std::string clave = carpeta.lexically_normal().string();
    if (const auto it = esquemas_.find(clave); it != esquemas_.end()) return it->second;
    std::string esquema = "carpeta" + std::to_string(esquemas_.size() + 1);
    const std::string attach = "ATTACH DATABASE ':memory:' AS " + esquema;
    sqlite3_exec(conexion_, attach.c_str(), nullptr, nullptr, nullptr);
    esquemas_[clave] = esquema;
    return esquema;
}

// Does nothing once the connection is open. The module and the progress handler are given the
// address of the member `latido_`, so they follow whatever `AlEsperar` later assigns to it.
ResultadoMotor BaseDbf::Conectar() {
    if (conexion_ != nullptr) return {};
    modulo_.latido = &latido_;
    if (sqlite3_open_v2(":memory:", &conexion_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        !ModuloDbf::Registrar(conexion_, &modulo_)) {
        return {kErrSintaxis, T("No se pudo iniciar el motor de datos.")};
    }
    // The large groupings of a run sort with a helper thread on the second core; the order of
    // the rows they give does not change.
    sqlite3_exec(conexion_, "PRAGMA threads = 2", nullptr, nullptr, nullptr);
    // Every few thousand engine steps, the caller's heartbeat when its interval has passed.
    constexpr int kPasosPorConsulta = 4000;
    // Returning 0 lets the statement go on; only the heartbeat is called, and the query is never
    // interrupted from here.
    sqlite3_progress_handler(
        conexion_, kPasosPorConsulta,
        [](void* latido) {
            static_cast<Latido*>(latido)->TalVez();
            return 0;
        },
        &latido_);
    // Marked deterministic so SQLite may treat calls with the same argument as giving the same
    // result.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(conexion_, "TESO_VAL", 1, flags, nullptr, FuncionVal, nullptr, nullptr);
    sqlite3_create_function(conexion_, "TESO_CINT", 1, flags, nullptr, FuncionCint, nullptr, nullptr);
    return {};
}

// Creates one virtual table for each referenced table not yet created in this statement. The path
// is appended to `modulo_.rutas` before the CREATE, so `size() - 1` is its position: the first
// table gets dbf(0), the second dbf(1). The module finds the file by that number.
ResultadoMotor BaseDbf::PrepararTablas(const std::vector<ReferenciaTabla>& tablas) {
    for (const auto& ref : tablas) {
        // Duplicates are told by this exact text, for example main."CLIENTES".
        const std::string nombreSql = ref.esquema + ".\"" + ref.nombre + "\"";
        bool yaCreada = false;
        for (const auto& creada : tablasCreadas_) yaCreada = yaCreada || creada == nombreSql;
        if (yaCreada) continue;
        const auto carpeta = CarpetaDe(ref.carpeta);
        std::error_code ec;
        if (!std::filesystem::is_directory(carpeta, ec))
            return {kErrCarpeta, T("La carpeta '") + ref.carpeta + T("' no existe o no se puede abrir.")};
        const auto ruta = ruta_tabla::Buscar(carpeta, ref.nombre);
        if (!ruta)
            return {kErrTablaNoExiste,
                    T("No se encuentra la tabla '") + ref.nombre + T("' en la carpeta '") + carpeta.string() + "'."};
        modulo_.rutas.push_back(*ruta);
        const std::string crear =
            "CREATE VIRTUAL TABLE " + nombreSql + " USING dbf(" + std::to_string(modulo_.rutas.size() - 1) + ")";
        if (sqlite3_exec(conexion_, crear.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return ErrorSqlite();
        tablasCreadas_.push_back(nombreSql);
    }
    return {};
}

// Errors of DROP are ignored. Clearing `rutas` makes the positions start again at 0 for the next
// statement's tables.
void BaseDbf::SoltarTablas() {
    for (const auto& tabla : tablasCreadas_) {
        const std::string soltar = "DROP TABLE " + tabla;
        sqlite3_exec(conexion_, soltar.c_str(), nullptr, nullptr, nullptr);
    }
    tablasCreadas_.clear();
    modulo_.rutas.clear();
}

// A message the module left takes precedence and is consumed, so it is reported once. Otherwise
// the SQLite message is matched by its start. Example: "no such column: NOMBRE" gives
// kErrCampoNoExiste with "No se encuentra el campo 'NOMBRE'.", and `near "FROM": syntax error`
// quotes FROM.
ResultadoMotor BaseDbf::ErrorSqlite() {
    // Messages of the dBase module are already the system's own.
    if (!modulo_.ultimoError.empty()) {
        ResultadoMotor propio{kErrEscritura, modulo_.ultimoError};
        modulo_.ultimoError.clear();
        return propio;
    }
    const std::string mensaje = sqlite3_errmsg(conexion_);
    if (mensaje.rfind("no such column: ", 0) == 0)
        return {kErrCampoNoExiste, T("No se encuentra el campo '") + Entre(mensaje, ": ") + "'."};
    if (mensaje.rfind("ambiguous column name: ", 0) == 0)
        return {kErrSintaxis, T("El campo '") + Entre(mensaje, ": ") + T("' está en más de una tabla.")};
    if (mensaje.find("syntax error") != std::string::npos)
        return {kErrSintaxis,
                T("Error de sintaxis en la instrucción SQL cerca de '") + Entre(mensaje, "near \"", "\"") + "'."};
    if (mensaje.rfind("no such function: ", 0) == 0)
        return {kErrSintaxis, T("La función '") + Entre(mensaje, ": ") + T("' no existe en el motor.")};
    return {kErrSintaxis, T("Error del motor de datos: ") + mensaje};
}

// Assigns into the same member whose address `Conectar` handed out, so the new heartbeat reaches
// the engine without reconnecting.
void BaseDbf::AlEsperar(std::function<void()> latido) { latido_ = Latido(std::move(latido)); }

// Looks only in the base's folder and hands the reader this base's heartbeat and `marcas_`.
std::unique_ptr<Registros> BaseDbf::AbrirTabla(const std::string& nombre, ResultadoMotor& resultado) {
    const auto ruta = ruta_tabla::Buscar(carpeta_, nombre);
    if (!ruta) {
        resultado = {kErrTablaNoExiste, T("No se encuentra la tabla '") + ruta_tabla::NombreTabla(nombre) +
                                            T("' en la carpeta '") + carpeta_.string() + "'."};
        return nullptr;
    }
    std::string error;
    auto registros = RegistrosTabla::Abrir(*ruta, error, &latido_, marcas_.get());
    if (!registros) {
        resultado = {kErrArchivoDanado, error};
        return nullptr;
    }
    resultado = {};
    return registros;
}

// The records must come from a `RegistrosTabla` opened on a table that is still found. The index
// is looked up by name in the index file that `IndicesDbf::RutaIndice` gives for the table and
// `carpetaIndices_`.
ResultadoMotor BaseDbf::SeleccionarIndice(Registros& registros, const std::string& tabla, const std::string& indice) {
    auto* deTabla = dynamic_cast<RegistrosTabla*>(&registros);
    const auto ruta = ruta_tabla::Buscar(carpeta_, tabla);
    if (deTabla == nullptr || !ruta)
        return {kErrSinRegistros, T("No hay una tabla abierta para seleccionar el índice '") + indice + "'."};
    const auto definido = IndicesDbf::Buscar(IndicesDbf::RutaIndice(*ruta, carpetaIndices_), indice);
    if (!definido)
        return {kErrIndiceNoExiste,
                T("'") + indice + T("' no es un índice de la tabla '") + ruta_tabla::NombreTabla(tabla) + "'."};
    std::string error;
    if (!deTabla->SeleccionarIndice(definido->campos, error, &latido_)) return {kErrCampoNoExiste, error};
    return {};
}

// Gives all rows at once as a snapshot held in memory, either of a whole table or of a SELECT.
std::unique_ptr<Registros> BaseDbf::Consultar(const std::string& tablaOSelect, ResultadoMotor& resultado) {
    std::string error;
    const auto tokens = TokenizarSql(tablaOSelect, error);
    if (!tokens) {
        resultado = {kErrSintaxis, error};
        return nullptr;
    }
    // Text that does not begin with SELECT, empty text included, is taken as a table name.
    if (tokens->empty() || !tokens->front().Es("SELECT")) {
        const auto ruta = ruta_tabla::Buscar(carpeta_, tablaOSelect);
        if (!ruta) {
            resultado = {kErrTablaNoExiste, T("No se encuentra la tabla '") + ruta_tabla::NombreTabla(tablaOSelect) +
                                                T("' en la carpeta '") + carpeta_.string() + "'."};
            return nullptr;
        }
        auto archivo = ArchivoDbf::Abrir(*ruta, error);
        if (!archivo) {
            resultado = {kErrArchivoDanado, error};
            return nullptr;
        }
        std::vector<InfoCampo> campos;
        for (const auto& campo : archivo->Campos()) campos.push_back(InfoDeCampo(campo));
        std::vector<std::vector<Valor>> filas;
        // Records with the deletion mark are left out, and every field of the rest is read with
        // `Leer`.
        for (std::uint32_t r = 0; r < archivo->CantidadRegistros(); ++r) {
            if (archivo->Borrado(r)) continue;
            auto& fila = filas.emplace_back();
            for (std::size_t c = 0; c < campos.size(); ++c) fila.push_back(archivo->Leer(r, c));
        }
        resultado = {};
        return std::make_unique<RegistrosInstantanea>(std::move(campos), std::move(filas));
    }

    std::vector<InfoCampo> campos;
    std::vector<std::vector<Valor>> filas;
    resultado = RecorrerFilas(
        tablaOSelect,
        [&](const FilaConsulta& fila) {
            filas.push_back(fila.Valores());
            return true;
        },
        campos);
    // On error the rows gathered so far are dropped and nullptr is returned.
    if (!resultado.Ok()) return nullptr;
    return std::make_unique<RegistrosInstantanea>(std::move(campos), std::move(filas));
}

ResultadoMotor BaseDbf::Recorrer(const std::string& select, const std::function<bool(const FilaConsulta&)>& alLeer) {
    std::vector<InfoCampo> campos;
    return RecorrerFilas(select, alLeer, campos);
}

// A query with a join is first tried over the files; when `RecorrerUnion` gives nullopt because a
// table path is not found, it runs on the engine instead. The engine path goes in this order:
// connect, arm the guard, translate (which may attach schemas), create the tables, then step.
ResultadoMotor BaseDbf::RecorrerFilas(const std::string& select, const std::function<bool(const FilaConsulta&)>& alLeer,
                                      std::vector<InfoCampo>& campos) {
    std::string error;
    const auto tokens = TokenizarSql(select, error);
    if (!tokens) return {kErrSintaxis, error};
    if (auto consulta = TraductorSql::LeerConsultaConUnion(*tokens))
        if (auto hecha = RecorrerUnion(*consulta, alLeer, campos)) return *hecha;
    if (auto conectado = Conectar(); !conectado.Ok()) return conectado;
    TablasDeSentencia guardia([this] { SoltarTablas(); });
    // Cleared so that `ErrorSqlite` does not report a message left by an earlier statement.
    modulo_.ultimoError.clear();
    const auto sentencia = TraductorSql::Traducir(
        *tokens, [this](const std::string& carpeta) { return EsquemaDe(carpeta); }, error);
    if (!sentencia) return {kErrSintaxis, error};
    if (auto preparadas = PrepararTablas(sentencia->tablas); !preparadas.Ok()) return preparadas;
    Sentencia stmt(conexion_, sentencia->sql);
    if (stmt.get() == nullptr) return ErrorSqlite();
    const int columnas = sqlite3_column_count(stmt.get());
    // A column's kind is told by its declared type or, for an expression, by its first value.
    const auto describir = [&](int tipoValor) {
        for (int c = 0; c < columnas; ++c)
            campos.push_back(InfoDeColumna(sqlite3_column_name(stmt.get(), c), sqlite3_column_decltype(stmt.get(), c),
                                           tipoValor < 0 ? sqlite3_column_type(stmt.get(), c) : tipoValor));
    };
    campos.clear();
    std::vector<Valor> valores;
    valores.reserve(static_cast<std::size_t>(columnas));
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        // Columns are described once, at the first row, and each value then reads its date flag
        // from that description.
        if (campos.empty()) describir(-1);
        valores.clear();
        for (int c = 0; c < columnas; ++c)
            valores.push_back(ValorDeColumna(stmt.get(), c, campos[static_cast<std::size_t>(c)]));
        // A callback that returns false ends the walk with success. The statement is finalised and
        // the tables dropped by the destructors.
        if (!alLeer(FilaConsulta(campos, valores))) return {};
    }
    if (rc != SQLITE_DONE) return ErrorSqlite();
    // With no rows, the columns are still described, undeclared ones as text, so the caller gets
    // the names of an empty result.
    if (campos.empty()) describir(SQLITE_NULL);
    return {};
}

// Refuses a name that is already found in the folder; otherwise `EscritorDbf` writes the new file
// at the path `ruta_tabla::ParaCrear` gives.
ResultadoMotor BaseDbf::CrearTabla(const CrearTablaSql& crear) {
    const auto carpeta = CarpetaDe(crear.tabla.carpeta);
    if (ruta_tabla::Buscar(carpeta, crear.tabla.nombre))
        return {kErrTablaExiste,
                T("La tabla '") + crear.tabla.nombre + T("' ya existe en la carpeta '") + carpeta.string() + "'."};
    std::string error;
    if (!EscritorDbf::Crear(ruta_tabla::ParaCrear(carpeta, crear.tabla.nombre), crear.campos, error))
        return {kErrEscritura, error};
    return {};
}

// Opens the table only to check that each named field exists, compared exactly as given. The
// definition is then added under the table file's stem, and a refusal is reported as
// kErrIndiceExiste.
ResultadoMotor BaseDbf::CrearIndice(const CrearIndiceSql& crear) {
    const auto carpeta = CarpetaDe(crear.tabla.carpeta);
    const auto ruta = ruta_tabla::Buscar(carpeta, crear.tabla.nombre);
    if (!ruta)
        return {kErrTablaNoExiste, T("No se encuentra la tabla '") + crear.tabla.nombre + T("' en la carpeta '") +
                                       carpeta.string() + "'."};
    std::string error;
    auto archivo = ArchivoDbf::Abrir(*ruta, error);
    if (!archivo) return {kErrArchivoDanado, error};
    for (const auto& campo : crear.campos)
        if (archivo->IndiceCampo(campo) < 0)
            return {kErrCampoNoExiste,
                    T("No se encuentra el campo '") + campo + T("' en la tabla '") + crear.tabla.nombre + "'."};
    if (!IndicesDbf::Agregar(IndicesDbf::RutaIndice(*ruta, carpetaIndices_), ruta->stem().string(),
                             {crear.indice, crear.campos}, error))
        return {kErrIndiceExiste, error};
    return {};
}

// The selection is prepared but never stepped, only to read its column names, so its tables must
// already be created. Example: `SELECT nombre, importe` into DEST becomes INSERT INTO main."DEST"
// ("NOMBRE", "IMPORTE") SELECT nombre, importe.
ResultadoMotor BaseDbf::ColumnasPorNombre(SentenciaSql& sentencia) {
    Sentencia seleccion(conexion_, sentencia.seleccion);
    if (seleccion.get() == nullptr) return ErrorSqlite();
    const auto ruta = RutaDe(sentencia.destino);
    std::string error;
    auto destino = ruta ? ArchivoDbf::Abrir(*ruta, error) : nullptr;
    if (!destino) return {kErrArchivoDanado, error};
    std::string columnas;
    for (int c = 0; c < sqlite3_column_count(seleccion.get()); ++c) {
        const std::string nombre = sqlite3_column_name(seleccion.get(), c);
        // Names are upper-cased before lookup because `IndiceCampo` matches the stored upper-case
        // names exactly.
        if (destino->IndiceCampo(texto::Mayusculas(nombre)) < 0)
            return {kErrCampoNoExiste, T("El campo '") + nombre + T("' no existe en la tabla de destino '") +
                                           sentencia.destino.nombre + "'."};
        if (!columnas.empty()) columnas += ", ";
        columnas.append("\"").append(texto::Mayusculas(nombre)).append("\"");
    }
    sentencia.sql = "INSERT INTO " + sentencia.destino.esquema + ".\"" + sentencia.destino.nombre + "\" (" + columnas +
                    ") " + sentencia.seleccion;
    return {};
}

// Nullopt when any of the three tables is not found, which sends the statement on to the engine.
std::optional<ResultadoMotor> BaseDbf::CopiarConUnion(const CopiaConUnionSql& copia, long& afectados) {
    // The work the engine would do value by value is done over the files; anything out of the
    // ordinary (a table or folder that is not there) is left to the engine to find and report.
    CopiaConUnion::Rutas rutas;
    // Each reference is paired with the path it fills, so one lookup loop serves destination, main
    // and secondary alike.
    for (auto [referencia, ruta] :
         {std::pair{&copia.destino, &rutas.destino}, std::pair{&copia.principal, &rutas.principal},
          std::pair{&copia.secundaria, &rutas.secundaria}}) {
        const auto encontrada = RutaDe(*referencia);
        if (!encontrada) return std::nullopt;
        *ruta = *encontrada;
    }
    return CopiaConUnion::Ejecutar(copia, rutas, latido_, afectados);
}

// Nullopt when either table is not found, leaving the query to the engine.
std::optional<ResultadoMotor> BaseDbf::RecorrerUnion(const ConsultaConUnionSql& consulta,
                                                     const std::function<bool(const FilaConsulta&)>& alLeer,
                                                     std::vector<InfoCampo>& campos) {
    const auto principal = RutaDe(consulta.principal);
    const auto secundaria = RutaDe(consulta.secundaria);
    if (!principal || !secundaria) return std::nullopt;
    return ConsultaConUnion::Recorrer(consulta, {*principal, *secundaria}, latido_, alLeer, campos);
}

// Nullopt when the destination or the source is not found, leaving the statement to the engine.
std::optional<ResultadoMotor> BaseDbf::Agrupar(const AgrupacionSql& agrupacion, long& afectados) {
    const auto destino = RutaDe(agrupacion.destino);
    const auto origen = RutaDe(agrupacion.origen);
    if (!destino || !origen) return std::nullopt;
    return Agrupacion::Ejecutar(agrupacion, {*destino, *origen}, latido_, afectados);
}

// The recognisers are tried in order: create table, create index, copy with join, grouping, then
// the engine. A non-empty `error` after a recogniser means the text had that statement's shape but
// was malformed, so it is reported without trying the rest. `afectados` stays 0 on every path but
// the file copy, the grouping and the engine.
ResultadoMotor BaseDbf::Ejecutar(const std::string& texto, long& afectados) {
    afectados = 0;
    std::string error;
    const auto tokens = TokenizarSql(texto, error);
    if (!tokens) return {kErrSintaxis, error};
    if (auto crear = TraductorSql::LeerCrearTabla(*tokens, error)) return CrearTabla(*crear);
    if (!error.empty()) return {kErrSintaxis, error};
    if (auto crear = TraductorSql::LeerCrearIndice(*tokens, error)) return CrearIndice(*crear);
    if (!error.empty()) return {kErrSintaxis, error};
    if (auto copia = TraductorSql::LeerCopiaConUnion(*tokens))
        if (auto hecha = CopiarConUnion(*copia, afectados)) return *hecha;
    if (auto agrupacion = TraductorSql::LeerAgrupacion(*tokens))
        if (auto hecha = Agrupar(*agrupacion, afectados)) return *hecha;

    if (auto conectado = Conectar(); !conectado.Ok()) return conectado;
    TablasDeSentencia guardia([this] { SoltarTablas(); });
    modulo_.ultimoError.clear();
    auto sentencia = TraductorSql::Traducir(
        *tokens, [this](const std::string& carpeta) { return EsquemaDe(carpeta); }, error);
    if (!sentencia) return {kErrSintaxis, error};
    if (auto preparadas = PrepararTablas(sentencia->tablas); !preparadas.Ok()) return preparadas;
    // Must come after `PrepararTablas`, since preparing the selection needs its tables to exist.
    if (sentencia->insertarPorNombre)
        if (auto columnas = ColumnasPorNombre(*sentencia); !columnas.Ok()) return columnas;
    Sentencia stmt(conexion_, sentencia->sql);
    if (stmt.get() == nullptr) return ErrorSqlite();
    int rc = SQLITE_ROW;
    // Rows a statement gives are stepped past and dropped; only its effect counts here.
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE) return ErrorSqlite();
    // The number of rows changed by the last completed INSERT, UPDATE or DELETE on the connection.
    afectados = static_cast<long>(sqlite3_changes(conexion_));
    return {};
}

}  // namespace teso

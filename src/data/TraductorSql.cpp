/*
 * Translates token lists of the system's SQL dialect into SQLite text, and recognises a few fixed
 * statement shapes. Traducir runs one top-level Emisor pass over all the tokens. That pass writes
 * the text into SentenciaSql::sql with Agregar's spacing and replaces each table name with a
 * schema-qualified quoted name obtained from the EsquemaDe callback. It records every table it
 * meets in SentenciaSql::tablas, and it recurses into CINT arguments. The Leer* functions walk the
 * tokens by index, or through LectorTokens, and return nullopt at the first token that breaks
 * their fixed shape. They share LeerTabla, LeerInsercion, LeerUnion, SeguirLista and
 * FinDeSentencia, so each accepted statement must end exactly after its last expected token,
 * optionally followed by one ";".
 */
#include "data/TraductorSql.h"

#include "common/Texto.h"
#include "data/RutaTabla.h"

#include <algorithm>
#include <array>

namespace teso {

namespace {

// A Palabra token in this list is never taken as a table name, even right after FROM, JOIN, INTO,
// UPDATE or a FROM-list comma. The array size of 33 must equal the number of initializers.
constexpr std::array<std::string_view, 33> kPalabrasClave = {
    "SELECT", "FROM",  "WHERE", "GROUP",    "BY",  "ORDER", "HAVING", "INNER",  "LEFT",    "RIGHT",  "OUTER",
    "JOIN",   "ON",    "AND",   "OR",       "NOT", "AS",    "INTO",   "INSERT", "VALUES",  "UPDATE", "SET",
    "DELETE", "UNION", "ALL",   "DISTINCT", "IN",  "IS",    "NULL",   "LIKE",   "BETWEEN", "ASC",    "DESC"};

// Only Palabra tokens can be keywords, so a bracketed [SELECT] is still a name. The match goes
// through TokenSql::Es, so its letter-case rules apply.
bool EsPalabraClave(const TokenSql& token) {
    if (token.tipo != TokenSql::Tipo::Palabra) return false;
    for (const auto palabra : kPalabrasClave)
        if (token.Es(palabra)) return true;
    return false;
}

// CINT uses this test to choose between its negated form and TESO_CINT. It matches only single
// symbol tokens.
bool EsComparacion(const TokenSql& token) {
    return token.EsSimbolo("=") || token.EsSimbolo("<>") || token.EsSimbolo("!=") || token.EsSimbolo("<") ||
           token.EsSimbolo(">") || token.EsSimbolo("<=") || token.EsSimbolo(">=");
}

// Wraps the name in double quotes and doubles each embedded quote. For example, ab"c becomes
// "ab""c", so SQLite reads the whole name as one identifier.
std::string Identificador(std::string_view nombre) {
    std::string id = "\"";
    for (const char c : nombre) {
        id.push_back(c);
        if (c == '"') id.push_back('"');
    }
    id.push_back('"');
    return id;
}

/// Appends a piece with the spacing SQL text usually has.
void Agregar(std::string& salida, std::string_view pieza) {
    // No space is put before ".", "," or ")", and none after a "." or "(". Appending "x" after
    // "s." gives "s.x", and ")" after "f(a" gives "f(a)".
    const bool pegadoAntes = pieza == "." || pieza == "," || pieza == ")";
    const bool pegadoDespues = !salida.empty() && (salida.back() == '.' || salida.back() == '(');
    if (!salida.empty() && !pegadoAntes && !pegadoDespues) salida.push_back(' ');
    salida.append(pieza);
}

/// Index of the parenthesis that closes the one at `abre`, or tokens.size().
std::size_t Cierre(const std::vector<TokenSql>& t, std::size_t abre) {
    // Counting starts at t[abre] itself, so that token must be "(". For "( a ( b ) )" the outer
    // ")" is returned. When the parentheses do not balance, t.size() comes back and callers
    // compare it with their own bound.
    int profundidad = 0;
    for (std::size_t i = abre; i < t.size(); ++i) {
        if (t[i].EsSimbolo("(")) ++profundidad;
        if (t[i].EsSimbolo(")") && --profundidad == 0) return i;
    }
    return t.size();
}

// Keeps references to the tokens, the schema callback, the statement being filled and the error
// text, so all of them must outlive it. inicioSeleccion_ is public so that Traducir can read it
// after Emitir.
class Emisor {
public:
    Emisor(const std::vector<TokenSql>& tokens, const TraductorSql::EsquemaDe& esquemaDe, SentenciaSql& sentencia,
           std::string& error)
        : t_(tokens), esquemaDe_(esquemaDe), sentencia_(sentencia), error_(error) {}

    /// Emits tokens [desde, hasta); false on error.
    bool Emitir(std::size_t desde, std::size_t hasta, std::string& salida, bool raiz) {
        // esperaTabla is set by FROM, JOIN, INTO, UPDATE or a comma in the FROM list, and any
        // other token clears it. profundidad counts parentheses inside this call only. enFrom and
        // profundidadFrom limit the comma-separated table list to FROM's own nesting level.
        bool esperaTabla = false;
        bool enFrom = false;
        int profundidad = 0;
        int profundidadFrom = 0;
        std::size_t inicioGrupo = std::string::npos;
        std::string grupo;
        bool hayOrden = false;
        const auto cerrarGrupo = [&] {
            if (inicioGrupo != std::string::npos) {
                grupo = salida.substr(inicioGrupo);
                inicioGrupo = std::string::npos;
            }
        };

        for (std::size_t i = desde; i < hasta; ++i) {
            const TokenSql& tok = t_[i];
            // Bracketed names always qualify as tables; bare words qualify only when they are not
            // keywords.
            const bool nombreTabla =
                tok.tipo == TokenSql::Tipo::Corchete || (tok.tipo == TokenSql::Tipo::Palabra && !EsPalabraClave(tok));
            if (esperaTabla && nombreTabla) {
                esperaTabla = false;
                // EmitirTabla returns the last token it consumed (the name or the IN clause's
                // strings), so the loop's ++i resumes after it. npos means the error text is
                // already set.
                i = EmitirTabla(i, hasta, salida);
                if (i == std::string::npos) return false;
                // Only at the top level, for "INSERT INTO T SELECT" with exactly one table
                // recorded so far. The statement is marked for insertion by column name, and the
                // offset where the SELECT text starts is kept for Traducir.
                if (raiz && i + 1 < hasta && t_[i + 1].Es("SELECT") && t_[desde].Es("INSERT") &&
                    sentencia_.tablas.size() == 1) {
                    sentencia_.insertarPorNombre = true;
                    sentencia_.destino = sentencia_.tablas.front();
                    inicioSeleccion_ = salida.size();
                }
                continue;
            }
            esperaTabla = false;
            switch (tok.tipo) {
                case TokenSql::Tipo::Palabra: {
                    // A word counts as a function call only when "(" comes directly after it.
                    const bool funcion = i + 1 < hasta && t_[i + 1].EsSimbolo("(");
                    if (funcion && tok.Es("CINT")) {
                        const std::size_t cierre = Cierre(t_, i + 1);
                        // Cierre reaching hasta means no matching ")" lies inside this range.
                        if (cierre >= hasta) return Falla(T("Falta un paréntesis de cierre en CINT."));
                        // Only the argument's own level is checked. "CINT(A = 1)" counts as a
                        // comparison, but "CINT(F(A = 1))" does not, because there the "=" sits
                        // one pair deeper.
                        bool comparacion = false;
                        int nivel = 0;
                        for (std::size_t k = i + 2; k < cierre; ++k) {
                            if (t_[k].EsSimbolo("(")) ++nivel;
                            if (t_[k].EsSimbolo(")")) --nivel;
                            if (nivel == 0 && EsComparacion(t_[k])) comparacion = true;
                        }
                        std::string interior;
                        // The argument is translated recursively with raiz false. Tables and
                        // nested CINT or VAL are handled, but no ORDER BY is appended and no
                        // INSERT is detected.
                        if (!Emitir(i + 2, cierre, interior, false)) return false;
                        // A true comparison is -1, as the dialect has it.
                        Agregar(salida, comparacion ? "(-(" + interior + "))" : "TESO_CINT(" + interior + ")");
                        // Resumes after the closing ")". The argument's parentheses never reach
                        // profundidad, because they were emitted by the inner call.
                        i = cierre;
                        continue;
                    }
                    // Only the function name is replaced; the following "(" and the argument are
                    // emitted by later iterations.
                    if (funcion && tok.Es("VAL")) {
                        Agregar(salida, "TESO_VAL");
                        continue;
                    }
                    // A clause keyword at this call's outer level ends the FROM list, so later
                    // commas no longer expect tables. Inside parentheses it does not.
                    if (profundidad == 0 && (tok.Es("WHERE") || tok.Es("GROUP") || tok.Es("ORDER") ||
                                             tok.Es("HAVING") || tok.Es("UNION") || tok.Es("ON")))
                        enFrom = false;
                    // HAVING, ORDER or UNION ends the list captured after GROUP BY.
                    if (profundidad == 0 && (tok.Es("ORDER") || tok.Es("HAVING") || tok.Es("UNION"))) cerrarGrupo();
                    if (profundidad == 0 && tok.Es("ORDER")) hayOrden = true;
                    // FROM records its own depth so that only commas at that same depth announce
                    // another table.
                    if (tok.Es("FROM")) {
                        enFrom = true;
                        profundidadFrom = profundidad;
                        esperaTabla = true;
                    }
                    if (tok.Es("JOIN") || tok.Es("INTO") || tok.Es("UPDATE")) esperaTabla = true;
                    Agregar(salida, tok.texto);
                    // Requiring GROUP just before it keeps "ORDER BY" from starting a grouping
                    // list.
                    if (profundidad == 0 && tok.Es("BY") && i > desde && t_[i - 1].Es("GROUP"))
                        inicioGrupo = salida.size();
                    break;
                }
                // Bracketed names outside table positions, such as field names, become quoted
                // identifiers.
                case TokenSql::Tipo::Corchete: Agregar(salida, Identificador(tok.texto)); break;
                case TokenSql::Tipo::Cadena: Agregar(salida, LiteralSql(tok.texto)); break;
                case TokenSql::Tipo::Numero: Agregar(salida, tok.texto); break;
                case TokenSql::Tipo::Simbolo:
                    // A ";" is accepted only as the last token of the range and is dropped.
                    // Anywhere else it fails.
                    if (tok.EsSimbolo(";")) {
                        if (i + 1 != hasta) return Falla(T("La instrucción SQL contiene más de una sentencia."));
                        continue;
                    }
                    if (tok.EsSimbolo("(")) ++profundidad;
                    if (tok.EsSimbolo(")")) --profundidad;
                    // In "FROM A, B" both A and B go through EmitirTabla and are recorded.
                    if (tok.EsSimbolo(",") && enFrom && profundidad == profundidadFrom) esperaTabla = true;
                    // The dialect's "&" concatenation becomes SQLite's "||".
                    Agregar(salida, tok.EsSimbolo("&") ? "||" : tok.texto);
                    break;
            }
        }
        // Closes a GROUP BY list that runs to the end of the range.
        cerrarGrupo();
        // Only the outermost call appends the ORDER BY, and only when no depth-0 ORDER BY was
        // seen.
        if (raiz && !grupo.empty() && !hayOrden) salida += " ORDER BY" + grupo;
        return true;
    }

    std::size_t inicioSeleccion_ = std::string::npos;

private:
    /// Emits the table at `i` with its IN clause; returns the last token used, or npos.
    std::size_t EmitirTabla(std::size_t i, std::size_t hasta, std::string& salida) {
        // IN must be followed by a string, the folder. A second string after it is consumed but
        // not kept. Without IN, the folder stays empty, and that empty folder is still passed to
        // esquemaDe_.
        ReferenciaTabla ref;
        ref.nombre = ruta_tabla::NombreTabla(t_[i].texto);
        std::size_t ultimo = i;
        if (i + 1 < hasta && t_[i + 1].Es("IN")) {
            if (i + 2 >= hasta || t_[i + 2].tipo != TokenSql::Tipo::Cadena) {
                Falla(T("Se esperaba la carpeta entre comillas después de IN."));
                return std::string::npos;
            }
            ref.carpeta = t_[i + 2].texto;
            ultimo = i + 2;
            if (i + 3 < hasta && t_[i + 3].tipo == TokenSql::Tipo::Cadena) ultimo = i + 3;
        }
        ref.esquema = esquemaDe_(ref.carpeta);
        // Each occurrence is appended, so a table named twice appears twice in tablas.
        sentencia_.tablas.push_back(ref);
        Agregar(salida, ref.esquema + "." + Identificador(ref.nombre));
        return ultimo;
    }

    // Stores the message and returns false, so callers can write return Falla(...).
    bool Falla(std::string mensaje) {
        error_ = std::move(mensaje);
        return false;
    }

    const std::vector<TokenSql>& t_;
    const TraductorSql::EsquemaDe& esquemaDe_;
    SentenciaSql& sentencia_;
    std::string& error_;
};

CampoDbf CampoDeTipo(const std::string& nombre, const std::string& tipo, int largo) {
    // The type name is compared in upper case. Numeric types give 'N' with 32 and 10, and integer
    // types give 'N' with 11. Dates give 'D' with 8 and logicals 'L' with 1. Anything else,
    // VARCHAR included, gives 'C' of the given length, or 254 when the length is 0. For example
    // "TEXT(40)" gives 'C' 40 and "TEXT" gives 'C' 254.
    const std::string t = texto::Mayusculas(tipo);
    if (t == "DOUBLE" || t == "FLOAT" || t == "REAL" || t == "NUMBER" || t == "NUMERIC" || t == "CURRENCY" ||
        t == "SINGLE")
        // Work tables of the run: room for every value of a number field of dBase (20
        // positions) with the decimals a double keeps.
        return {nombre, 'N', 32, 10, 0};
    if (t == "INTEGER" || t == "LONG" || t == "INT" || t == "SHORT") return {nombre, 'N', 11, 0, 0};
    if (t == "DATE" || t == "DATETIME") return {nombre, 'D', 8, 0, 0};
    if (t == "BIT" || t == "LOGICAL") return {nombre, 'L', 1, 0, 0};
    return {nombre, 'C', largo > 0 ? largo : 254, 0, 0};
}

/// Reads "[T.DBF]" or "T" with an optional IN clause at `i`; advances `i`.
bool LeerTabla(const std::vector<TokenSql>& t, std::size_t& i, ReferenciaTabla& ref) {
    // Fails without advancing when no name is there. IN is consumed only when a string follows it;
    // otherwise it is left for the caller. Unlike EmitirTabla, this leaves esquema empty.
    if (i >= t.size() || (t[i].tipo != TokenSql::Tipo::Corchete && t[i].tipo != TokenSql::Tipo::Palabra)) return false;
    ref.nombre = ruta_tabla::NombreTabla(t[i].texto);
    ++i;
    if (i + 1 < t.size() && t[i].Es("IN") && t[i + 1].tipo == TokenSql::Tipo::Cadena) {
        ref.carpeta = t[i + 1].texto;
        i += 2;
        if (i < t.size() && t[i].tipo == TokenSql::Tipo::Cadena) ++i;
    }
    return true;
}

bool FinDeSentencia(const std::vector<TokenSql>& t, std::size_t i) {
    // The end is either no more tokens or exactly one trailing ";".
    return i == t.size() || (i + 1 == t.size() && t[i].EsSimbolo(";"));
}

/// After an element of a parenthesized list that ends the statement: whether another element
/// follows (the "," is passed), the list and the statement end, or the text is malformed.
enum class FinDeElemento { Otro, Fin, Malformado };

FinDeElemento SeguirLista(const std::vector<TokenSql>& t, std::size_t& i) {
    // A "," is consumed. A ")" ends the list only when it is the last token, optionally followed
    // by ";". So "CREATE TABLE T (A INT) X" is malformed.
    if (i < t.size() && t[i].EsSimbolo(",")) {
        ++i;
        return FinDeElemento::Otro;
    }
    if (i < t.size() && t[i].EsSimbolo(")") && FinDeSentencia(t, i + 1)) return FinDeElemento::Fin;
    return FinDeElemento::Malformado;
}

}  // namespace

std::optional<SentenciaSql> TraductorSql::Traducir(const std::vector<TokenSql>& tokens, const EsquemaDe& esquemaDe,
                                                   std::string& error) {
    SentenciaSql sentencia;
    Emisor emisor(tokens, esquemaDe, sentencia, error);
    // On failure the Emisor has already written the error text.
    if (!emisor.Emitir(0, tokens.size(), sentencia.sql, true)) return std::nullopt;
    // The SELECT part is the tail of sql from the recorded offset, so it starts with a space and
    // also carries any ORDER BY appended at the end.
    if (sentencia.insertarPorNombre) sentencia.seleccion = sentencia.sql.substr(emisor.inicioSeleccion_);
    return sentencia;
}

std::optional<CrearTablaSql> TraductorSql::LeerCrearTabla(const std::vector<TokenSql>& t, std::string& error) {
    // A statement that is not CREATE TABLE returns nullopt with error untouched. Past this point
    // every failure sets the malformed message.
    if (t.size() < 2 || !t[0].Es("CREATE") || !t[1].Es("TABLE")) return std::nullopt;
    CrearTablaSql crear;
    std::size_t i = 2;
    const auto malformada = [&] {
        error = T("La instrucción CREATE TABLE está mal formada.");
        return std::nullopt;
    };
    if (!LeerTabla(t, i, crear.tabla) || i >= t.size() || !t[i].EsSimbolo("(")) return malformada();
    ++i;
    while (i < t.size()) {
        if (t[i].tipo != TokenSql::Tipo::Palabra && t[i].tipo != TokenSql::Tipo::Corchete) return malformada();
        // Field names are upper-cased here; type names are upper-cased inside CampoDeTipo.
        const std::string nombre = texto::Mayusculas(t[i].texto);
        if (i + 1 >= t.size() || t[i + 1].tipo != TokenSql::Tipo::Palabra) return malformada();
        const std::string tipo = t[i + 1].texto;
        i += 2;
        int largo = 0;
        // Only a single number in parentheses is read. In "DECIMAL(10,2)" the "(" stays unread,
        // and SeguirLista reports the statement malformed.
        if (i + 2 < t.size() && t[i].EsSimbolo("(") && t[i + 1].tipo == TokenSql::Tipo::Numero &&
            t[i + 2].EsSimbolo(")")) {
            largo = std::stoi(t[i + 1].texto);
            i += 3;
        }
        crear.campos.push_back(CampoDeTipo(nombre, tipo, largo));
        const FinDeElemento fin = SeguirLista(t, i);
        if (fin == FinDeElemento::Fin) return crear;
        if (fin == FinDeElemento::Malformado) return malformada();
    }
    // The tokens ran out before the closing ")".
    return malformada();
}

std::optional<CrearIndiceSql> TraductorSql::LeerCrearIndice(const std::vector<TokenSql>& t, std::string& error) {
    std::size_t i = 1;
    // The size check keeps t[1] and t[i] in range. UNIQUE is accepted but not recorded.
    if (t.size() < 3 || !t[0].Es("CREATE")) return std::nullopt;
    if (t[1].Es("UNIQUE")) ++i;
    if (!t[i].Es("INDEX")) return std::nullopt;
    ++i;
    CrearIndiceSql crear;
    const auto malformada = [&] {
        error = T("La instrucción CREATE INDEX está mal formada.");
        return std::nullopt;
    };
    // The index name must come right before ON.
    if (i + 1 >= t.size() || (t[i].tipo != TokenSql::Tipo::Palabra && t[i].tipo != TokenSql::Tipo::Corchete) ||
        !t[i + 1].Es("ON"))
        return malformada();
    crear.indice = texto::Mayusculas(t[i].texto);
    i += 2;
    if (!LeerTabla(t, i, crear.tabla) || i >= t.size() || !t[i].EsSimbolo("(")) return malformada();
    ++i;
    while (i < t.size()) {
        if (t[i].tipo != TokenSql::Tipo::Palabra && t[i].tipo != TokenSql::Tipo::Corchete) return malformada();
        crear.campos.push_back(texto::Mayusculas(t[i].texto));
        ++i;
        // ASC or DESC is accepted and dropped; only the field names are kept.
        if (i < t.size() && (t[i].Es("ASC") || t[i].Es("DESC"))) ++i;
        const FinDeElemento fin = SeguirLista(t, i);
        if (fin == FinDeElemento::Fin) return crear;
        if (fin == FinDeElemento::Malformado) return malformada();
    }
    return malformada();
}

namespace {

bool EsNombre(const TokenSql& t) { return t.tipo == TokenSql::Tipo::Palabra || t.tipo == TokenSql::Tipo::Corchete; }

/// Reads "TABLE.FIELD" at `i`; advances `i`.
bool LeerCampoCalificado(const std::vector<TokenSql>& t, std::size_t& i, std::string& tabla, std::string& campo) {
    // Accepts exactly name "." name, upper-cases both parts, and fails without advancing.
    if (i + 2 >= t.size() || !EsNombre(t[i]) || !t[i + 1].EsSimbolo(".") || !EsNombre(t[i + 2])) return false;
    tabla = texto::Mayusculas(t[i].texto);
    campo = texto::Mayusculas(t[i + 2].texto);
    i += 3;
    return true;
}

/// Reads "INSERT INTO d SELECT" from `i`; advances `i` past the SELECT.
bool LeerInsercion(const std::vector<TokenSql>& t, std::size_t& i, ReferenciaTabla& destino) {
    // The SELECT must follow the target table directly; any column list there fails.
    if (i + 1 >= t.size() || !t[i].Es("INSERT") || !t[i + 1].Es("INTO")) return false;
    i += 2;
    if (!LeerTabla(t, i, destino) || i >= t.size() || !t[i].Es("SELECT")) return false;
    ++i;
    return true;
}

/// Reads "A.x, B.y, ... FROM A <union> JOIN B ON A.k = B.k AND ..." from `i` (just after the
/// SELECT); advances `i`.
bool LeerUnion(const std::vector<TokenSql>& t, std::size_t& i, std::string_view tipoUnion, UnionSql& unionSql) {
    // Every column must be qualified by its table, and a field name may appear only once across
    // both tables. "A.X, B.X" therefore fails.
    std::vector<std::pair<std::string, std::string>> columnas;  // table, field
    for (;;) {
        std::string tabla;
        std::string campo;
        if (!LeerCampoCalificado(t, i, tabla, campo)) return false;
        for (const auto& anterior : columnas)
            if (anterior.second == campo) return false;
        columnas.emplace_back(tabla, campo);
        if (i < t.size() && t[i].EsSimbolo(",")) {
            ++i;
            continue;
        }
        break;
    }
    if (i >= t.size() || !t[i].Es("FROM")) return false;
    ++i;
    if (!LeerTabla(t, i, unionSql.principal)) return false;
    if (i + 1 >= t.size() || !t[i].Es(tipoUnion)) return false;
    // i + 1 < size was checked just above, so t[i + 1] is in range. OUTER is optional only after
    // LEFT.
    i += tipoUnion == "LEFT" && t[i + 1].Es("OUTER") ? 2 : 1;
    if (i >= t.size() || !t[i].Es("JOIN")) return false;
    ++i;
    if (!LeerTabla(t, i, unionSql.secundaria) || i >= t.size() || !t[i].Es("ON")) return false;
    ++i;
    const std::string& principal = unionSql.principal.nombre;
    const std::string& secundaria = unionSql.secundaria.nombre;
    // Joining a table with itself is refused.
    if (principal == secundaria) return false;
    for (;;) {
        std::string tablaA;
        std::string campoA;
        std::string tablaB;
        std::string campoB;
        if (!LeerCampoCalificado(t, i, tablaA, campoA) || i >= t.size() || !t[i].EsSimbolo("=")) return false;
        ++i;
        if (!LeerCampoCalificado(t, i, tablaB, campoB)) return false;
        // Either order is accepted: "B.K = A.K" is swapped so A's field comes first. Any other
        // pair of qualifiers, including a third table, fails.
        if (tablaA == secundaria && tablaB == principal) {
            std::swap(tablaA, tablaB);
            std::swap(campoA, campoB);
        }
        if (tablaA != principal || tablaB != secundaria) return false;
        unionSql.claves.push_back({campoA, campoB});
        if (i < t.size() && t[i].Es("AND")) {
            ++i;
            continue;
        }
        break;
    }
    // Columns are checked only after the ON clause, once both table names are known. deSecundaria
    // marks a field of B.
    for (auto& [tabla, campo] : columnas) {
        if (tabla != principal && tabla != secundaria) return false;
        unionSql.columnas.push_back({tabla == secundaria, std::move(campo)});
    }
    return true;
}

}  // namespace

std::optional<CopiaConUnionSql> TraductorSql::LeerCopiaConUnion(const std::vector<TokenSql>& t) {
    CopiaConUnionSql copia;
    std::size_t i = 0;
    if (!LeerInsercion(t, i, copia.destino)) return std::nullopt;
    // The statement must end right after the join's keys, with no WHERE or ORDER BY.
    if (!LeerUnion(t, i, "LEFT", copia) || !FinDeSentencia(t, i)) return std::nullopt;
    // The target may not be either table it reads from.
    if (copia.destino.nombre == copia.principal.nombre || copia.destino.nombre == copia.secundaria.nombre)
        return std::nullopt;
    return copia;
}

std::optional<ConsultaConUnionSql> TraductorSql::LeerConsultaConUnion(const std::vector<TokenSql>& t) {
    if (t.empty() || !t[0].Es("SELECT")) return std::nullopt;
    ConsultaConUnionSql consulta;
    std::size_t i = 1;
    if (!LeerUnion(t, i, "INNER", consulta)) return std::nullopt;
    std::string tabla;
    // ORDER BY is required, on one field of the main table, and nothing may follow it except ";".
    if (i + 1 >= t.size() || !t[i].Es("ORDER") || !t[i + 1].Es("BY")) return std::nullopt;
    i += 2;
    if (!LeerCampoCalificado(t, i, tabla, consulta.orden) || tabla != consulta.principal.nombre ||
        !FinDeSentencia(t, i))
        return std::nullopt;
    return consulta;
}

namespace {

/// Reads the tokens of a statement of a fixed shape one by one: each step advances only when
/// the next token is the one expected.
class LectorTokens {
public:
    // A cursor over the tokens starting at i. Palabra and Simbolo advance only on a match, so an
    // && chain stops at the first mismatch.
    explicit LectorTokens(const std::vector<TokenSql>& t, std::size_t i = 0) : t_(t), i_(i) {}

    bool Palabra(std::string_view palabra) { return Avanzar(i_ < t_.size() && t_[i_].Es(palabra)); }
    bool Simbolo(std::string_view simbolo) { return Avanzar(i_ < t_.size() && t_[i_].EsSimbolo(simbolo)); }

    /// A field or table name, in upper case.
    bool Nombre(std::string& nombre) {
        if (i_ >= t_.size() || !EsNombre(t_[i_])) return false;
        nombre = texto::Mayusculas(t_[i_++].texto);
        return true;
    }

    bool Cadena(std::string& texto) {
        if (i_ >= t_.size() || t_[i_].tipo != TokenSql::Tipo::Cadena) return false;
        texto = t_[i_++].texto;
        return true;
    }

    /// Whether the tokens from here are `palabra` (and then `simbolo`), without reading them.
    [[nodiscard]] bool Sigue(std::string_view palabra) const { return i_ < t_.size() && t_[i_].Es(palabra); }
    [[nodiscard]] bool Sigue(std::string_view palabra, std::string_view simbolo) const {
        return i_ + 1 < t_.size() && t_[i_].Es(palabra) && t_[i_ + 1].EsSimbolo(simbolo);
    }
    [[nodiscard]] bool SigueNombreYSimbolo(std::string_view simbolo) const {
        return i_ + 1 < t_.size() && EsNombre(t_[i_]) && t_[i_ + 1].EsSimbolo(simbolo);
    }

    [[nodiscard]] std::size_t Posicion() const { return i_; }
    // Lets a caller resume after reading the raw index with LeerTabla.
    void Ir(std::size_t i) { i_ = i; }

private:
    bool Avanzar(bool es) {
        if (es) ++i_;
        return es;
    }

    const std::vector<TokenSql>& t_;
    std::size_t i_;
};

/// "k" or "VAL(k)".
bool LeerClave(LectorTokens& lector, AgrupacionSql::Clave& clave) {
    // VAL is taken as the function only when "(" follows, so a field named VAL is still read as a
    // plain key.
    clave.val = lector.Sigue("VAL", "(");
    if (!clave.val) return lector.Nombre(clave.campo);
    return lector.Palabra("VAL") && lector.Simbolo("(") && lector.Nombre(clave.campo) && lector.Simbolo(")");
}

/// "SUM([f *] ABS(CINT(g = 'texto'))) AS n".
bool LeerSuma(LectorTokens& lector, AgrupacionSql::Suma& suma) {
    if (!lector.Palabra("SUM") || !lector.Simbolo("(")) return false;
    // A factor is read only when a name followed by "*" comes first. Its absence leaves factor
    // empty.
    if (lector.SigueNombreYSimbolo("*") && !(lector.Nombre(suma.factor) && lector.Simbolo("*"))) return false;
    return lector.Palabra("ABS") && lector.Simbolo("(") && lector.Palabra("CINT") && lector.Simbolo("(") &&
           lector.Nombre(suma.condicion) && lector.Simbolo("=") && lector.Cadena(suma.texto) && lector.Simbolo(")") &&
           lector.Simbolo(")") && lector.Simbolo(")") && lector.Palabra("AS") && lector.Nombre(suma.nombre);
}

/// "MAX(m) AS x".
bool LeerMaximo(LectorTokens& lector, AgrupacionSql::Maximo& maximo) {
    return lector.Palabra("MAX") && lector.Simbolo("(") && lector.Nombre(maximo.campo) && lector.Simbolo(")") &&
           lector.Palabra("AS") && lector.Nombre(maximo.nombre);
}

}  // namespace

std::optional<AgrupacionSql> TraductorSql::LeerAgrupacion(const std::vector<TokenSql>& t) {
    AgrupacionSql agrupacion;
    std::size_t i = 0;
    if (!LeerInsercion(t, i, agrupacion.destino)) return std::nullopt;
    LectorTokens lector(t, i);
    std::vector<std::string> nombres;
    // Every target name (keys, sums, maxima, count) must be distinct; a repeat makes the whole
    // statement fail.
    const auto nuevoNombre = [&nombres](const std::string& nombre) {
        if (std::find(nombres.begin(), nombres.end(), nombre) != nombres.end()) return false;
        nombres.push_back(nombre);
        return true;
    };
    // The keys first, then the sums, greatest values and the count.
    bool agregados = false;
    do {
        if (lector.Sigue("COUNT", "(")) {
            agregados = true;
            // A non-empty cuenta means COUNT(*) was already read, so a second COUNT(*) fails.
            if (!agrupacion.cuenta.empty() || !lector.Palabra("COUNT") || !lector.Simbolo("(") ||
                !lector.Simbolo("*") || !lector.Simbolo(")") || !lector.Palabra("AS") ||
                !lector.Nombre(agrupacion.cuenta) || !nuevoNombre(agrupacion.cuenta))
                return std::nullopt;
        } else if (lector.Sigue("SUM", "(")) {
            agregados = true;
            AgrupacionSql::Suma suma;
            if (!LeerSuma(lector, suma) || !nuevoNombre(suma.nombre)) return std::nullopt;
            agrupacion.sumas.push_back(std::move(suma));
        } else if (lector.Sigue("MAX", "(")) {
            agregados = true;
            AgrupacionSql::Maximo maximo;
            if (!LeerMaximo(lector, maximo) || !nuevoNombre(maximo.nombre)) return std::nullopt;
            agrupacion.maximos.push_back(std::move(maximo));
        } else {
            AgrupacionSql::Clave clave;
            // A key after any aggregate fails, and so does reaching FROM where an element was
            // expected.
            if (agregados || lector.Sigue("FROM") || !LeerClave(lector, clave)) return std::nullopt;
            clave.nombre = clave.campo;
            // The target name defaults to the field. A VAL key needs AS, as in "VAL(K) AS N".
            if (lector.Palabra("AS")) {
                if (!lector.Nombre(clave.nombre)) return std::nullopt;
            } else if (clave.val) {
                return std::nullopt;
            }
            if (!nuevoNombre(clave.nombre)) return std::nullopt;
            agrupacion.claves.push_back(std::move(clave));
        }
    } while (lector.Simbolo(","));
    if (!lector.Palabra("FROM")) return std::nullopt;
    // LeerTabla works on a raw index, so the position is taken out here and put back with Ir.
    i = lector.Posicion();
    if (!LeerTabla(t, i, agrupacion.origen) || agrupacion.origen.nombre == agrupacion.destino.nombre)
        return std::nullopt;
    lector.Ir(i);
    if (!lector.Palabra("GROUP") || !lector.Palabra("BY")) return std::nullopt;
    // GROUP BY must repeat the selected keys in their order, with the same VAL use and commas only
    // between them. "SELECT A, VAL(B) AS N ..." needs "GROUP BY A, VAL(B)".
    for (const auto& clave : agrupacion.claves) {
        AgrupacionSql::Clave agrupada;
        if (!LeerClave(lector, agrupada) || agrupada.campo != clave.campo || agrupada.val != clave.val)
            return std::nullopt;
        if (&clave != &agrupacion.claves.back() && !lector.Simbolo(",")) return std::nullopt;
    }
    // At least one key is required, and nothing may follow the list.
    if (agrupacion.claves.empty() || !FinDeSentencia(t, lector.Posicion())) return std::nullopt;
    return agrupacion;
}

}  // namespace teso

/*
 * Generates a synthetic month's payroll as four DBF tables, with every value drawn from one seeded
 * engine. GenerarNomina first turns the fault names into a Fallas list (LeerFallas), then checks
 * the options against it (ValidarOpciones), creates the folder and settles the employer CUIT. It
 * then hands everything to Escritura, which writes DATOSEMP and then, agent after agent, one
 * AFILIADO record, its REVISTA posts and the SALARIO rows of each post. All draws come from the
 * single Azar held by Escritura, so the order in which values are drawn fixes the bytes for a
 * seed. Each fault that is applied is reported through Anotar into the caller's ResumenNomina.
 */
#include "GeneradorNomina.h"

#include "common/Fecha.h"
#include "common/Texto.h"
#include "common/Valor.h"
#include "data/DisenoTablas.h"
#include "data/EscritorDbf.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <set>

namespace teso::bench {

namespace {

// Draws from the seed. The standard distributions may differ between standard libraries, so
// the mapping of the engine's numbers to ranges is our own: the same seed gives the same
// payroll everywhere.
class Azar {
public:
    explicit Azar(unsigned semilla) : motor_(semilla) {}

    /// A whole number from `desde` to `hasta`, both included.
    long Entre(long desde, long hasta) {
        // The width is computed before adding one and held unsigned, so a range of a single value
        // gives width 1 and always returns `desde`. Two 32-bit engine outputs are joined into 64
        // bits before the modulo.
        const auto ancho = static_cast<std::uint64_t>(hasta - desde) + 1;
        const std::uint64_t bits = (static_cast<std::uint64_t>(motor_()) << 32) | motor_();
        return desde + static_cast<long>(bits % ancho);
    }
    /// True with a chance of `de` in `en`.
    bool Chance(long de, long en) { return Entre(1, en) <= de; }
    /// One element of a list.
    template <typename T, std::size_t N>
    const T& Uno(const std::array<T, N>& lista) {
        // Draws an index from 0 to N - 1, so every element of the array can be chosen.
        return lista[static_cast<std::size_t>(Entre(0, static_cast<long>(N) - 1))];
    }

private:
    // The only source of randomness; every draw advances it, so adding, removing or reordering a
    // draw anywhere changes all later values for the same seed.
    std::mt19937 motor_;
};

// Some names hold UTF-8 letters such as Ñ; they go through texto::DesdeUtf8 before they are
// written.
constexpr std::array<std::string_view, 40> kApellidos{
    "GONZALEZ",  "RODRIGUEZ", "GOMEZ",   "FERNANDEZ", "LOPEZ",   "DIAZ",   "MARTINEZ", "PEREZ",
    "GARCIA",    "SANCHEZ",   "ROMERO",  "SOSA",      "ALVAREZ", "TORRES", "RUIZ",     "RAMIREZ",
    "FLORES",    "BENITEZ",   "ACOSTA",  "MEDINA",    "HERRERA", "SUAREZ", "AGUIRRE",  "GIMENEZ",
    "GUTIERREZ", "PEREYRA",   "ROJAS",   "MOLINA",    "CASTRO",  "ORTIZ",  "SILVA",    "NUÑEZ",
    "LUNA",      "JUAREZ",    "CABRERA", "RIOS",      "MORALES", "GODOY",  "MUÑOZ",    "PEÑALOZA"};

constexpr std::array<std::string_view, 16> kNombresVaron{
    "JUAN CARLOS", "JOSE LUIS", "CARLOS ALBERTO", "JORGE", "MIGUEL ANGEL", "RAUL",    "HECTOR", "DANIEL",
    "RICARDO",     "OSCAR",     "LUIS ALBERTO",   "MARIO", "JULIO CESAR",  "ROBERTO", "SERGIO", "RAMÓN"};

constexpr std::array<std::string_view, 16> kNombresMujer{
    "MARIA ESTHER", "ANA MARIA", "MARTA",   "SILVIA", "GRACIELA", "NORMA BEATRIZ", "LILIANA", "SUSANA",
    "ROSA",         "MONICA",    "CLAUDIA", "ELENA",  "ALICIA",   "PATRICIA",      "INÉS",    "MARÍA JOSÉ"};

constexpr std::array<std::string_view, 12> kCalles{"SAN MARTIN", "BELGRANO", "RIVADAVIA",  "MITRE",
                                                   "SARMIENTO",  "MORENO",   "ESPAÑA",     "ITALIA",
                                                   "PELLEGRINI", "URQUIZA",  "9 DE JULIO", "25 DE MAYO"};

struct Lugar {
    std::string_view localidad;
    std::string_view codigoPostal;
};
// Locality and postal code are drawn together, so an agent's postal code always belongs to its
// locality.
constexpr std::array<Lugar, 6> kLugares{{{"VILLA EJEMPLO", "6300"},
                                         {"GENERAL PICO", "6360"},
                                         {"TOAY", "6303"},
                                         {"EDUARDO CASTEX", "6380"},
                                         {"GENERAL ACHA", "8200"},
                                         {"REALICO", "6200"}}};

constexpr std::array<std::string_view, 12> kProfesiones{"ADMINISTRATIVO", "DOCENTE",    "ENFERMERO", "CHOFER",
                                                        "CONTADOR",       "MAESTRANZA", "ABOGADO",   "MEDICO",
                                                        "TECNICO",        "OPERARIO",   "",          "INGENIERO"};

// The working hours every post draws from, whatever its regime.
constexpr std::array<int, 11> kRegimenesHorarios{21, 24, 28, 30, 35, 36, 40, 42, 44, 45, 48};

// Document types, mostly 1; modalities, mostly P; regimes, mostly 1 and 3.
constexpr std::array<int, 12> kTiposDoc{1, 1, 1, 1, 1, 1, 1, 2, 5, 6, 7, 8};
// Repeated entries weight the draw: 5 of the 12 entries are 'P', so P comes up with a chance of 5
// in 12.
constexpr std::array<char, 12> kModalidades{'P', 'P', 'P', 'P', 'P', 'T', 'R', 'C', 'H', 'G', 'J', 'I'};
// Four of the 16 entries are 1 and three are 3, so those two regimes come up in 7 of 16 draws.
constexpr std::array<int, 16> kRegimenes{1, 1, 1, 1, 3, 3, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11};
// These strings are indexed with hard-coded bounds further down (0 to 10, 0 to 3, 0 to 4, 0 to
// 25), which must stay one less than each string's length.
constexpr std::string_view kAgrupamientos = "SOATPJRBDNC";
constexpr std::string_view kFormasPago = "MQJD";
constexpr std::string_view kEstadosCiviles = "CSDVR";
constexpr std::string_view kLetrasCategoria = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

struct Falla {
    std::string_view nombre;
    std::string_view descripcion;  // UTF-8 source text
};

// Every name accepted by LeerFallas must appear here; FallasConocidas reports them in this order.
constexpr std::array<Falla, 18> kFallas{{
    {"agente-repetido", "el registro AFILIADO del agente se graba dos veces"},
    {"cargo-sin-revista", "el último cargo del agente falta en REVISTA (sigue en SALARIO)"},
    {"agente-sin-afiliado", "el agente falta en AFILIADO (sigue en REVISTA y SALARIO)"},
    {"cuil-erroneo", "el dígito verificador del CUIL es erróneo"},
    {"registros-borrados", "dos copias del registro AFILIADO con marca de borrado"},
    {"liquido-faltante", "el cargo 1 no tiene su fila LIQ"},
    {"antiguedad-distinta", "el cargo 2 tiene otra AROVT que el cargo 1"},
    {"nombre-con-digitos", "APENOM contiene dígitos"},
    {"sexo-invalido", "SEXO es X"},
    {"importe-descompensado", "las dos filas RSA del cargo 1 suman 2"},
    {"cargo-repetido", "el cargo 1 se graba dos veces en REVISTA"},
    {"sin-fecha-baja", "el cargo 1 no tiene FECBAJA"},
    {"periodo-erroneo", "la fila LIQ del cargo 1 tiene PERLIQ 2003/01"},
    {"edad-fuera-de-rango", "FECNAC 15/01/1989: 13 años en 2002/12"},
    {"cargo-mal-formado", "CARGO con un blanco antes de DC"},
    {"primer-registro-erroneo", "el primer registro de SALARIO tiene PERLIQ 2003/01"},
    {"datosemp-doble", "DATOSEMP tiene dos registros"},
    {"empleador-distinto", "CODEMP de DATOSEMP es otro código"},
}};

// The fault set of one generation: which agent (1-based) each fault touches.
struct Fallas {
    // Holds at most one entry per name, because LeerFallas skips repeated names.
    std::vector<std::pair<std::string, long>> lista;  // name, agent

    // True only when this fault was assigned to exactly this agent; used for the faults that touch
    // one agent.
    [[nodiscard]] bool En(std::string_view nombre, long agente) const {
        return std::any_of(lista.begin(), lista.end(),
                           [&](const auto& f) { return f.first == nombre && f.second == agente; });
    }
    // True when the fault was requested at all, whatever its agent; used for the DATOSEMP faults
    // and the first-record fault.
    [[nodiscard]] bool Hay(std::string_view nombre) const {
        return std::any_of(lista.begin(), lista.end(), [&](const auto& f) { return f.first == nombre; });
    }
};

// Two digits of the last two decimal places, zero-padded: 1998 gives "98" and 3 gives "03".
std::string Dos(int n) {
    std::array<char, 8> b{};
    std::snprintf(b.data(), b.size(), "%02d", n % 100);
    return b.data();
}

// Zero-pads to eight digits: 567 gives "00000567".
std::string Ocho(long n) {
    std::array<char, 16> b{};
    std::snprintf(b.data(), b.size(), "%08ld", n);
    return b.data();
}

// Tries 31, 30 and 29 in turn and takes the first that Fecha accepts, falling back to 28; February
// 2000 gives 29.
int DiasDelMes(int anio, int mes) {
    for (int dia = 31; dia > 28; --dia)
        if (Fecha{anio, mes, dia}.Valida()) return dia;
    return 28;
}

/// A day between two dates, both included.
Fecha FechaEntre(Azar& azar, Fecha desde, Fecha hasta) {
    const long d0 = desde.DiasAbsolutos();
    const long d1 = hasta.DiasAbsolutos();
    // A `hasta` before `desde` collapses the range to `desde` itself.
    long objetivo = azar.Entre(d0, std::max(d0, d1));
    // Walk from the start's year: few iterations, dates stay exact.
    Fecha f{desde.anio, 1, 1};
    while (Fecha{f.anio + 1, 1, 1}.DiasAbsolutos() <= objetivo) ++f.anio;
    // From here `objetivo` is a zero-based day offset within year `f.anio`.
    objetivo -= f.DiasAbsolutos();
    // Peels off whole months. For example, offset 40 is at least January's 31 days, leaving 9 in
    // month 2; 9 is under 28, so the day is 10 February.
    while (objetivo >= DiasDelMes(f.anio, f.mes)) {
        objetivo -= DiasDelMes(f.anio, f.mes);
        ++f.mes;
    }
    // The offset is zero-based, so adding one turns offset 0 into day 1.
    f.dia = static_cast<int>(objetivo) + 1;
    return f;
}

/// A table being written, with its fields looked up by name once.
class TablaSalida {
public:
    // Creates the file with its layout and then reopens it for appending. The row buffer is sized
    // to the layout, so every column index from Col stays valid.
    bool Abrir(const std::filesystem::path& ruta, const std::vector<CampoDbf>& campos, std::string& error) {
        if (!EscritorDbf::Crear(ruta, campos, error)) return false;
        escritor_ = EscritorDbf::Abrir(ruta, error);
        if (!escritor_) return false;
        fila_.assign(campos.size(), Valor());
        return true;
    }
    /// The index of a field of the table's layout. Called with literals for every record, so
    /// the lookup by name is remembered by the literal's address.
    std::size_t Col(const char* nombre) {
        // Compares pointers, not text: two different literals with the same text each get their
        // own entry, and both resolve to the same index.
        for (const auto& [literal, indice] : columnas_)
            if (literal == nombre) return indice;
        const auto indice = static_cast<std::size_t>(escritor_->IndiceCampo(nombre));
        columnas_.emplace_back(nombre, indice);
        return indice;
    }
    // The value stays in the row until it is overwritten or Limpiar runs, so a Grabar with no
    // changes in between writes the same record again.
    void Poner(std::size_t col, Valor valor) { fila_[col] = std::move(valor); }
    [[nodiscard]] const Valor& Dato(std::size_t col) const { return fila_[col]; }
    // Resets every field to an empty Valor, so a field left unset for one record is written empty
    // instead of keeping the previous record's value.
    void Limpiar() { std::fill(fila_.begin(), fila_.end(), Valor()); }
    bool Grabar(std::string& error, bool borrado = false) {
        // The counter goes up on every call, marked records included; ResumenNomina reports these
        // counts.
        ++registros_;
        return escritor_->Agregar(fila_, error, borrado);
    }
    bool Cerrar(std::string& error) { return escritor_->Cerrar(error); }
    [[nodiscard]] long Registros() const { return registros_; }

private:
    std::unique_ptr<EscritorDbf> escritor_;
    std::vector<Valor> fila_;
    // The literal addresses already seen, each with its column index; it grows by one entry per
    // distinct literal.
    std::vector<std::pair<const char*, std::size_t>> columnas_;
    long registros_ = 0;
};

// The values an agent shares across all its posts; EscribirCargo and EscribirSalario receive it
// read-only.
struct Agente {
    int tipoDoc = 1;
    long nroDoc = 0;
    std::string legajo;
    Fecha ingreso;
    Fecha baja;
    int arovt = 0;
    int arots = 0;
};

// Runs after LeerFallas, since the check on the number of agents needs the parsed fault list.
bool ValidarOpciones(const OpcionesNomina& o, const Fallas& fallas, std::string& error) {
    const auto& codigo = o.codigoEmpleador;
    if (codigo.size() != 6 || (codigo[0] != 'P' && codigo[0] != 'M')) {
        error = T("El código de empleador debe tener 6 caracteres y empezar con P o M: '") + codigo + "'.";
        return false;
    }
    // The variant flag and the code's first letter must agree in both directions.
    if (o.varianteM != DisenoTablas::EsVarianteM(codigo)) {
        error = o.varianteM ? T("La variante M pide un código de empleador que empiece con M.")
                            : T("Un código de empleador que empieza con M pide la variante M.");
        return false;
    }
    if (o.agentes < 1 || o.agentes > 5'000'000) {
        error = T("La cantidad de agentes debe estar entre 1 y 5.000.000.");
        return false;
    }
    if (o.cargosPorAgente < 1 || o.cargosPorAgente > 99) {
        error = T("La cantidad de cargos por agente debe estar entre 1 y 99.");
        return false;
    }
    if (o.numeroLiquidacion < 1 || o.numeroLiquidacion > 99) {
        error = T("El número de liquidación debe estar entre 1 y 99.");
        return false;
    }
    if (o.nombreEmpleador.empty() || o.nombreEmpleador.size() > 40 || o.domicilioEmpleador.size() > 30 ||
        o.localidadEmpleador.size() > 20 || o.codigoPostalEmpleador.size() > 6) {
        error =
            T("Nombre (1 a 40), domicilio (30), localidad (20) o código postal (6) del empleador demasiado largos o "
              "vacíos.");
        return false;
    }
    if (!o.cuit.empty()) {
        // The conditions are joined with ||, which stops at the first failure, so std::stol only
        // sees eight characters already known to be digits. The CUIT passes only when recomputing
        // the check digit from its first ten digits reproduces all eleven.
        bool digitos = o.cuit.size() == 11 &&
                       std::all_of(o.cuit.begin(), o.cuit.end(), [](char c) { return c >= '0' && c <= '9'; });
        const std::set<std::string> prefijos{"30", "33", "34", "35", "36", "37", "38"};
        if (!digitos || !prefijos.contains(o.cuit.substr(0, 2)) || std::stol(o.cuit.substr(2, 8)) < 1 ||
            CuitConDigito(o.cuit.substr(0, 2), std::stol(o.cuit.substr(2, 8))) != o.cuit) {
            error = T("El CUIT del empleador no es válido: '") + o.cuit + "'.";
            return false;
        }
    }
    // With n faults, LeerFallas assigns agents 2 to n + 1, so n + 1 agents are required. For
    // example, three faults need at least four agents.
    const long necesarios = static_cast<long>(fallas.lista.size()) + 1;
    if (o.agentes < necesarios) {
        error = T("Las fallas pedidas necesitan al menos ") + std::to_string(necesarios) + " agentes.";
        return false;
    }
    // This fault changes post 2, which exists only with two or more posts per agent.
    if (fallas.Hay("antiguedad-distinta") && o.cargosPorAgente < 2) {
        error = T("La falla antiguedad-distinta necesita al menos 2 cargos por agente.");
        return false;
    }
    return true;
}

// Stops at the first unknown name and leaves `fallas` holding the names accepted up to that point.
bool LeerFallas(const std::vector<std::string>& nombres, Fallas& fallas, std::string& error) {
    for (const auto& nombre : nombres) {
        const bool conocida =
            std::any_of(kFallas.begin(), kFallas.end(), [&](const Falla& f) { return f.nombre == nombre; });
        if (!conocida) {
            error = T("Falla desconocida: '") + nombre + "'.";
            return false;
        }
        // A repeated name takes no new slot, so it does not shift the agents of the faults that
        // follow it.
        if (fallas.Hay(nombre)) continue;
        // Slots are counted before the push, so the first name gets agent 2 and the second agent
        // 3. "primer-registro-erroneo" is pinned to agent 1 but still takes a slot, so the next
        // name gets the agent after it.
        const long agente = nombre == "primer-registro-erroneo" ? 1 : static_cast<long>(fallas.lista.size()) + 2;
        fallas.lista.emplace_back(nombre, agente);
    }
    return true;
}

// Writes the payroll once the options are known to be sound.
class Escritura {
public:
    // Keeps references to the options, the fault list and the summary, which must outlive this
    // object; GenerarNomina keeps all three alive on its stack.
    Escritura(const OpcionesNomina& o, const Fallas& fallas, ResumenNomina& resumen)
        : o_(o), fallas_(fallas), resumen_(resumen), azar_(o.semilla) {}

    // DATOSEMP is written and closed in full before the three other tables are opened; those three
    // stay open until every agent is written.
    bool Escribir(const std::filesystem::path& carpeta, std::string& error) {
        if (!EscribirDatosemp(carpeta / "DATOSEMP.DBF", error)) return false;
        if (!afi_.Abrir(carpeta / "AFILIADO.DBF", DisenoTablas::CamposDbf(DisenoTablas::Afiliado()), error) ||
            !rev_.Abrir(carpeta / "REVISTA.DBF", DisenoTablas::CamposDbf(DisenoTablas::Revista()), error) ||
            !sal_.Abrir(carpeta / "SALARIO.DBF", DisenoTablas::CamposDbf(DisenoTablas::Salario(o_.varianteM)), error))
            return false;
        // Documents are drawn after DATOSEMP is written and before any agent, so the draw order is
        // the same for every run with these options.
        const auto documentos = Documentos();
        for (long i = 0; i < o_.agentes; ++i)
            if (!EscribirAgente(i + 1, documentos[static_cast<std::size_t>(i)], error)) return false;
        if (!afi_.Cerrar(error) || !rev_.Cerrar(error) || !sal_.Cerrar(error)) return false;
        // The counts are copied only after all three tables close successfully.
        resumen_.registrosAfiliado = afi_.Registros();
        resumen_.registrosRevista = rev_.Registros();
        resumen_.registrosSalario = sal_.Registros();
        return true;
    }

private:
    bool EscribirDatosemp(const std::filesystem::path& ruta, std::string& error) {
        TablaSalida dat;
        if (!dat.Abrir(ruta, DisenoTablas::CamposDbf(DisenoTablas::Datosemp()), error)) return false;
        // Both DATOSEMP faults are announced with document 0 and post 0, because they touch no
        // agent.
        const bool distinto = fallas_.Hay("empleador-distinto");
        if (distinto) Anotar("empleador-distinto", 0, 0, 0);
        // Keeps the first letter and replaces the rest with "99999", so "P60004" becomes "P99999".
        dat.Poner(dat.Col("CODEMP"), distinto ? std::string(1, o_.codigoEmpleador[0]) + "99999" : o_.codigoEmpleador);
        dat.Poner(dat.Col("NOMEMP"), o_.nombreEmpleador);
        dat.Poner(dat.Col("DOMICILIO"), o_.domicilioEmpleador);
        dat.Poner(dat.Col("LOCALIDAD"), o_.localidadEmpleador);
        dat.Poner(dat.Col("CODPOSTAL"), o_.codigoPostalEmpleador);
        // Takes the CUIT that GenerarNomina put into the summary before Escritura was built.
        dat.Poner(dat.Col("NCUIT"), resumen_.cuit);
        if (!dat.Grabar(error)) return false;
        if (fallas_.Hay("datosemp-doble")) {
            Anotar("datosemp-doble", 0, 0, 0);
            // The second Grabar writes the unchanged row buffer, so the two records are identical.
            if (!dat.Grabar(error)) return false;
        }
        resumen_.registrosDatosemp = dat.Registros();
        return dat.Cerrar(error);
    }

    // Unique document numbers from 1,000,000 up, spread and shuffled.
    std::vector<long> Documentos() {
        const auto n = static_cast<std::size_t>(o_.agentes);
        // Splits the range from 1,000,000 to 44,999,999 into equal steps and draws one number
        // inside each step, so no two agents collide. With 5 agents the step is 8,800,000, and
        // agent index 2 falls between 18,600,000 and 27,399,999.
        const long paso = std::max(1L, 44'000'000L / o_.agentes);
        std::vector<long> numeros(n);
        for (std::size_t i = 0; i < n; ++i)
            numeros[i] = 1'000'000L + static_cast<long>(i) * paso + azar_.Entre(0, paso - 1);
        // A Fisher–Yates shuffle, so the document order no longer follows the generation order.
        for (std::size_t i = n; i > 1; --i)
            std::swap(numeros[i - 1], numeros[static_cast<std::size_t>(azar_.Entre(0, static_cast<long>(i) - 1))]);
        return numeros;
    }

    // Appends in the order the faults are applied while writing, which follows the agent numbers
    // and, within an agent, the order of the checks below.
    void Anotar(const std::string& nombre, int tipoDoc, long nroDoc, int cargo) {
        resumen_.fallas.push_back({nombre, tipoDoc, nroDoc, cargo});
    }

    bool Falla(std::string_view nombre, long agente) const { return fallas_.En(nombre, agente); }

    // The fault branches below draw nothing from azar_, so every other value of the payroll is the
    // same as in a run without faults with the same seed.
    bool EscribirAgente(long numero, long documento, std::string& error) {
        Agente a;
        a.tipoDoc = azar_.Uno(kTiposDoc);
        a.nroDoc = documento;
        const bool varon = azar_.Chance(1, 2);
        // A birth year from 1940 to 1984 gives an age from 18 to 62 at the end of 2002.
        const int nacimiento = static_cast<int>(azar_.Entre(1940, 1984));
        Fecha fecnac = FechaEntre(azar_, {nacimiento, 1, 1}, {nacimiento, 12, 31});
        // Entry starts no earlier than 1958 and no earlier than the year the agent turns 18. For
        // example, a birth in 1970 gives entry from 1988 to 2002.
        const int primerIngreso = std::max(1958, nacimiento + 18);
        a.ingreso = FechaEntre(azar_, {primerIngreso, 1, 1}, {2002, 12, 31});
        // With a chance of 4 in 5 the leaving date is 2002-12-31; otherwise it is drawn between
        // entry and that day, so it is never before entry.
        a.baja = azar_.Chance(4, 5) ? Fecha{2002, 12, 31} : FechaEntre(azar_, a.ingreso, {2002, 12, 31});
        // Seniority years are capped both by the years since entry and by 40: an entry in 1995
        // allows 0 to 7.
        a.arovt = static_cast<int>(azar_.Entre(0, std::min(40, 2002 - a.ingreso.anio)));
        a.arots = static_cast<int>(azar_.Entre(0, 10));
        a.legajo = std::to_string(azar_.Entre(1, 99999));

        // AFILIADO
        afi_.Limpiar();
        afi_.Poner(afi_.Col("CODEMP"), o_.codigoEmpleador);
        afi_.Poner(afi_.Col("TIPODOC"), a.tipoDoc);
        afi_.Poner(afi_.Col("NRODOC"), static_cast<double>(a.nroDoc));
        // In 1 draw of 10 the prefix is 23 or 24, half and half; otherwise it follows the sex, 20
        // for men and 27 for women.
        const std::string prefijo = azar_.Chance(1, 10) ? (azar_.Chance(1, 2) ? "23" : "24") : (varon ? "20" : "27");
        std::string cuil = CuitConDigito(prefijo, a.nroDoc);
        if (Falla("cuil-erroneo", numero)) {
            // Adds one to the check digit, modulo 10, so 3 becomes 4 and 9 becomes 0.
            cuil.back() = static_cast<char>('0' + (cuil.back() - '0' + 1) % 10);
            Anotar("cuil-erroneo", a.tipoDoc, a.nroDoc, 0);
        }
        afi_.Poner(afi_.Col("CUIL"), cuil);
        std::string nombre = std::string(azar_.Uno(kApellidos)) + " " +
                             std::string(varon ? azar_.Uno(kNombresVaron) : azar_.Uno(kNombresMujer));
        // The name is converted after it is assembled, because some given names and surnames hold
        // UTF-8 letters.
        nombre = texto::DesdeUtf8(nombre);
        if (Falla("nombre-con-digitos", numero)) {
            nombre += " 2DO";
            Anotar("nombre-con-digitos", a.tipoDoc, a.nroDoc, 0);
        }
        afi_.Poner(afi_.Col("APENOM"), nombre);
        afi_.Poner(afi_.Col("DOMICILIO"),
                   texto::DesdeUtf8(azar_.Uno(kCalles)) + " " + std::to_string(azar_.Entre(1, 3999)));
        const Lugar& lugar = azar_.Uno(kLugares);
        afi_.Poner(afi_.Col("LOCALIDAD"), std::string(lugar.localidad));
        afi_.Poner(afi_.Col("CODPOSTAL"), std::string(lugar.codigoPostal));
        if (Falla("edad-fuera-de-rango", numero)) {
            fecnac = Fecha{1989, 1, 15};
            Anotar("edad-fuera-de-rango", a.tipoDoc, a.nroDoc, 0);
        }
        afi_.Poner(afi_.Col("FECNAC"), fecnac);
        afi_.Poner(afi_.Col("NACIONA"), azar_.Chance(9, 10) ? "1" : "2");
        std::string sexo = varon ? "M" : "F";
        if (Falla("sexo-invalido", numero)) {
            sexo = "X";
            Anotar("sexo-invalido", a.tipoDoc, a.nroDoc, 0);
        }
        afi_.Poner(afi_.Col("SEXO"), sexo);
        afi_.Poner(afi_.Col("ESTCIVIL"), std::string(1, kEstadosCiviles[static_cast<std::size_t>(azar_.Entre(0, 4))]));
        afi_.Poner(afi_.Col("ESTUAFI"), static_cast<int>(azar_.Entre(0, 6)));
        afi_.Poner(afi_.Col("PROFE"), std::string(azar_.Uno(kProfesiones)));
        afi_.Poner(afi_.Col("CANTHIJOS"), static_cast<int>(azar_.Entre(0, 5)));
        // Every draw for this agent has already happened, so leaving out the record changes
        // nothing else in the payroll.
        if (Falla("agente-sin-afiliado", numero)) {
            Anotar("agente-sin-afiliado", a.tipoDoc, a.nroDoc, 0);
        } else {
            if (!afi_.Grabar(error)) return false;
            if (Falla("agente-repetido", numero)) {
                Anotar("agente-repetido", a.tipoDoc, a.nroDoc, 0);
                if (!afi_.Grabar(error)) return false;
            }
            if (Falla("registros-borrados", numero)) {
                Anotar("registros-borrados", a.tipoDoc, a.nroDoc, 0);
                // Writes the same row twice more with the deletion mark; each copy still counts in
                // Registros.
                if (!afi_.Grabar(error, true) || !afi_.Grabar(error, true)) return false;
            }
        }

        // Posts are numbered from 1 and written in order, each followed by its SALARIO rows.
        for (int cargo = 1; cargo <= o_.cargosPorAgente; ++cargo)
            if (!EscribirCargo(numero, a, cargo, error)) return false;
        return true;
    }

    bool EscribirCargo(long numero, const Agente& a, int cargo, std::string& error) {
        // The modality and regime are drawn here and passed on to EscribirSalario, so the post's
        // SALARIO rows carry the same values as its REVISTA record.
        const char modalidad = azar_.Uno(kModalidades);
        int regimen = azar_.Uno(kRegimenes);
        // Modality C never keeps a regime from 6 to 9; those draws become regime 1.
        if (modalidad == 'C' && regimen >= 6 && regimen <= 9) regimen = 1;
        const std::string encuadre = Dos(regimen);
        // The possession date lies between the agent's entry and leaving dates, both included.
        const Fecha posesion = FechaEntre(azar_, a.ingreso, a.baja);
        int arovt = a.arovt;
        // Only post 2 carries the changed AROVT; later posts go back to the agent's shared value.
        if (cargo == 2 && Falla("antiguedad-distinta", numero)) {
            ++arovt;
            Anotar("antiguedad-distinta", a.tipoDoc, a.nroDoc, cargo);
        }

        // Clears the row for each post, so the field skipped by the fault on FECBAJA stays empty
        // instead of carrying the previous post's leaving date.
        rev_.Limpiar();
        rev_.Poner(rev_.Col("CODEMP"), o_.codigoEmpleador);
        rev_.Poner(rev_.Col("TIPODOC"), a.tipoDoc);
        rev_.Poner(rev_.Col("NRODOC"), static_cast<double>(a.nroDoc));
        rev_.Poner(rev_.Col("NROLEG"), a.legajo);
        rev_.Poner(rev_.Col("FINGEMP"), a.ingreso);
        if (cargo == 1 && Falla("sin-fecha-baja", numero))
            Anotar("sin-fecha-baja", a.tipoDoc, a.nroDoc, cargo);
        else
            rev_.Poner(rev_.Col("FECBAJA"), a.baja);
        rev_.Poner(rev_.Col("REGEST"), Dos(static_cast<int>(azar_.Entre(1, 3))));
        rev_.Poner(rev_.Col("ENCPREV"), encuadre);
        rev_.Poner(rev_.Col("MODREV"), std::string(1, modalidad));
        rev_.Poner(rev_.Col("AGRUP"), std::string(1, kAgrupamientos[static_cast<std::size_t>(azar_.Entre(0, 10))]));
        rev_.Poner(rev_.Col("CATRE"), Categoria());
        rev_.Poner(rev_.Col("CATFU"), Categoria());
        // The last four digits of two numbers up to 9999, each with a two-digit year: a draw of
        // 567 in 1998 gives "0567/98". The first year is the possession year and the second the
        // leaving year.
        std::string decretos = Ocho(azar_.Entre(1, 9999)).substr(4) + "/" + Dos(posesion.anio) + "DC" +
                               Ocho(azar_.Entre(1, 9999)).substr(4) + "/" + Dos(a.baja.anio);
        if (cargo == 1 && Falla("cargo-mal-formado", numero)) {
            // Inserts the blank directly before "DC", so "1234/98DC0567/02" becomes "1234/98
            // DC0567/02".
            decretos.insert(decretos.find("DC"), " ");
            Anotar("cargo-mal-formado", a.tipoDoc, a.nroDoc, cargo);
        }
        rev_.Poner(rev_.Col("CARGO"), decretos);
        rev_.Poner(rev_.Col("FECPOS"), posesion);
        rev_.Poner(rev_.Col("REGH"), azar_.Uno(kRegimenesHorarios));
        rev_.Poner(rev_.Col("FORPAGO"), std::string(1, kFormasPago[static_cast<std::size_t>(azar_.Entre(0, 3))]));
        rev_.Poner(rev_.Col("LICENCIA"), "N");
        rev_.Poner(rev_.Col("AROVT"), arovt);
        rev_.Poner(rev_.Col("AROTS"), a.arots);
        rev_.Poner(rev_.Col("BENPRE"), "N");
        rev_.Poner(rev_.Col("NCARGO"), cargo);
        // Only the last post is left out. With one post per agent, that post is also post 1, and
        // EscribirSalario still writes its rows.
        if (cargo == o_.cargosPorAgente && Falla("cargo-sin-revista", numero)) {
            Anotar("cargo-sin-revista", a.tipoDoc, a.nroDoc, cargo);
        } else {
            if (!rev_.Grabar(error)) return false;
            if (cargo == 1 && Falla("cargo-repetido", numero)) {
                Anotar("cargo-repetido", a.tipoDoc, a.nroDoc, cargo);
                if (!rev_.Grabar(error)) return false;
            }
        }
        // The SALARIO rows are written even when the REVISTA record was left out.
        return EscribirSalario(numero, a, cargo, std::string(1, modalidad), encuadre, error);
    }

    bool EscribirSalario(long numero, const Agente& a, int cargo, const std::string& modalidad,
                         const std::string& encuadre, std::string& error) {
        // Cleared once per post; the three rows then reuse the buffer and change only the concept,
        // code, description, amount and period.
        sal_.Limpiar();
        sal_.Poner(sal_.Col("CODEMP"), o_.codigoEmpleador);
        sal_.Poner(sal_.Col("TIPODOC"), a.tipoDoc);
        sal_.Poner(sal_.Col("NRODOC"), static_cast<double>(a.nroDoc));
        sal_.Poner(sal_.Col("NROLEG"), a.legajo);
        sal_.Poner(sal_.Col("MODREV"), modalidad);
        sal_.Poner(sal_.Col("ENCPREV"), encuadre);
        sal_.Poner(sal_.Col("NUMLIQ"), o_.numeroLiquidacion);
        sal_.Poner(sal_.Col("TIPOLIQ"), "A");
        sal_.Poner(sal_.Col("TIPDJUR"), "O");
        sal_.Poner(sal_.Col("CODCOVT"), "SA2003");
        sal_.Poner(sal_.Col("NCARGO"), cargo);
        if (!o_.varianteM) {
            sal_.Poner(sal_.Col("JURIS"), static_cast<int>(azar_.Entre(1, 99999)));
            sal_.Poner(sal_.Col("JURAUX"), static_cast<int>(azar_.Entre(0, 99)));
            sal_.Poner(sal_.Col("ENTIDAD"), static_cast<int>(azar_.Entre(1, 999)));
            sal_.Poner(sal_.Col("CATPROG"), "01.00.00." + Dos(static_cast<int>(azar_.Entre(1, 40))));
        }
        // Agents and posts are written in order, so agent 1 with post 1 gives the very first row
        // of SALARIO.
        const bool primero = numero == 1 && cargo == 1;
        const std::size_t perliq = sal_.Col("PERLIQ");
        const std::size_t tipconc = sal_.Col("TIPCONC");
        const std::size_t codcemp = sal_.Col("CODCEMP");
        const std::size_t descri = sal_.Col("DESCRI");
        const std::size_t importe = sal_.Col("IMPORTE");

        sal_.Poner(tipconc, "RSA");
        sal_.Poner(codcemp, "A1B2C3D4");
        sal_.Poner(descri, "SERV ANT 2003");
        sal_.Poner(importe, 1);
        sal_.Poner(perliq, "2002/12");
        // Checked with Hay rather than Falla, since this fault is pinned to agent 1 and is tested
        // by position.
        if (primero && fallas_.Hay("primer-registro-erroneo")) {
            sal_.Poner(perliq, "2003/01");
            Anotar("primer-registro-erroneo", a.tipoDoc, a.nroDoc, cargo);
        }
        if (!sal_.Grabar(error)) return false;
        // Restores the period in case the first-record fault changed it, so the second row never
        // inherits "2003/01".
        sal_.Poner(perliq, "2002/12");

        const bool descompensado = cargo == 1 && Falla("importe-descompensado", numero);
        if (descompensado) Anotar("importe-descompensado", a.tipoDoc, a.nroDoc, cargo);
        // The clean pair is 1 and -1, summing to 0; the fault makes it 1 and 1, summing to 2.
        sal_.Poner(importe, descompensado ? 1 : -1);
        if (!sal_.Grabar(error)) return false;

        // Returns after two rows, so this post gets no LIQ row.
        if (cargo == 1 && Falla("liquido-faltante", numero)) {
            Anotar("liquido-faltante", a.tipoDoc, a.nroDoc, cargo);
            return true;
        }
        // The LIQ row reuses the rest of the buffer, including PERLIQ, which is "2002/12" again at
        // this point.
        sal_.Poner(tipconc, "LIQ");
        sal_.Poner(codcemp, "A1B2C3D5");
        sal_.Poner(descri, "LIQUIDO SERV ANT 2003");
        sal_.Poner(importe, 0);
        if (cargo == 1 && Falla("periodo-erroneo", numero)) {
            sal_.Poner(perliq, "2003/01");
            Anotar("periodo-erroneo", a.tipoDoc, a.nroDoc, cargo);
        }
        return sal_.Grabar(error);
    }

    // One to four characters: a letter, maybe a hyphen, digits.
    std::string Categoria() {
        // A letter, a hyphen with a chance of 1 in 3, and a number from 1 to 24, such as "K-12" or
        // "B7".
        std::string categoria(1, kLetrasCategoria[static_cast<std::size_t>(azar_.Entre(0, 25))]);
        if (azar_.Chance(1, 3)) categoria += "-";
        categoria += std::to_string(azar_.Entre(1, 24));
        return categoria;
    }

    const OpcionesNomina& o_;
    const Fallas& fallas_;
    ResumenNomina& resumen_;
    Azar azar_;
    TablaSalida afi_;
    TablaSalida rev_;
    TablaSalida sal_;
};

}  // namespace

std::vector<FallaConocida> FallasConocidas() {
    std::vector<FallaConocida> fallas;
    // Descriptions are stored as UTF-8 and converted by texto::DesdeUtf8 for the caller.
    for (const auto& f : kFallas) fallas.push_back({std::string(f.nombre), texto::DesdeUtf8(f.descripcion)});
    return fallas;
}

// Any prefix that is not two ASCII digits, or any number outside 0 to 99,999,999, gives an empty
// string before any digit is computed.
std::string CuitConDigito(std::string_view prefijo, long numero) {
    if (prefijo.size() != 2 || prefijo[0] < '0' || prefijo[0] > '9' || prefijo[1] < '0' || prefijo[1] > '9' ||
        numero < 0 || numero > 99'999'999)
        return "";
    // The number is zero-padded to eight digits, so the ten weighted digits always sit at the same
    // positions.
    std::string cuit = std::string(prefijo) + Ocho(numero);
    constexpr std::array<int, 10> kPesos{5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    int suma = 0;
    // For "3050060004" the products are 15, 0, 15, 0, 0, 36, 0, 0, 0 and 8, so the sum is 74.
    for (std::size_t i = 0; i < 10; ++i) suma += (cuit[i] - '0') * kPesos[i];
    // Continuing the example, 74 % 11 is 8, so the digit is 11 - 8 = 3. A remainder of 0 or 1
    // would give 11 or 10, which become 0.
    int digito = 11 - suma % 11;
    if (digito >= 10) digito = 0;
    cuit += static_cast<char>('0' + digito);
    return cuit;
}

std::string CuitPorDefecto(std::string_view codigoEmpleador) {
    long numero = 0;
    // Non-digits are skipped. Digits stop being added once the value reaches 10,000,000, so the
    // sum cannot overflow however long the code is.
    for (const char c : codigoEmpleador)
        if (c >= '0' && c <= '9' && numero < 10'000'000) numero = numero * 10 + (c - '0');
    // The modulo keeps the sum between 50,000,000 and 99,999,999, which is always a valid
    // eight-digit number for CuitConDigito.
    return CuitConDigito("30", 50'000'000 + numero % 50'000'000);
}

std::string LineaEmpleador(const OpcionesNomina& opciones) {
    // Uses the same rule as GenerarNomina, so the CUIT in this line matches the NCUIT that was
    // written to DATOSEMP.
    const std::string cuit = opciones.cuit.empty() ? CuitPorDefecto(opciones.codigoEmpleador) : opciones.cuit;
    return opciones.codigoEmpleador + ";" + opciones.nombreEmpleador + ";" + opciones.domicilioEmpleador + ";" +
           opciones.localidadEmpleador + ";" + opciones.codigoPostalEmpleador + ";" + cuit + "\r\n";
}

// For callers that do not need the summary; it is filled and then dropped.
bool GenerarNomina(const std::filesystem::path& carpeta, const OpcionesNomina& opciones, std::string& error) {
    ResumenNomina resumen;
    return GenerarNomina(carpeta, opciones, resumen, error);
}

bool GenerarNomina(const std::filesystem::path& carpeta, const OpcionesNomina& opciones, ResumenNomina& resumen,
                   std::string& error) {
    // Reset first, so a failed call leaves no counts or faults from an earlier call in the
    // summary.
    resumen = ResumenNomina{};
    Fallas fallas;
    // Fault names are parsed before validation, because ValidarOpciones needs the parsed list to
    // count the agents required.
    if (!LeerFallas(opciones.fallas, fallas, error) || !ValidarOpciones(opciones, fallas, error)) return false;
    std::error_code ec;
    std::filesystem::create_directories(carpeta, ec);
    if (ec) {
        error = T("No se puede crear la carpeta '") + carpeta.string() + "'.";
        return false;
    }
    // Must be set before Escritura runs, because EscribirDatosemp writes this value into NCUIT.
    resumen.cuit = opciones.cuit.empty() ? CuitPorDefecto(opciones.codigoEmpleador) : opciones.cuit;
    Escritura escritura(opciones, fallas, resumen);
    return escritura.Escribir(carpeta, error);
}

}  // namespace teso::bench

/*
 * Accumulates the figures of one declaration from rows fed one by one, then writes them as
 * semicolon-separated report lines. Rows of most regimes go straight into a per-regime total row.
 * Rows of regime 8 are first summed per person in agenteE8_ and merged when the person changes.
 * Concept rows go into the detail of one of five headings. Person keys come from a PersonaDeFila
 * cache, and the counters assume rows arrive grouped by person, since each compares a key with the
 * last one it saw.
 */
#include "declaration/DecJur.h"

#include "common/Formato.h"
#include "common/Numeros.h"
#include "common/Texto.h"
#include "common/Version.h"
#include "declaration/NumeroEnLetras.h"

#include <bit>
#include <cstdint>

namespace teso {

namespace {

// Indexed by the regime index given to Rellenar_Grillas_NE8, and read only through Alicuota, which
// gives 0 outside 0 to 24.
constexpr std::array<double, 25> kAlicuotas = {
    0,                                                                   // 0
    0.12, 0.12, 0.12, 0.18, 0.12, 0.12, 0.16, 0.12, 0.12, 0.12, 0.2, 1,  // 1-12
    0.12, 0.12, 0.12, 0.18, 0.12, 0,    0,    0,    0,    0.12, 0.2, 1,  // 13-24 (modality C)
};

std::string N(double numero) { return formato::NumeroTexto(numero); }

struct Rubro {
    const char* encabezado;
    const char* total;
    const char* resumen;
    // A value of +1 adds the heading's total to the grand total; -1 subtracts it.
    int signo;
};

constexpr std::array<Rubro, 5> kRubros{{
    {"RUBRO I);REMUNERACIONES CON APORTES Y CONTRIBUCIONES; ; ;1", "TOTAL RUBRO I)",
     "Rubro I);Remuneraciones con Aportes y Contribuciones; ;", 1},
    {"RUBRO II);REMUNERACIONES SIN APORTES Y CONTRIBUCIONES; ; ;1", "TOTAL RUBRO II)",
     "Rubro II);Remuneraciones sin Aportes y Contribuciones; ;", 1},
    {"RUBRO III);ASIGNACIONES FAMILIARES; ; ;1", "TOTAL RUBRO III)", "Rubro III);Asignaciones Familiares; ;", 1},
    {"RUBRO IV);DESCUENTOS PREVISIONALES Y ASISTENCIALES; ; ;1", "TOTAL RUBRO IV)",
     "Rubro IV);Descuentos Previsionales y Asistenciales; ;", -1},
    {"RUBRO V);OTROS DESCUENTOS; ; ;1", "TOTAL RUBRO V)", "Rubro V);Otros Descuentos; ;", -1},
}};

// Keeps this table the same length as the count the header publishes.
static_assert(kRubros.size() == DecJur::kCantidadRubros);

const char* const kLineaBlanco = " ; ; ; ;0";

}  // namespace

std::string ClavePersona(const Valor& tdoc, const Valor& ndoc) { return tdoc.ComoTexto() + ndoc.ComoTexto(); }

DecJur::DecJur() = default;

namespace {
/// The same value to the bit: equal values that print differently (0 and -0) are not.
bool MismoValor(const Valor& a, const Valor& b) {
    if (a.EsNumero() && b.EsNumero())
        return std::bit_cast<std::uint64_t>(a.Numero()) == std::bit_cast<std::uint64_t>(b.Numero());
    // A non-numeric value matches only a non-numeric value that compares equal.
    return a.EsNumero() == b.EsNumero() && a == b;
}
}  // namespace

const std::string& PersonaDeFila::Clave(const Valor& tdoc, const Valor& ndoc) {
    // The key is rebuilt only when either value changes. A run of one person's rows reuses clave_,
    // and the returned reference shows the new key once a different person arrives.
    if (!hay_ || !MismoValor(tdoc_, tdoc) || !MismoValor(ndoc_, ndoc)) {
        tdoc_ = tdoc;
        ndoc_ = ndoc;
        clave_ = ClavePersona(tdoc, ndoc);
        hay_ = true;
    }
    return clave_;
}

std::optional<std::array<std::string, 12>> DecJur::LeerTitulo(std::string_view linea) {
    std::vector<std::string> campos;
    std::size_t inicio = 0;
    // Splits on every ";" and keeps empty fields, so "a;;b" gives "a", "", "b".
    for (std::size_t fin; (fin = linea.find(';', inicio)) != std::string_view::npos; inicio = fin + 1)
        campos.emplace_back(linea.substr(inicio, fin - inicio));
    campos.emplace_back(linea.substr(inicio));
    if (campos.size() < 12) return std::nullopt;
    std::array<std::string, 12> titulo;
    for (std::size_t i = 0; i < 10; ++i) titulo[i] = campos[i];
    // Joins fields 10 to the next-to-last back with ";". With 13 fields ending in X;Y;Z the bar
    // code is "X;Y" and value 11 is "Z"; with exactly 12 fields it is field 10 alone.
    for (std::size_t i = 10; i + 1 < campos.size(); ++i) titulo[10] += (i > 10 ? ";" : "") + campos[i];
    titulo[11] = campos.back();
    return titulo;
}

DecJur::TextosRubro DecJur::Rubro(std::size_t indice) {
    if (indice >= kRubros.size()) return {};
    return {kRubros[indice].encabezado, kRubros[indice].total, kRubros[indice].resumen};
}

double DecJur::Alicuota(int indice) {
    if (indice < 0 || indice >= static_cast<int>(kAlicuotas.size())) return 0;
    return kAlicuotas[static_cast<std::size_t>(indice)];
}

int DecJur::BuscarDatoIndice(double valor) const {
    for (std::size_t i = 0; i < totales_.size(); ++i)
        if (totales_[i].DatoIndice == valor) return static_cast<int>(i + 1);
    return -1;
}

void DecJur::ContarAgente(const std::string& clave, int posicion) {
    // Indexed by the 1-based place, so posicion must be 1 to 25: at() throws past the array's 26
    // entries.
    auto& ultimo = ultimoAgenteFila_.at(static_cast<std::size_t>(posicion));
    // A total row counts a person once per run of consecutive rows, since the key is compared only
    // with the last one seen for that row: P1, P1, P2, P1 counts 3.
    if (ultimo != clave) {
        ++totales_[static_cast<std::size_t>(posicion - 1)].CANTIDAD;
        ultimo = clave;
    }
    // The overall count uses the set instead, so P1 is counted once however its rows are
    // interleaved.
    if (agentesContados_.Insertar(clave)) ++cantAgentes_;
}

void DecJur::ContarAgenteDPS(const std::string& clave) {
    // Only consecutive repeats are skipped; the same key coming back after another person is
    // counted again.
    if (ultimoAgenteDPS_ != clave) {
        ++cantAgentesDPS_;
        ultimoAgenteDPS_ = clave;
    }
}

void DecJur::Rellenar_Grillas_NE8(bool condMR, bool condRCA, bool condDPS, const Valor& tdoc, const Valor& ndoc,
                                  int indice, double impo) {
    if (!condMR) return;
    // The int regime index is compared as a double with DatoIndice.
    int posicion = BuscarDatoIndice(indice);
    // The first row of a regime appends its total row, whose place is the new size: 3 when two
    // rows already existed.
    if (posicion < 0) {
        RegDecJurTotal fila;
        fila.DatoIndice = indice;
        totales_.push_back(fila);
        posicion = static_cast<int>(totales_.size());
    }
    const std::string& clave = Persona(tdoc, ndoc);
    ContarAgente(clave, posicion);
    RegDecJurTotal& fila = totales_[static_cast<std::size_t>(posicion - 1)];
    if (condRCA) {
        fila.NomSujAp += impo;
        // The contribution is rounded per row before it is added. Regime 4 at 0.18 on 1000.555
        // gives 180.0999, which is added as 180.10.
        fila.ContPatPrev += numeros::Redondear(Alicuota(indice) * impo, 2);
    } else if (condDPS) {
        fila.DesPrev += impo;
        ContarAgenteDPS(clave);
    }
}

void DecJur::Rellenar_Grillas_E8(bool condMR, bool condRCA, bool condDPS, const Valor& tdoc, const Valor& ndoc,
                                 double impo) {
    if (!condMR) return;
    const std::string& clave = Persona(tdoc, ndoc);
    // "*" marks that no person is pending, so the first regime-8 row starts a person without
    // merging anything.
    if (claveE8_ == "*") {
        claveE8_ = clave;
        agenteE8_ = {};
    }
    // A different person closes the previous one: its sums go into the regime-8 row and the new
    // person starts at zero.
    if (clave != claveE8_) {
        AcumularEncuadre8(claveE8_);
        claveE8_ = clave;
        agenteE8_ = {};
    }
    if (condRCA) {
        agenteE8_.NomSujAp += impo;
        // Uses rate index 8 for every row here, rounded per row as in the other regimes.
        agenteE8_.ContPatPrev += numeros::Redondear(Alicuota(8) * impo, 2);
    } else if (condDPS) {
        agenteE8_.DesPrev += impo;
        // DPS persons are counted at once rather than at the merge, with the same consecutive-key
        // rule.
        ContarAgenteDPS(clave);
    }
}

void DecJur::AcumularEncuadre8(const std::string& clave) {
    int posicion = BuscarDatoIndice(8);
    if (posicion < 0) {
        RegDecJurTotal fila;
        fila.DatoIndice = 8;
        totales_.push_back(fila);
        posicion = static_cast<int>(totales_.size());
    }
    // The merged person is counted in the regime-8 row, and one merge happens per change of
    // person.
    ContarAgente(clave, posicion);
    RegDecJurTotal& fila = totales_[static_cast<std::size_t>(posicion - 1)];
    fila.NomSujAp += agenteE8_.NomSujAp;
    fila.DesPrev += agenteE8_.DesPrev;
    fila.ContPatPrev += agenteE8_.ContPatPrev;
}

void DecJur::RellenarDetalle(bool condRCA, bool condRSA, bool condAFA, bool condDPSDAS, bool condDES,
                             const std::string& conc, const std::string& deta, double impo, const Valor& tdoc,
                             const Valor& ndoc) {
    const std::array<bool, 5> condiciones = {condRCA, condRSA, condAFA, condDPSDAS, condDES};
    for (std::size_t i = 0; i < condiciones.size(); ++i) {
        if (condiciones[i]) {
            RellenarDetalle(static_cast<int>(i), conc, deta, impo, Persona(tdoc, ndoc));
            return;
        }
    }
}

void DecJur::RellenarDetalle(int rubro, const std::string& conc, const std::string& deta, double impo,
                             const std::string& clavePersona) {
    // A heading outside 0 to 4, such as the -1 from RubroDeConcepto, drops the row.
    if (rubro < 0 || rubro >= static_cast<int>(rubros_.size())) return;
    AcumularConcepto(rubros_[static_cast<std::size_t>(rubro)], conc, deta, impo, clavePersona);
}

void DecJur::ReiniciarDetalle() {
    for (auto& rubro : rubros_) rubro.clear();
    // Clearing the last key lets the first row after a restart count its concept.
    ultimaClaveConcepto_.reset();
}

int DecJur::RubroDeConcepto(std::string_view tipo) {
    if (tipo == "RCA") return 0;
    if (tipo == "RSA") return 1;
    if (tipo == "AFA") return 2;
    if (tipo == "DPS" || tipo == "DAS") return 3;
    if (tipo == "DES") return 4;
    return -1;
}

void DecJur::AcumularConcepto(std::vector<RegDecJurDetalle>& rubro, const std::string& conc, const std::string& deta,
                              double impo, const std::string& clavePersona) {
    RegDecJurDetalle* concepto = nullptr;
    // Linear search by concept code within this heading only.
    for (auto& elemento : rubro)
        if (elemento.DatoIndice == conc) {
            concepto = &elemento;
            break;
        }
    if (concepto == nullptr) {
        RegDecJurDetalle nuevo;
        nuevo.DatoIndice = conc;
        // The description of a concept's first row is kept; later rows only add amounts.
        nuevo.Descrip = std::string(texto::Recortar(deta));
        rubro.push_back(nuevo);
        concepto = &rubro.back();
    }
    concepto->IMPORTE += impo;
    // ultimaClaveConcepto_ is shared by all headings, and a concept counts on each change of
    // concept-and-person pair. Rows (C1,P1), (C1,P1), (C2,P1), (C1,P1) give C1 a count of 2 and C2
    // a count of 1.
    const std::string clave = conc + clavePersona;
    if (ultimaClaveConcepto_ != clave) {
        ++concepto->CANTIDAD;
        ultimaClaveConcepto_ = clave;
    }
}

std::vector<std::string> DecJur::GrabarDJT() {
    // Merging here keeps the last regime-8 person from being lost, and resetting to "*" keeps it
    // from being merged twice if GrabarDJT runs again.
    if (claveE8_ != "*") {
        AcumularEncuadre8(claveE8_);
        claveE8_ = "*";
    }
    std::vector<std::string> lineas;
    std::string titulo;
    for (std::size_t i = 0; i < titulo_.size(); ++i) titulo += (i == 0 ? "" : ";") + titulo_[i];
    lineas.push_back(titulo);
    lineas.push_back("FIN TITULO" + std::string(kEtiquetaVersion));
    // Total rows print in the order their regimes first appeared, not sorted.
    for (const auto& fila : totales_)
        lineas.push_back(N(fila.DatoIndice) + ";" + N(static_cast<double>(fila.CANTIDAD)) + ";" + N(fila.NomSujAp) +
                         ";" + N(fila.DesPrev) + ";" + N(fila.ContPatPrev));
    lineas.push_back("FIN DECTOTAL;" + N(static_cast<double>(cantAgentes_)) + ";" +
                     N(static_cast<double>(cantAgentesDPS_)));

    std::array<double, 5> totalesRubro{};
    double general = 0;
    for (std::size_t r = 0; r < kRubros.size(); ++r) {
        lineas.push_back(kRubros[r].encabezado);
        lineas.push_back(T("Código;Descripción de Concepto Del Empleador;Nº Agentes;Importe;1"));
        lineas.push_back(std::string(29, '-') + ";" + std::string(77, '-') + ";" + std::string(15, '-') + ";" +
                         std::string(17, '-') + ";0");
        for (const auto& concepto : rubros_[r]) {
            lineas.push_back(concepto.DatoIndice + ";" + concepto.Descrip + ";" +
                             N(static_cast<double>(concepto.CANTIDAD)) + ";" + N(concepto.IMPORTE) + ";0");
            totalesRubro[r] += concepto.IMPORTE;
        }
        // Each heading's total also feeds the grand total and the summary lines below.
        lineas.push_back(" ;" + std::string(27, ' ') + kRubros[r].total + "; ;" + N(totalesRubro[r]) + ";1");
        lineas.push_back(kLineaBlanco);
        // With I 100, II 20, III 5, IV 30 and V 10, the grand total is 100 + 20 + 5 - 30 - 10 =
        // 85.
        general = kRubros[r].signo > 0 ? general + totalesRubro[r] : general - totalesRubro[r];
    }
    lineas.push_back(" ;TOTAL GENERAL DE RUBROS (I+II+III-IV-V); ;" + N(general) + ";1");
    lineas.push_back(kLineaBlanco);
    lineas.push_back("Son Pesos : " + NumeroEnLetras(general, 2) + "; ; ; ;0");
    lineas.push_back(kLineaBlanco);
    lineas.push_back(" ;RESUMEN POR TOTALES  (Agentes : " + N(static_cast<double>(cantAgentes_)) + "); ; ;1");
    lineas.push_back(kLineaBlanco);
    // The summary lines reuse totalesRubro, so they match the heading totals printed above.
    for (std::size_t r = 0; r < kRubros.size(); ++r) lineas.push_back(kRubros[r].resumen + N(totalesRubro[r]) + ";1");
    lineas.push_back("FIN DEC_ANALITICA");
    return lineas;
}

}  // namespace teso

/*
 * Checks a declaration report in one forward pass. Revisar runs a Revision whose steps (title,
 * totals, headings, summary, persons) each read their section through one LectorLineasCodificadas
 * and end the chain at the first mismatch, keeping the reason in estado_. State passes between the
 * steps. Totales keeps the agents counter, Rubros keeps each heading's total as written and the
 * running general total, and Resumen and Personas compare against them. RevisarCompanero checks a
 * one-line companion file with its own reader, and EstadoReporte::Mensaje turns the result into
 * the user's message.
 */
#include "declaration/ChequeoReporte.h"

#include "common/LectorLineasCodificadas.h"
#include "common/Numeros.h"
#include "common/Texto.h"
#include "common/Version.h"
#include "declaration/DecJur.h"

#include <array>
#include <cmath>
#include <vector>

namespace teso {

namespace {

// The exact blank line expected after each heading and between the summary parts.
const char* const kLineaBlanco = " ; ; ; ;0";
// Prefix of the general-total line; its amount is compared on its own.
const char* const kTotalGeneral = " ;TOTAL GENERAL DE RUBROS (I+II+III-IV-V); ;";
// Start of the summary line: the agents counter as written and "); ; ;1" complete it.
const char* const kResumen = " ;RESUMEN POR TOTALES  (Agentes : ";
/// Totals rows hold distinct regime indexes 1 to 24: more rows than that is not a report.
constexpr std::size_t kFilasTotalesMaximas = 24;

// Splits at every ';', keeping empty fields: "a;;b" gives "a", "", "b", and an empty line gives
// one empty field, so front() always exists. The views point into `linea`.
std::vector<std::string_view> Campos(std::string_view linea) {
    std::vector<std::string_view> campos;
    std::size_t inicio = 0;
    for (std::size_t fin; (fin = linea.find(';', inicio)) != std::string_view::npos; inicio = fin + 1)
        campos.push_back(linea.substr(inicio, fin - inicio));
    campos.push_back(linea.substr(inicio));
    return campos;
}

// A whole number in range: for 1 to 24, "24" passes while "3.5" and "25" fail.
bool Entero(std::string_view texto, double minimo, double maximo) {
    if (!numeros::EsNumerico(texto)) return false;
    const double valor = numeros::ComoNumero(texto);
    return valor == std::trunc(valor) && valor >= minimo && valor <= maximo;
}

/// Two sums of the same amounts, one read back from their written forms.
bool MismoImporte(double a, double b) { return std::fabs(a - b) <= 0.005 + 1e-9 * std::fabs(b); }

/// "RUBRO I)" from "TOTAL RUBRO I)".
std::string NombreRubro(std::size_t r) { return std::string(texto::Medio(DecJur::Rubro(r).total, 7)); }

/// One pass over a report, section by section, as the writer wrote it. Each step returns
/// false once the report is found damaged or of another version (`estado_` says which).
class Revision {
public:
    explicit Revision(const std::filesystem::path& ruta) : lector_(ruta) {}

    // Each step runs only if the ones before it passed. estado_ stays at its default Sano when
    // nothing failed.
    EstadoReporte Ejecutar() {
        if (!lector_.Abierto()) return {EstadoReporte::Tipo::NoEncontrado, ""};
        if (Titulo() && Totales() && Rubros() && Resumen()) Personas();
        return estado_;
    }

private:
    // Returns false so that checks can read `return condition || Fallar(...)`.
    bool Fallar(std::string detalle) {
        estado_ = {EstadoReporte::Tipo::Danado, std::move(detalle)};
        return false;
    }

    // The reader's count of lines read, which names the current line once a line has been read.
    std::string Linea() const { return T("LA LÍNEA ") + std::to_string(lector_.Numero()); }

    /// The next line into `linea_` and `campos_`; false at a damaged line, a cut line, or the
    /// end of the file where `falta` was still expected.
    bool Leer(const std::string& falta) {
        const auto leida = lector_.Siguiente(linea_);
        if (leida == LectorLineasCodificadas::Resultado::Fin) {
            // A count of 0 at the end means no line was ever read.
            if (lector_.Numero() == 0) return Fallar(T("EL ARCHIVO ESTÁ VACÍO"));
            return Fallar(T("EL ARCHIVO TERMINA DESPUÉS DE ") + Linea() + " Y LE FALTA " + falta);
        }
        return Aceptar(leida);
    }

    /// A line just read: false for a damaged or cut one, else its fields into `campos_`.
    bool Aceptar(LectorLineasCodificadas::Resultado leida) {
        // A last line without its end was cut, whether or not its digits still decode.
        if (lector_.SinFinDeLinea()) return Fallar(Cortado());
        if (leida == LectorLineasCodificadas::Resultado::Danada) return Fallar(lector_.DescribirDano());
        campos_ = Campos(linea_);
        return true;
    }

    std::string Cortado() const { return T("EL ARCHIVO ESTÁ CORTADO EN MEDIO DE ") + Linea(); }

    // The whole line must match exactly, not just a field.
    bool Esperar(std::string_view esperada, const std::string& que) {
        if (!Leer(que)) return false;
        return linea_ == esperada || Fallar(Linea() + " NO ES " + que);
    }

    bool Titulo() {
        if (!Leer(T("EL TÍTULO"))) return false;
        if (texto::Contiene(linea_, "FIN TITULO")) return Fallar(T("FALTA LA LÍNEA DEL TÍTULO"));
        // Either a title that DecJur::LeerTitulo accepts or one of 9 fields, from earlier builds,
        // passes.
        if (!DecJur::LeerTitulo(linea_) && campos_.size() != 9)
            return Fallar(T("EL TÍTULO TIENE ") + std::to_string(campos_.size()) + " CAMPOS EN LUGAR DE 12");
        if (texto::Recortar(campos_.front()).empty()) return Fallar(T("EL TÍTULO NO TIENE EL CÓDIGO DE EMPLEADOR"));
        const std::string finTitulo = T("EL FIN DEL TÍTULO (FIN TITULO)");
        if (!Leer(finTitulo)) return false;
        if (!texto::Contiene(linea_, "FIN TITULO")) return Fallar(Linea() + " NO ES " + finTitulo);
        // The line from its eleventh character on must equal this build's tag. A mismatch is
        // OtraVersion with no detail, not Danado.
        if (texto::Medio(linea_, 11) != kEtiquetaVersion) {
            estado_ = {EstadoReporte::Tipo::OtraVersion, ""};
            return false;
        }
        return true;
    }

    // At most 24 rows before "FIN DECTOTAL": a 25th row that is not the end fails. Each row needs
    // five fields, a whole first field from 1 to 24, and numeric fields after it.
    bool Totales() {
        const std::string fin = T("EL FIN DE LA SECCIÓN DE TOTALES (FIN DECTOTAL)");
        for (std::size_t filas = 0;; ++filas) {
            if (!Leer(fin)) return false;
            if (campos_.front() == "FIN DECTOTAL") break;
            if (filas == kFilasTotalesMaximas) return Fallar(T("LA SECCIÓN DE TOTALES NO TERMINA (FIN DECTOTAL)"));
            bool fila = campos_.size() == 5 && Entero(campos_[0], 1, 24);
            for (std::size_t i = 1; fila && i < campos_.size(); ++i) fila = numeros::EsNumerico(campos_[i]);
            if (!fila) return Fallar(Linea() + T(" NO ES UNA FILA DE TOTALES POR RÉGIMEN"));
        }
        // The end line carries two whole counters. The first is kept as text for the exact summary
        // line and as a number for the persons' check.
        if (campos_.size() != 3 || !Entero(campos_[1], 0, 1e12) || !Entero(campos_[2], 0, 1e12))
            return Fallar(Linea() + T(" NO TIENE LAS CANTIDADES DE AGENTES"));
        agentes_ = campos_[1];
        cantidadAgentes_ = numeros::ComoNumero(agentes_);
        return true;
    }

    // For each heading in turn: the exact heading, a column header of 5 fields ending in "1", a
    // rule starting "-----", concept lines ending in "0", then the total line, which is found by
    // the total's text in its second field.
    bool Rubros() {
        for (std::size_t r = 0; r < DecJur::kCantidadRubros; ++r) {
            const auto textos = DecJur::Rubro(r);
            const std::string nombre = NombreRubro(r);
            if (!Esperar(textos.encabezado, "EL ENCABEZADO DEL " + nombre)) return false;
            if (!Leer("EL ENCABEZADO DE COLUMNAS DEL " + nombre)) return false;
            if (campos_.size() != 5 || campos_.back() != "1")
                return Fallar(Linea() + " NO ES EL ENCABEZADO DE COLUMNAS DEL " + nombre);
            if (!Leer("LA REGLA DEL " + nombre)) return false;
            if (linea_.rfind("-----", 0) != 0 || campos_.size() != 5)
                return Fallar(Linea() + " NO ES LA REGLA DEL " + nombre);
            double suma = 0;
            for (;;) {
                if (!Leer("EL TOTAL DEL " + nombre)) return false;
                if (campos_.size() >= 2 && texto::Contiene(campos_[1], textos.total)) break;
                const std::size_t n = campos_.size();
                if (n < 5 || campos_[n - 1] != "0" || !numeros::EsNumerico(campos_[n - 3]) ||
                    !numeros::EsNumerico(campos_[n - 2]))
                    return Fallar(Linea() + " NO ES UN CONCEPTO DEL " + nombre);
                // The concept's amount is its second-to-last field, whatever the field count.
                suma += numeros::ComoNumero(campos_[n - 2]);
            }
            if (campos_.size() != 5 || campos_.back() != "1" || !numeros::EsNumerico(campos_[3]))
                return Fallar(Linea() + " NO ES EL TOTAL DEL " + nombre);
            const double total = numeros::ComoNumero(campos_[3]);
            if (!MismoImporte(suma, total))
                return Fallar("EL TOTAL DEL " + nombre + " (" + Linea() + T(") NO ES LA SUMA DE SUS CONCEPTOS"));
            // Kept as written, so that the summary line can be rebuilt character for character.
            totales_[r] = std::string(campos_[3]);
            // The first three headings add and the rest subtract: totals 100, 50, 25, 10 and 5
            // give 160.
            general_ += r < 3 ? total : -total;
            if (!Esperar(kLineaBlanco, "LA LINEA EN BLANCO DEL " + nombre)) return false;
        }
        return true;
    }

    bool Resumen() {
        const std::string general = "EL TOTAL GENERAL DE RUBROS";
        if (!Leer(general)) return false;
        if (linea_.rfind(kTotalGeneral, 0) != 0 || campos_.size() != 5 || !numeros::EsNumerico(campos_[3]))
            return Fallar(Linea() + " NO ES " + general);
        if (!MismoImporte(general_, numeros::ComoNumero(campos_[3])))
            return Fallar(general + " (" + Linea() + ") NO COINCIDE CON LOS TOTALES DE LOS RUBROS");
        if (!Esperar(kLineaBlanco, "UNA LINEA EN BLANCO")) return false;
        if (!Leer("EL IMPORTE EN LETRAS")) return false;
        if (linea_.rfind("Son Pesos : ", 0) != 0) return Fallar(Linea() + " NO ES EL IMPORTE EN LETRAS");
        if (!Esperar(kLineaBlanco, "UNA LINEA EN BLANCO")) return false;
        if (!Esperar(kResumen + agentes_ + "); ; ;1", "EL RESUMEN POR TOTALES CON LA CANTIDAD DE AGENTES"))
            return false;
        if (!Esperar(kLineaBlanco, "UNA LINEA EN BLANCO")) return false;
        for (std::size_t r = 0; r < DecJur::kCantidadRubros; ++r) {
            // Each summary line is the heading's summary prefix, its total as written, and ";1".
            const std::string linea = std::string(DecJur::Rubro(r).resumen) + totales_[r] + ";1";
            if (!Esperar(linea, "EL RESUMEN DEL " + NombreRubro(r) + " CON SU TOTAL")) return false;
        }
        if (!Leer(T("EL FIN DE LA DECLARACIÓN (FIN DEC_ANALITICA)"))) return false;
        return campos_.front() == "FIN DEC_ANALITICA" ||
               Fallar(Linea() + T(" NO ES EL FIN DE LA DECLARACIÓN (FIN DEC_ANALITICA)"));
    }

    // Reads to the end of the file, where the end is valid here, unlike in Leer. It counts runs of
    // consecutive lines that share their first two fields: keys A, A, B, A count as 3 agents.
    bool Personas() {
        long long personas = 0;
        std::string anterior;
        for (bool primera = true;; primera = false) {
            const auto leida = lector_.Siguiente(linea_);
            if (leida == LectorLineasCodificadas::Resultado::Fin) break;
            if (!Aceptar(leida)) return false;
            if (campos_.size() < 7) return Fallar(Linea() + " NO ES UNA LINEA DE PERSONA");
            std::string persona = std::string(campos_[0]) + ";" + std::string(campos_[1]);
            if (primera || persona != anterior) ++personas;
            anterior = std::move(persona);
        }
        // Fewer agents than the counter fails; more pass.
        if (static_cast<double>(personas) < cantidadAgentes_)
            return Fallar(T("LA SECCIÓN DE PERSONAS TIENE ") + std::to_string(personas) +
                          " AGENTES Y LA DECLARACION CUENTA " + agentes_ + T(": EL ARCHIVO ESTÁ INCOMPLETO"));
        return true;
    }

    LectorLineasCodificadas lector_;
    std::string linea_;
    std::vector<std::string_view> campos_;
    EstadoReporte estado_;
    std::string agentes_;
    double cantidadAgentes_ = 0;
    std::array<std::string, DecJur::kCantidadRubros> totales_;
    double general_ = 0;
};

}  // namespace

std::string EstadoReporte::Mensaje(std::string_view nombre) const {
    switch (tipo) {
        case Tipo::Sano: return "";
        case Tipo::NoEncontrado: return "NO SE HA ENCONTRADO " + std::string(nombre);
        case Tipo::OtraVersion: return "LA VERSION DEL APLICATIVO ES INCORRECTA";
        case Tipo::Danado:
            return "EL ARCHIVO " + std::string(nombre) + T(" ESTÁ DAÑADO O INCOMPLETO:") + "\r" + detalle;
    }
    // Reached only by a value outside the listed kinds.
    return "";
}

EstadoReporte ChequeoReporte::Revisar(const std::filesystem::path& ruta) {
    try {
        // Any std::exception thrown during the pass becomes Danado with the out-of-memory detail.
        return Revision(ruta).Ejecutar();
    } catch (const std::exception&) {
        return {EstadoReporte::Tipo::Danado, T("NO SE PUDO LEER EL ARCHIVO (FALTA MEMORIA)")};
    }
}

// The checks run in order: empty, cut first line, undecodable line, amount (companion 1 only),
// then any second line.
EstadoReporte ChequeoReporte::RevisarCompanero(const std::filesystem::path& ruta, int digito) {
    LectorLineasCodificadas lector(ruta);
    if (!lector.Abierto()) return {EstadoReporte::Tipo::NoEncontrado, ""};
    std::string linea;
    const auto leida = lector.Siguiente(linea);
    if (leida == LectorLineasCodificadas::Resultado::Fin)
        return {EstadoReporte::Tipo::Danado, T("EL ARCHIVO ESTÁ VACÍO")};
    if (lector.SinFinDeLinea())
        return {EstadoReporte::Tipo::Danado, T("EL ARCHIVO ESTÁ CORTADO EN MEDIO DE LA LÍNEA 1")};
    if (leida == LectorLineasCodificadas::Resultado::Danada)
        return {EstadoReporte::Tipo::Danado, lector.DescribirDano()};
    if (digito == 1 && !numeros::EsNumerico(linea))
        return {EstadoReporte::Tipo::Danado, T("NO CONTIENE EL IMPORTE DEL AJUSTE POR REDONDEO")};
    if (lector.Siguiente(linea) != LectorLineasCodificadas::Resultado::Fin)
        return {EstadoReporte::Tipo::Danado, T("TIENE MÁS DE UNA LÍNEA Y DEBE TENER UNA SOLA")};
    return {};
}

}  // namespace teso

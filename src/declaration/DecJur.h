#pragma once

#include "common/ConjuntoTextos.h"
#include "common/Valor.h"
#include "declaration/RegDecJurDetalle.h"
#include "declaration/RegDecJurTotal.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teso {

/// The person key (`ClavePersona`) of the rows of a walk, remembered for the next rows of the
/// same person: the rows come in person order, and making the key formats two numbers.
class PersonaDeFila {
public:
    const std::string& Clave(const Valor& tdoc, const Valor& ndoc);

private:
    Valor tdoc_;
    Valor ndoc_;
    std::string clave_;
    bool hay_ = false;
};

/// The figures of one declaration: totals by pension regime (regime 8 accumulated person by
/// person), the concept detail of headings I to V, the counters of agents, and the title
/// record; `GrabarDJT` gives the lines of the declaration report.
class DecJur {
public:
    DecJur();

    /// The title record (12 values).
    void titulo(const std::array<std::string, 12>& titulo) { titulo_ = titulo; }

    /// A row of any regime but 8, when `condMR`: counts the person in the regime's row and
    /// adds "RCA" amounts with the employer contribution, or "DPS" discounts.
    void Rellenar_Grillas_NE8(bool condMR, bool condRCA, bool condDPS, const Valor& tdoc, const Valor& ndoc, int indice,
                              double impo);
    /// A row of regime 8, when `condMR`: accumulated for its person, merged into the regime-8
    /// row when another regime-8 person comes (and when writing).
    void Rellenar_Grillas_E8(bool condMR, bool condRCA, bool condDPS, const Valor& tdoc, const Valor& ndoc,
                             double impo);
    /// A row into the concept detail of the first heading whose flag is true.
    void RellenarDetalle(bool condRCA, bool condRSA, bool condAFA, bool condDPSDAS, bool condDES,
                         const std::string& conc, const std::string& deta, double impo, const Valor& tdoc,
                         const Valor& ndoc);
    /// The same for a row of heading `rubro` (0 to 4, see `RubroDeConcepto`; none when outside)
    /// whose person's key is `clavePersona`.
    void RellenarDetalle(int rubro, const std::string& conc, const std::string& deta, double impo,
                         const std::string& clavePersona);
    /// Forgets the concept detail filled so far, to fill it again from the first row.
    void ReiniciarDetalle();
    /// The heading of the concept detail a row of concept type `tipo` (upper case) goes to:
    /// 0 "RCA", 1 "RSA", 2 "AFA", 3 "DPS" or "DAS", 4 "DES"; -1 for any other.
    static int RubroDeConcepto(std::string_view tipo);

    /// The plain lines of the declaration proper, from the title to "FIN DEC_ANALITICA"; merges
    /// a pending regime-8 person first.
    std::vector<std::string> GrabarDJT();

    [[nodiscard]] const std::vector<RegDecJurTotal>& Totales() const { return totales_; }
    /// Heading 1 to 5.
    [[nodiscard]] const std::vector<RegDecJurDetalle>& Rubro(int i) const {
        return rubros_.at(static_cast<std::size_t>(i - 1));
    }
    [[nodiscard]] long CantAgentes() const { return cantAgentes_; }
    [[nodiscard]] long CantAgentesDPS() const { return cantAgentesDPS_; }

    /// The 12 values of a title line. The bar-code text (value 11) may itself hold ";" (the
    /// digit pair 26 is drawn by character 59), so it is taken as everything between the
    /// tenth separator and the last one. nullopt when the line has fewer than 12 fields.
    static std::optional<std::array<std::string, 12>> LeerTitulo(std::string_view linea);

    /// The five headings as the report writes them (index 0 to 4 for I to V): the heading line,
    /// the text of its total line ("TOTAL RUBRO I)") and the start of its summary line, up to
    /// the total. Empty texts for an index outside.
    struct TextosRubro {
        std::string_view encabezado;
        std::string_view total;
        std::string_view resumen;
    };
    static TextosRubro Rubro(std::size_t indice);
    /// How many headings the report holds (5).
    static constexpr std::size_t kCantidadRubros = 5;

    /// Employer contribution rate by regime index (0 to 24).
    static double Alicuota(int indice);

private:
    const std::string& Persona(const Valor& tdoc, const Valor& ndoc) { return persona_.Clave(tdoc, ndoc); }
    int BuscarDatoIndice(double valor) const;
    void ContarAgente(const std::string& clave, int posicion);
    void ContarAgenteDPS(const std::string& clave);
    void AcumularEncuadre8(const std::string& clave);
    void AcumularConcepto(std::vector<RegDecJurDetalle>& rubro, const std::string& conc, const std::string& deta,
                          double impo, const std::string& clavePersona);

    std::array<std::string, 12> titulo_;
    std::vector<RegDecJurTotal> totales_;
    std::array<std::vector<RegDecJurDetalle>, 5> rubros_;
    RegDecJurTotal agenteE8_;
    std::string claveE8_ = "*";
    std::array<std::optional<std::string>, 26> ultimoAgenteFila_;
    std::optional<std::string> ultimaClaveConcepto_;
    long cantAgentes_ = 0;
    /// Persons already in the agents total: a person is counted once, also when its regime-8
    /// rows are merged after other persons' rows.
    ConjuntoTextos agentesContados_;
    long cantAgentesDPS_ = 0;
    std::optional<std::string> ultimoAgenteDPS_;
    PersonaDeFila persona_;
};

/// The person key of a row: the plain text of the document type followed by the number.
std::string ClavePersona(const Valor& tdoc, const Valor& ndoc);

}  // namespace teso

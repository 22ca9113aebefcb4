#pragma once

#include "viewer/ArchivoRegistros.h"
#include "viewer/LineaVisor.h"
#include "viewer/TemasManual.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace teso {

/// What "I&mprimir" prints; the values are the indexes of the option controls.
enum class RangoImpresion { Completo = 0, DesdePosActual = 1, PaginaVisible = 2 };

/// The report viewer without its window: a record file shown page by page, the moves by line
/// and page, the page size, the two searches, the manual's topics and what each print range
/// prints. The window only draws `Lineas()` and forwards the user's presses.
///
/// The page is kept as its first record (`Tope`) and its number of lines; `Posicion` is the
/// record after the last one shown. On a full page the top is `Posicion - LineasPagina()`;
/// keeping it by itself keeps every move right on a page cut short by the end of the file
/// (a search hit or a topic near the end).
class ModeloVisor {
public:
    static constexpr int kLineasIniciales = 29;
    static constexpr int kLineasMinimas = 11;

    /// Shows the first page of `archivo` with 29 lines; with `conTemas` the topic list is
    /// read first. The navigation rule is applied.
    ModeloVisor(ArchivoRegistros archivo, bool conTemas);

    [[nodiscard]] std::int64_t Total() const { return archivo_.Total(); }
    [[nodiscard]] int LineasPagina() const { return static_cast<int>(lineas_.size()); }
    [[nodiscard]] std::int64_t Tope() const { return tope_; }
    [[nodiscard]] std::int64_t Posicion() const { return posicion_; }
    /// The page's lines, exactly `LineasPagina()` of them; lines past the end are empty.
    [[nodiscard]] const std::vector<LineaVisor>& Lineas() const { return lineas_; }
    /// Whether the first line is marked (light grey) as a search hit or a chosen topic.
    [[nodiscard]] bool PrimeraMarcada() const { return marcada_; }
    /// Integer percentage of the file shown so far (100 × Posicion ÷ Total); an empty file
    /// is shown whole: 100.
    [[nodiscard]] int Porcentaje() const;

    /// Whether the moves, the searches and the print ranges "Completo" and "Desde pos.
    /// Actual" are enabled: only when the file does not fit on the page.
    [[nodiscard]] bool NavegacionHabilitada() const { return Total() > LineasPagina(); }
    [[nodiscard]] RangoImpresion Rango() const { return rango_; }
    /// Chooses the print range. False, and nothing changes, for a disabled range.
    bool ElegirRango(RangoImpresion rango);

    /// "&Av Linea": one line down while the page is full and not at the end.
    void AvLinea();
    /// "&Ret Linea": one line up unless the page starts at the first record.
    void RetLinea();
    /// "A&v Página": the page after this one, or the last full page.
    void AvPagina();
    /// "R&et Página": the page before this one, or the first.
    void RetPagina();
    /// "Pag. &Inicial".
    void PagInicial();
    /// "Pag &Fin": the last full page.
    void PagFin();

    /// "+": adds lines to the page, at most `lugar` (how many more fit on the screen), and
    /// stops once the page holds the whole file and one line more. A page at the end of the
    /// file grows upwards so that it stays full. Returns the lines added.
    int Agrandar(int lugar);
    /// "-": removes one line unless the page has 11. False when nothing changed.
    bool Achicar();

    /// Looks for `buscado` (ignoring case, in the whole record, style code included) from
    /// record 0, or from the record right below the page's top one. A hit becomes the page's
    /// first line, marked; without a hit the page stays as it was and the result is false.
    /// An empty text finds nothing. The text is kept as `TextoBuscado`.
    bool Buscar(bool desdePrincipio, const std::string& buscado);
    [[nodiscard]] const std::string& TextoBuscado() const { return buscado_; }

    /// The manual's topics (empty for a report).
    [[nodiscard]] const TemasManual& Temas() const { return temas_; }
    /// Shows the page that starts at topic `indice`, first line marked. False, nothing
    /// changed, for the closing entry or an index outside the list.
    bool MostrarTema(std::size_t indice);

    /// Hands the lines of `rango` to `linea` in order: every record, the records from the
    /// page's top, or the page's own lines (empty ones included). The page shows again
    /// afterwards. False when the file could not be read to the end.
    bool Imprimir(RangoImpresion rango, const std::function<void(const LineaVisor&)>& linea);
    /// Hands the lines of topic `indice` (its heading up to the record before the next entry).
    /// Then shows the page that starts at the topic. False for a non-topic or a read failure.
    bool ImprimirTema(std::size_t indice, const std::function<void(const LineaVisor&)>& linea);

    /// Whether the file is still there as it was opened (see `ArchivoRegistros::Vigente`).
    [[nodiscard]] bool ArchivoVigente() const { return archivo_.Vigente(); }
    [[nodiscard]] const ArchivoRegistros& Archivo() const { return archivo_; }

private:
    void MostrarPagina(std::int64_t desde);
    void HabilitarNavegacion();
    bool ImprimirRegistros(std::int64_t desde, std::int64_t hasta, const std::function<void(const LineaVisor&)>& linea);
    [[nodiscard]] std::int64_t UltimaPaginaLlena() const;

    ArchivoRegistros archivo_;
    TemasManual temas_;
    std::vector<LineaVisor> lineas_;
    std::int64_t tope_ = 0;
    std::int64_t posicion_ = 0;
    bool marcada_ = false;
    RangoImpresion rango_ = RangoImpresion::PaginaVisible;
    std::string buscado_;
};

}  // namespace teso

#pragma once

#include "common/ArchivoAtomico.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace teso {

/// Style code of a report line: font size, bold digit, italic digit.
enum class Estilo { Normal, Cursiva, Negrita };

/// An error report being written: every line is 80 characters of text (cut or filled with
/// spaces), a four-character style code and CR LF, 86 bytes, so the viewer can address the
/// file by record. The report is written beside its final name and takes that name only when
/// `Cerrar` succeeds; a report that is dropped unfinished leaves nothing behind, so a partial
/// report is never shown as complete.
class ReporteErrores {
public:
    /// Opens the report to be written at `ruta`; check `Abierto`.
    explicit ReporteErrores(std::filesystem::path ruta) : ruta_(ruta), archivo_(std::move(ruta)) {}

    [[nodiscard]] bool Abierto() const { return archivo_.Abierto(); }

    /// Writes one line.
    void Linea(std::string_view texto, Estilo estilo = Estilo::Normal);
    /// Writes a blank line (80 spaces, plain).
    void Blanco() { Linea(""); }

    /// Record lines written per section (a table of stage 1, a check of stage 2): a table of
    /// millions of bad records must not fill the disk with its report.
    static constexpr long kLineasRegistroMaximas = 1000;
    /// Writes one line about a record (plain) while the section holds fewer than
    /// kLineasRegistroMaximas of them; past that the line is only counted.
    void LineaRegistro(std::string_view texto);
    /// Ends the record lines of a section: when some were left out, writes one line that says
    /// how many ("  ... y 2500 errores más de esta tabla, no listados (se listan 1000)"); the
    /// count starts again for the next section.
    void FinRegistros();

    /// Appends the lines of another report, finished (`Cerrar`) at `ruta`: a section written
    /// apart. False, with nothing appended, when it cannot be read.
    bool Anexar(const std::filesystem::path& ruta);

    /// Finishes the file and gives it its name (replacing an earlier file of that name).
    /// False when anything could not be written; the report then does not exist.
    bool Cerrar() { return archivo_.Confirmar(); }
    /// Drops the report: nothing is left on disk.
    void Descartar() { archivo_.Descartar(); }

    [[nodiscard]] const std::filesystem::path& Ruta() const { return ruta_; }
    /// Why the report could not be written ("EL DISCO ESTÁ LLENO"...); empty while nothing
    /// failed.
    [[nodiscard]] std::string Causa() const { return archivo_.Causa(); }

    /// A report line of 86 bytes.
    static std::string FormarLinea(std::string_view texto, Estilo estilo);

private:
    std::filesystem::path ruta_;
    ArchivoAtomico archivo_;
    long lineasRegistro_ = 0;  ///< record lines of the current section, written or not
};

}  // namespace teso

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace teso {

/// What the whole check of a declaration report (or of a companion file) found.
struct EstadoReporte {
    enum class Tipo { Sano, NoEncontrado, OtraVersion, Danado };
    Tipo tipo = Tipo::Sano;
    /// For `Danado`: the problem in words (Windows-1252), such as "LA LÍNEA 4 (BYTE 310) NO SE
    /// PUEDE DECODIFICAR" or "FALTA EL FIN DE LA SECCIÓN DE TOTALES (FIN DECTOTAL)".
    std::string detalle;

    [[nodiscard]] bool Sano() const { return tipo == Tipo::Sano; }
    /// The message for the user about the file `nombre`: "NO SE HA ENCONTRADO " + name, "LA
    /// VERSION DEL APLICATIVO ES INCORRECTA", or "EL ARCHIVO " + name + " ESTÁ DAÑADO O
    /// INCOMPLETO:", CR, the detail. Empty when sound.
    [[nodiscard]] std::string Mensaje(std::string_view nombre) const;
};

/// The whole check of a declaration report (".DJ") before it is shown, printed, exported or
/// added to the sending archive. A report is read once, line by line, and must be what the
/// report writer produces: every line encoded and ended by its line end; one title line of
/// 12 fields (9 in reports of earlier builds) followed by "FIN TITULO" and this version's
/// tag; totals rows of five numbers ended by "FIN DECTOTAL" and the two agent counters; the
/// five headings in order, each with its header, rule, concept lines, total line and blank
/// line, each total equal to the sum of its concepts; the general total, the amount in words,
/// the summary (the agents counter and the five totals repeated) and "FIN DEC_ANALITICA";
/// then the person lines of 7 fields, holding at least as many agents as the counter says.
/// A cut file, a flipped byte in a figure, a missing section are found here; a flipped byte
/// inside a name cannot be told from a real name.
class ChequeoReporte {
public:
    /// Checks the report at `ruta`. Never throws.
    static EstadoReporte Revisar(const std::filesystem::path& ruta);

    /// Checks companion file `digito` (1 or 2): exactly one encoded line with its line end;
    /// companion 1 holds an amount. Never throws.
    static EstadoReporte RevisarCompanero(const std::filesystem::path& ruta, int digito);
};

}  // namespace teso

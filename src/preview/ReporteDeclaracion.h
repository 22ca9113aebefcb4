#pragma once

#include "preview/HojaDeclaracion.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace teso {

class Dialogos;
class LectorLineasCodificadas;
class LlenadoTotales;

/// A declaration report (".DJ") read as the sheets of the official form (`MostrarReporte`):
/// sheet 1 the totals, then the detail sheets of the analytic section (57 rows each; the
/// summary that begins with "RESUMEN POR TOTALES" starts a new sheet when 51 or more rows
/// are used), then the person sheets (49 rows each, at least one). Missing companion files
/// are created on opening.
///
/// Opening reads the whole file once to check it and to find where each sheet starts; the
/// rows of a detail or person sheet are read again from the file when `Hoja` asks for them,
/// so a report of hundreds of thousands of person lines costs a few bytes per sheet.
class ReporteDeclaracion {
public:
    /// Opens the report `nombre` of the folder `carpetaReportes` (REPORTES_OK, or the folder of
    /// a report given by path). On failure shows its critical message (title " ERROR") through
    /// `dialogos` and returns null: "NO SE HA ENCONTRADO " + name for a missing report,
    /// "LA VERSION DEL APLICATIVO ES INCORRECTA" for another version tag, a damaged-report
    /// message for a line that is not encoded or a title without its end, a damaged-companion
    /// message when companion "1" holds no amount.
    static std::unique_ptr<ReporteDeclaracion> Abrir(const std::filesystem::path& carpetaReportes,
                                                     const std::string& nombre, Dialogos& dialogos);

    /// The report's file name, as given.
    [[nodiscard]] const std::string& Nombre() const { return nombre_; }
    /// The folder the report was read from.
    [[nodiscard]] const std::filesystem::path& Carpeta() const { return carpeta_; }
    /// Number of sheets (at least 3: totals, one detail and one person sheet).
    [[nodiscard]] int CantidadHojas() const;
    /// Kind of sheet `hoja` (1 to CantidadHojas()); a number outside gives `Personas`.
    [[nodiscard]] TipoHoja Tipo(int hoja) const;
    /// The twelve title fields (a title of 9 fields gets two empty ones and an empty 12th).
    [[nodiscard]] const std::array<std::string, 12>& Titulo() const { return titulo_; }
    /// The figures of the totals sheet.
    [[nodiscard]] const TotalesDeclaracion& Totales() const { return totales_; }

    /// Sheet `hoja` ready to paint; nullopt for a number outside 1 to CantidadHojas(). When the
    /// file has changed or gone since opening, the rows it can no longer read stay blank.
    [[nodiscard]] std::optional<HojaDeclaracion> Hoja(int hoja) const;

    /// Where a detail or person sheet begins in the file and how many rows it has.
    struct Tramo {
        std::int64_t inicio = 0;
        long linea = 1;
        int filas = 0;
    };

private:
    /// The adjustment of the totals sheet, companion "1": 0 when it does not exist; nullopt
    /// when its first line is damaged or is not an amount.
    [[nodiscard]] std::optional<double> Ajuste() const;
    ReporteDeclaracion() = default;
    bool Leer(Dialogos& dialogos);
    bool LeerTitulo(LectorLineasCodificadas& lineas, Dialogos& dialogos);
    bool LeerSecciones(LectorLineasCodificadas& lineas, LlenadoTotales& llenado);
    void LeerFilas(const Tramo& tramo, HojaDeclaracion& hoja) const;

    std::filesystem::path carpeta_;
    std::string nombre_;
    std::array<std::string, 12> titulo_;
    TotalesDeclaracion totales_;
    std::vector<Tramo> detalle_;
    std::vector<Tramo> personas_;
};

}  // namespace teso

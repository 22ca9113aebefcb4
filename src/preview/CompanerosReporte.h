#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace teso {

/// The two companion files of a declaration report in REPORTES_OK: the report's name with
/// "1" (the rounding adjustment of the employer contributions) and with "2" appended, each
/// one encoded line.
class CompanerosReporte {
public:
    /// The name of companion `digito` (1 or 2) of a report.
    static std::string Nombre(std::string_view reporte, int digito);

    /// Creates each missing companion holding the encoded line "0", written whole or not at
    /// all. False when one could not be written (the folder is read-only, the disk full).
    static bool CrearFaltantes(const std::filesystem::path& carpetaReportes, std::string_view reporte);

    /// The adjustment of the totals sheet `hoja` (companion `hoja`): 0 when that companion does
    /// not exist; nullopt when it exists but its first line is damaged or is not an amount.
    static std::optional<double> Ajuste(const std::filesystem::path& carpetaReportes, std::string_view reporte,
                                        int hoja);
};

}  // namespace teso

#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace teso {

/// The two companion files of a declaration report in REPORTES_OK: the report's name with
/// "1" (the rounding adjustment of the employer contributions) and with "2" appended, each
/// one encoded line. The preview and "Adicionar  a ZIP" create them when missing.
class CompanerosReporte {
public:
    /// The name of companion `digito` (1 or 2) of a report.
    static std::string Nombre(std::string_view reporte, int digito);

    /// Finds both companions (letter case ignored) and creates each missing one holding the
    /// encoded line "0", written whole or not at all. Their paths, or nullopt with `fallido`
    /// naming the companion that could not be written, CR and why (read-only folder, full
    /// disk).
    static std::optional<std::array<std::filesystem::path, 2>> Asegurar(const std::filesystem::path& carpetaReportes,
                                                                        std::string_view reporte, std::string& fallido);
};

}  // namespace teso

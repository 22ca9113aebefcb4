/*
 * Names, creates and reads the two companion files of a report. Each companion is the report name
 * plus a digit. A missing one is created through an atomic write holding one encoded "0" line, and
 * it is read back with LineasReporte, whose first decoded line must be a number.
 */
#include "preview/CompanerosReporte.h"

#include "common/ArchivoAtomico.h"
#include "common/LineaCodificada.h"
#include "common/Numeros.h"
#include "preview/LineasReporte.h"

#include <system_error>

namespace teso {

std::string CompanerosReporte::Nombre(std::string_view reporte, int digito) {
    return std::string(reporte) + std::to_string(digito);
}

bool CompanerosReporte::CrearFaltantes(const std::filesystem::path& carpetaReportes, std::string_view reporte) {
    bool todos = true;
    for (const int digito : {1, 2}) {
        const auto ruta = carpetaReportes / Nombre(reporte, digito);
        std::error_code ec;
        // An existing companion is left as it is, even a damaged one; a failed existence check
        // reports false, so the file is then written.
        if (std::filesystem::exists(ruta, ec)) continue;
        ArchivoAtomico archivo(ruta);
        archivo.Escribir(CodificarLinea("0") + "\r\n");
        // Confirmar runs before the &&, so each missing companion is attempted even after an
        // earlier one failed.
        todos = archivo.Confirmar() && todos;
    }
    return todos;
}

std::optional<double> CompanerosReporte::Ajuste(const std::filesystem::path& carpetaReportes,
                                                std::string_view reporte, int hoja) {
    const auto ruta = carpetaReportes / Nombre(reporte, hoja);
    std::error_code ec;
    if (!std::filesystem::exists(ruta, ec)) return 0.0;
    LineasReporte lineas(ruta);
    std::string primera;
    if (lineas.Siguiente(primera) != LineasReporte::Resultado::Linea || !numeros::EsNumerico(primera))
        return std::nullopt;
    return numeros::ComoNumero(primera);
}

}  // namespace teso

/*
 * Builds companion names by appending a digit to the report name. It finds each companion ignoring
 * case, or writes it through ArchivoAtomico.
 */
#include "transfer/CompanerosReporte.h"

#include "common/ArchivoAtomico.h"
#include "common/LineaCodificada.h"
#include "transfer/ArchivoEnCarpeta.h"

namespace teso {

std::string CompanerosReporte::Nombre(std::string_view reporte, int digito) {
    return std::string(reporte) + std::to_string(digito);
}

std::optional<std::array<std::filesystem::path, 2>> CompanerosReporte::Asegurar(
    const std::filesystem::path& carpetaReportes, std::string_view reporte, std::string& fallido) {
    std::array<std::filesystem::path, 2> rutas;
    for (const int digito : {1, 2}) {
        const std::string nombre = Nombre(reporte, digito);
        // Digit 1 fills index 0 and digit 2 fills index 1.
        auto& ruta = rutas[static_cast<std::size_t>(digito - 1)];
        // An existing companion is kept as found and never rewritten.
        if (auto existente = ArchivoEnCarpeta(carpetaReportes, nombre)) {
            ruta = *existente;
            continue;
        }
        ruta = carpetaReportes / nombre;
        ArchivoAtomico archivo(ruta);
        archivo.Escribir(CodificarLinea("0") + "\r\n");
        // Stops at the first failure; companion 1, if already written, stays on disk.
        if (!archivo.Confirmar()) {
            fallido = nombre + ":\r" + archivo.Causa();
            return std::nullopt;
        }
    }
    return rutas;
}

}  // namespace teso

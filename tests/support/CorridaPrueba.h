#pragma once

#include "GeneradorNomina.h"
#include "common/CarpetaPrograma.h"
#include "declaration/Verificacion.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"
#include "support/FakePantalla.h"

#include <optional>
#include <string>

namespace teso::prueba {

/// A whole verification in a temporary program folder (model tables and working folders in
/// place) on a generated payroll, through the same sequence as "&Verificar": the request names
/// the payroll's folder, the employer of the payroll, declaration 1, first of the month.
class CorridaPrueba {
public:
    explicit CorridaPrueba(const bench::OpcionesNomina& opciones);
    /// A run on a copy of the tables of `nomina`, for the employer of an employer file line.
    CorridaPrueba(const std::filesystem::path& nomina, const std::string& lineaEmpleador);

    /// Runs the sequence for `pedido`. nullopt when it was refused before the run.
    std::optional<ResultadoCorrida> Ejecutar();

    /// The bytes of the run's error report ("" when there is none), with the date and time of
    /// its header masked.
    [[nodiscard]] std::string Reporte() const;
    /// The error report as it is on disk.
    [[nodiscard]] std::filesystem::path RutaReporte() const;

    CarpetaTemporal raiz;
    std::filesystem::path programa;
    std::filesystem::path datos;
    CarpetaPrograma carpetaPrograma;
    PedidoVerificacion pedido;
    FakePantalla pantalla;
    DialogosGuionados dialogos;
    ResultadoVerificacion resultado;  ///< of the last `Ejecutar`
    std::string nombreReporteErr;
    std::string nombreReporteDJ;
    std::string nombreArchivoZip;
};

/// Writes the model tables and the working folders into a program folder.
void PrepararCarpetaPrograma(const std::filesystem::path& programa);

/// Compares a report with its golden file under tests/<subsistema>/cases/; with
/// TESO_ACTUALIZAR_ESPERADOS=1 in the environment the golden file is written instead.
void CompararConEsperado(const std::string& obtenido, const std::string& archivoEsperado);

}  // namespace teso::prueba

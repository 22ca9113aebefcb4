#pragma once

#include "GeneradorNomina.h"
#include "common/CarpetaPrograma.h"
#include "declaration/GeneraDecJurada.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"
#include "support/FakePantalla.h"

#include <optional>
#include <string>

namespace teso::prueba {

/// A whole verification run in a temporary program folder (model tables and working folders
/// in place) on a generated payroll, with the main screen filled as after the detection:
/// employer of the payroll, declaration 1, first of the month, 12/2002, liquidation 1.
class CorridaPrueba {
public:
    explicit CorridaPrueba(const bench::OpcionesNomina& opciones);
    /// A run on a copy of the tables of `nomina`, for the employer of an employer file line.
    CorridaPrueba(const std::filesystem::path& nomina, const std::string& lineaEmpleador);

    /// Runs the employer test and, when it passes, the run. nullopt when the run was refused.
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
    FakePantalla pantalla;
    DialogosGuionados dialogos;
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

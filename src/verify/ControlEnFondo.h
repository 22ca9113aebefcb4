#pragma once

#include "verify/Colec_VDBF.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace teso {

class Dialogos;
class Pantalla;
class MarcasBorrado;
class PasoEnFondo;

/// The record checks of one input table of stage 1 made on a second thread while the run checks
/// the tables before it: the table's record lines and summary (what the run writes for it after
/// its structure) go to a section file of the working folder, which the run copies into the
/// report at the table's turn, so the report is the one the serial run writes. The section
/// exists only when every record was checked: any trouble (a table that does not open, a stop, a
/// file that cannot be written) leaves none, and the run then checks the table itself, saying
/// what it finds there; nothing is said from the second thread.
class ControlEnFondo {
public:
    /// What the checks of the section found.
    struct Seccion {
        long registros = 0;  ///< records the table counted
        long errores = 0;    ///< errors written in the section
    };

    /// Starts checking table `tabla` of folder `carpetaDatos` with the run's items; the section
    /// goes to `ruta`. The table's live records are listed with the run's memory `marcas`.
    ControlEnFondo(const ItemsCorrida& items, std::string tabla, std::string carpetaDatos, std::filesystem::path ruta,
                   std::shared_ptr<MarcasBorrado> marcas);
    ~ControlEnFondo();
    ControlEnFondo(const ControlEnFondo&) = delete;
    ControlEnFondo& operator=(const ControlEnFondo&) = delete;

    [[nodiscard]] const std::string& Tabla() const { return tabla_; }
    [[nodiscard]] const std::filesystem::path& Ruta() const { return ruta_; }

    /// Waits for the checks, relaying their progress to `pantalla` (a stop asked there stops
    /// them too); the section when it is complete.
    std::optional<Seccion> Esperar(Pantalla& pantalla, Dialogos& dialogos);
    /// Stops the checks and drops their section.
    void Descartar();

private:
    std::string tabla_;
    std::filesystem::path ruta_;
    std::optional<Seccion> seccion_;
    std::unique_ptr<PasoEnFondo> paso_;
};

}  // namespace teso

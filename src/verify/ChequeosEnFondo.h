#pragma once

#include "common/CarpetaPrograma.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace teso {

class Dialogos;
class Pantalla;
class PasoEnFondo;

/// The last checks of stage 2 made on a second thread while the run makes the ones before
/// them (they walk other work tables): each check's section (its title, lines and summary) goes
/// to a file of the working folder, which the run copies into the report at the check's turn,
/// so the report is the one the serial run writes. A check that cannot be made there (its table
/// does not open, it cannot prepare what it needs, a stop, a file that cannot be written) leaves
/// no section, and the run then makes it itself, saying what it finds; nothing is said from the
/// second thread.
class ChequeosEnFondo {
public:
    /// A check's section, complete.
    struct Seccion {
        std::filesystem::path ruta;
        bool limpio = false;  ///< the check found nothing
    };

    /// Starts the checks from the `desde`-th on (0-based, in the order of the stage), with the
    /// stage's work tables already made in `programa`'s working folder.
    ChequeosEnFondo(const CarpetaPrograma& programa, std::string carpetaDatos, std::size_t desde);
    ~ChequeosEnFondo();
    ChequeosEnFondo(const ChequeosEnFondo&) = delete;
    ChequeosEnFondo& operator=(const ChequeosEnFondo&) = delete;

    /// The section of the `indice`-th check once every check here is done (waiting for them
    /// the first time, relaying their progress to `pantalla`; a stop asked there stops them);
    /// nullopt, without waiting, for a check before the ones made here, and nullopt for one
    /// that left no section.
    std::optional<Seccion> Tomar(std::size_t indice, Pantalla& pantalla, Dialogos& dialogos);
    /// Stops the checks and drops their sections (their files too).
    void Descartar();

    /// The name of the `indice`-th check's section in the working folder.
    static std::string NombreSeccion(std::size_t indice);

private:
    void BorrarSecciones();

    std::size_t desde_;
    std::vector<std::optional<Seccion>> secciones_;
    std::unique_ptr<PasoEnFondo> paso_;
};

}  // namespace teso

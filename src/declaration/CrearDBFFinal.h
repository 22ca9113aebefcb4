#pragma once

#include "common/CarpetaPrograma.h"
#include "data/Apertura.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace teso {

class Dialogos;
class Pantalla;

/// Fills the four final tables of a run without errors (`DEMFINAL`, `AFIFINAL`, `REVFINAL`,
/// `SALFINAL`) from the input tables, agents, posts and salary rows carrying the
/// agent's CUIL, and shows how many records were read and taken over.
class CrearDBFFinal {
public:
    /// Puts empty copies of the model tables in `destino` (the run's working folder: the run
    /// puts the tables in `ENVIOS` with its other outputs at its end). The input tables are
    /// those of `carpetaDatos`; `pantalla` shows the progress.
    CrearDBFFinal(const CarpetaPrograma& programa, std::string carpetaDatos, std::filesystem::path destino,
                  Pantalla& pantalla, Dialogos& dialogos);

    /// Prepares the agents' seniorities (`RVPREVIO`, in `destino`), builds the tables and shows
    /// the counts summary. `Clcr` holds the four input tables with their record counts. True
    /// when every final table received records; false without summary when the seniorities
    /// could not be prepared (`FallaPreparacion`).
    bool Generar(const std::vector<CantidadRegTablas>& Clcr);

    /// Whether the last `Generar` failed before the final tables, while preparing the agents'
    /// seniorities (`RVPREVIO`) or sizing the final tables after the input tables: the reason
    /// has been shown and no summary.
    [[nodiscard]] bool FallaPreparacion() const { return fallaPreparacion_; }

    /// Records taken over by each final table in the last `Generar`.
    [[nodiscard]] const std::array<long, 4>& Capturados() const { return capturados_; }

private:
    std::string SentenciaEmpleador(const std::string& destino) const;
    bool PrepararPrevio(const std::string& trabajo);
    bool AmpliarFinales();

    const CarpetaPrograma& programa_;
    std::string carpetaDatos_;
    std::filesystem::path destino_;
    Pantalla& pantalla_;
    Dialogos& dialogos_;
    Apertura base_;
    std::array<long, 4> capturados_{};
    bool fallaPreparacion_ = false;
};

}  // namespace teso

#pragma once

#include "common/CarpetaPrograma.h"

#include <memory>
#include <string>

namespace teso {

class Dialogos;
class Pantalla;
class PasoEnFondo;

/// Stage 2's work tables made while stage 1 checks the input tables, on two threads: the
/// tables of counts on one, the table of personal contributions (as long to group as the
/// three others together) on another. The run waits for them at the start of stage 2, where
/// their progress and messages reach the user as if the run had made the statements itself,
/// one after the other: the counts' first, then, only when those were all made, the
/// contributions', and last the indexes, which the run makes itself (they only name their
/// fields).
class TablasTransEnFondo {
public:
    /// Starts the tables from the data folder `carpetaDatos` in `programa`'s working folder.
    TablasTransEnFondo(const CarpetaPrograma& programa, std::string carpetaDatos);
    ~TablasTransEnFondo();
    TablasTransEnFondo(const TablasTransEnFondo&) = delete;
    TablasTransEnFondo& operator=(const TablasTransEnFondo&) = delete;

    /// Waits for the tables, relaying their progress to `pantalla` (a stop asked there stops
    /// them) and their messages to `dialogos`, then makes the indexes; true when every
    /// statement was made.
    bool Esperar(Pantalla& pantalla, Dialogos& dialogos);
    /// Stops the tables and drops their messages: the run ended without using them.
    void Descartar();

private:
    const CarpetaPrograma& programa_;
    std::string carpetaDatos_;
    bool conteos_ = false;  ///< what the counts' step gave
    bool aportes_ = false;  ///< what the contributions' step gave
    std::unique_ptr<PasoEnFondo> pasoConteos_;
    std::unique_ptr<PasoEnFondo> pasoAportes_;
};

}  // namespace teso

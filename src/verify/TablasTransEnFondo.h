#pragma once

#include "common/CarpetaPrograma.h"
#include "verify/CrearTablasTrans.h"

#include <array>
#include <memory>
#include <string>

namespace teso {

class Dialogos;
class Pantalla;
class PasoEnFondo;

/// Stage 2's work tables made while stage 1 checks the input tables, on three threads: the
/// tables of counts on one, the table of the posts with salary rows on another, the table of
/// personal contributions on a third (each of the last two groups the whole salary table). The
/// run waits for them at the start of stage 2, where their progress and messages reach the
/// user as if the run had made the statements itself, one after the other: each part's only
/// when the parts before it were all made, and last the indexes, which the run makes itself
/// (they only name their fields).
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
    static constexpr std::array<CrearTablasTrans::Parte, 3> kPartes{
        CrearTablasTrans::Parte::Conteos, CrearTablasTrans::Parte::Cargos, CrearTablasTrans::Parte::Aportes};

    const CarpetaPrograma& programa_;
    std::string carpetaDatos_;
    std::array<bool, kPartes.size()> hechas_{};  ///< what each part's step gave
    std::array<std::unique_ptr<PasoEnFondo>, kPartes.size()> pasos_;
};

}  // namespace teso

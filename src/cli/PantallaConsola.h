#pragma once

#include "common/Pantalla.h"

#include <cstdio>
#include <string>

namespace teso::cli {

/// The main screen of `tesodj` on a terminal: one line on standard error that shows the
/// run's caption (the stage and the table it works on), a bar and the per cent done, redrawn
/// in place. Where standard error is not a terminal (a log, a pipe) it writes nothing, so
/// batch logs hold only the messages.
class PantallaConsola : public Pantalla {
public:
    /// Draws on `salida` when `activa`; otherwise only keeps the values.
    PantallaConsola(std::FILE* salida, bool activa);
    /// Standard error, drawn when it is a terminal.
    static PantallaConsola ErrorEstandar();
    ~PantallaConsola() override;

    PantallaConsola(const PantallaConsola&) = delete;
    PantallaConsola& operator=(const PantallaConsola&) = delete;

    void Leyenda(const std::string& texto) override;
    [[nodiscard]] int AnchoBarra() const override { return ancho_; }
    void PonerAnchoBarra(int ancho) override;
    void PresionarVista(VistaReportes /*vista*/) override {}

    /// The per cent the bar's width stands for (0 to 100).
    [[nodiscard]] int PorCiento() const;

private:
    void Dibujar();
    void Borrar();

    std::FILE* salida_;
    bool activa_;
    std::string leyenda_;  ///< Windows-1252, as the run gives it
    int ancho_ = kAnchoBarraReposo;
    int dibujado_ = -1;  ///< the per cent on the line now; -1: no line drawn
};

}  // namespace teso::cli

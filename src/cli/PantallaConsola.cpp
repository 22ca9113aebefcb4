#include "cli/PantallaConsola.h"

#include "common/Texto.h"

#include <unistd.h>
#include <algorithm>

namespace teso::cli {

namespace {

/// The bar's full width in the main screen's units (its frame).
constexpr int kAnchoCompleto = 4575;
constexpr int kCeldas = 20;
/// The caption is cut so that the line never wraps on an 80-column terminal.
constexpr std::size_t kLargoLeyenda = 48;

}  // namespace

PantallaConsola::PantallaConsola(std::FILE* salida, bool activa) : salida_(salida), activa_(activa) {}

PantallaConsola PantallaConsola::ErrorEstandar() { return {stderr, ::isatty(STDERR_FILENO) == 1}; }

PantallaConsola::~PantallaConsola() { Borrar(); }

int PantallaConsola::PorCiento() const {
    if (ancho_ <= kAnchoBarraReposo) return 0;
    return std::clamp(ancho_ * 100 / kAnchoCompleto, 0, 100);
}

void PantallaConsola::Leyenda(const std::string& texto) {
    // A new caption is a new stage or table: its count starts at nothing, whatever the bar
    // of the one before reached.
    if (texto != leyenda_) ancho_ = kAnchoBarraReposo;
    leyenda_ = texto;
    if (leyenda_.empty()) {
        Borrar();
        return;
    }
    Dibujar();
}

void PantallaConsola::PonerAnchoBarra(int ancho) {
    ancho_ = ancho;
    // The line changes only when the per cent does: a run sets the bar thousands of times.
    if (!leyenda_.empty() && PorCiento() != dibujado_) Dibujar();
}

void PantallaConsola::Dibujar() {
    if (!activa_) return;
    const int porCiento = PorCiento();
    const int llenas = porCiento * kCeldas / 100;
    const std::string barra = std::string(static_cast<std::size_t>(llenas), '#') +
                              std::string(static_cast<std::size_t>(kCeldas - llenas), '.');
    // CR and "erase to the end of the line": the line is drawn over itself.
    std::fprintf(salida_, "\r%s [%s] %3d %%\033[K", texto::AUtf8(leyenda_.substr(0, kLargoLeyenda)).c_str(),
                 barra.c_str(), porCiento);
    std::fflush(salida_);
    dibujado_ = porCiento;
}

void PantallaConsola::Borrar() {
    if (!activa_ || dibujado_ < 0) return;
    std::fputs("\r\033[K", salida_);
    std::fflush(salida_);
    dibujado_ = -1;
}

}  // namespace teso::cli

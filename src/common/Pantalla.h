#pragma once

#include <string>

namespace teso {

/// The four report lists of the main screen, as the buttons `VISTA(0)` to `VISTA(3)`.
enum class VistaReportes { DeclaracionesOk, Envios, Errores, Recibos };

/// Width of the progress bar `BARRA` at rest.
inline constexpr int kAnchoBarraReposo = 15;

/// The main screen as a run sees it while it works: the progress caption and bar, the
/// detected period it shows, the report list it switches to at its end, and whether the user
/// asked to stop. The inputs of a run are not read from here: they are `DatosCorrida`, read
/// once when the run starts. Texts are Windows-1252. The Qt main screen, the command-line
/// program and the tests implement it.
class Pantalla {
public:
    virtual ~Pantalla() = default;

    /// `LEYENDA_SUCESOS`: the progress caption; the screen repaints it at once.
    virtual void Leyenda(const std::string& texto) = 0;

    /// `BARRA`: width of the progress bar. Setting it repaints and lets pending window events
    /// run, so the screen stays alive during long loops.
    [[nodiscard]] virtual int AnchoBarra() const = 0;
    virtual void PonerAnchoBarra(int ancho) = 0;

    /// Presses the `VISTA` button of `vista`, so the report list shows its files.
    virtual void PresionarVista(VistaReportes vista) = 0;

    /// The period (`text1(2)`, `text1(3)`) and liquidation number (`text1(4)`) the detection
    /// read, shown while the run works. Nothing by default.
    virtual void MostrarDeteccion(const std::string& /*mes*/, const std::string& /*anio*/,
                                  const std::string& /*numeroLiquidacion*/) {}

    /// Whether the user asked to stop the run (by closing the program). The run asks at safe
    /// points and, when true, ends without leaving any output. False by default.
    [[nodiscard]] virtual bool DetencionPedida() const { return false; }

    /// Lets the window handle its pending events (repaint, a request to close) without changing
    /// what it shows: for long steps that have no progress of their own to show.
    void Latir() { PonerAnchoBarra(AnchoBarra()); }

    /// The end of a stage: the caption cleared and the bar back to its width at rest.
    void Reposar() {
        PonerAnchoBarra(kAnchoBarraReposo);
        Leyenda("");
    }
};

}  // namespace teso

#pragma once

#include <functional>
#include <future>
#include <memory>

namespace teso {

class Dialogos;
class Pantalla;

/// A step of a run done on a second thread while the run goes on with other work that does
/// not depend on it. The step sees a screen and dialogs of its own: its progress is held for
/// the run to relay, its messages are kept in order, and both reach the user only when the run
/// waits for the step (`Esperar`), so what the user sees comes in the same order as if the step
/// had run in its place. A step must not ask the user anything: questions and input boxes are
/// answered "no" there. Whatever way the run ends, the step is waited for before this object
/// goes, so it never outlives the files and tables it works on.
class PasoEnFondo {
public:
    using Paso = std::function<void(Pantalla& pantalla, Dialogos& dialogos)>;

    /// How the step shares the processor with the run's other work.
    enum class Prioridad {
        Normal,
        /// Work the run does not wait for yet: while it waits for other work, that work goes
        /// first, and this step takes what the processor has left (the threads the step starts
        /// too). The run ends sooner when the work it waits for is not slowed by work that
        /// could be done later.
        Baja,
    };

    explicit PasoEnFondo(Paso paso, Prioridad prioridad = Prioridad::Normal);
    ~PasoEnFondo();
    PasoEnFondo(const PasoEnFondo&) = delete;
    PasoEnFondo& operator=(const PasoEnFondo&) = delete;

    /// Waits for the step, relaying its progress caption and bar to `pantalla` meanwhile (so
    /// the window keeps repainting) and a stop asked there to the step, then shows its messages
    /// on `dialogos` in the order the step gave them. An exception of the step is thrown here,
    /// after its messages.
    void Esperar(Pantalla& pantalla, Dialogos& dialogos);

    /// Tells the step to stop (its screen's `DetencionPedida` turns true), waits for it and drops
    /// its messages: the run ended without using its work.
    void Descartar();

private:
    class Estado;
    std::unique_ptr<Estado> estado_;
    std::future<void> fin_;
};

}  // namespace teso

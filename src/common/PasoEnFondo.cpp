#include "common/PasoEnFondo.h"

#include "common/Dialogos.h"
#include "common/Pantalla.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace teso {

namespace {

/// How often a waiting run relays the step's progress: the window repaints at least this often.
constexpr std::chrono::milliseconds kIntervaloRelevo{40};

/// The step's screen: the last caption and bar width it set, for the run to relay.
class PantallaDeFondo : public Pantalla {
public:
    void Leyenda(const std::string& texto) override {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        leyenda_ = texto;
    }
    [[nodiscard]] int AnchoBarra() const override { return ancho_.load(); }
    void PonerAnchoBarra(int ancho) override { ancho_.store(ancho); }
    void PresionarVista(VistaReportes /*vista*/) override {}
    /// True once the run has dropped the step: it may stop at its next safe point.
    [[nodiscard]] bool DetencionPedida() const override { return detener_.load(); }
    void Detener() { detener_.store(true); }

    [[nodiscard]] std::string LeyendaActual() const {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        return leyenda_;
    }

private:
    mutable std::mutex mutex_;
    std::string leyenda_;
    std::atomic<int> ancho_{kAnchoBarraReposo};
    std::atomic<bool> detener_{false};
};

/// The step's dialogs: every message kept, in order, to be shown when the run waits for it.
class DialogosDiferidos : public DialogosSinPreguntas {
public:
    void mensaje(const std::string& texto, const std::string& titulo, Icono icono) override {
        Guardar([=](Dialogos& d) { d.mensaje(texto, titulo, icono); });
    }
    void resumenTablas(const ResumenTablas& resumen) override {
        Guardar([=](Dialogos& d) { d.resumenTablas(resumen); });
    }
    void verReporte(const PedidoVisor& pedido) override {
        Guardar([=](Dialogos& d) { d.verReporte(pedido); });
    }
    void verDeclaracion(const std::string& nombreReporte) override {
        Guardar([=](Dialogos& d) { d.verDeclaracion(nombreReporte); });
    }

    /// The kept messages, taken out.
    std::vector<std::function<void(Dialogos&)>> Tomar() {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        return std::exchange(guardados_, {});
    }

private:
    void Guardar(std::function<void(Dialogos&)> mostrar) {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        guardados_.push_back(std::move(mostrar));
    }

    std::mutex mutex_;
    std::vector<std::function<void(Dialogos&)>> guardados_;
};

/// Gives the calling thread (and the threads it starts) a lower share of the processor when
/// other threads want it: on Linux the nice value is the thread's own. A thread that cannot
/// lower it runs as it is.
void BajarPrioridad() {
    constexpr int kAmabilidad = 5;  // about a quarter of the share of a thread at 0
    errno = 0;
    const int actual = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
    if (errno == 0) (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), actual + kAmabilidad);
}

}  // namespace

class PasoEnFondo::Estado {
public:
    PantallaDeFondo pantalla;
    DialogosDiferidos dialogos;
};

PasoEnFondo::PasoEnFondo(Paso paso, Prioridad prioridad) : estado_(std::make_unique<Estado>()) {
    Estado* estado = estado_.get();
    fin_ = std::async(std::launch::async, [estado, prioridad, paso = std::move(paso)] {
        if (prioridad == Prioridad::Baja) BajarPrioridad();
        paso(estado->pantalla, estado->dialogos);
    });
}

PasoEnFondo::~PasoEnFondo() {
    if (fin_.valid()) fin_.wait();
}

void PasoEnFondo::Esperar(Pantalla& pantalla, Dialogos& dialogos) {
    if (!fin_.valid()) return;
    // The run usually comes here from work of its own that has not let the window repaint for
    // a while: the window gets its chance before the first interval, not after it.
    if (fin_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) pantalla.Latir();
    std::string mostrada;
    while (fin_.wait_for(kIntervaloRelevo) != std::future_status::ready) {
        // A stop asked while waiting stops the step at its next safe point too.
        if (pantalla.DetencionPedida()) estado_->pantalla.Detener();
        if (auto leyenda = estado_->pantalla.LeyendaActual(); leyenda != mostrada) {
            pantalla.Leyenda(leyenda);
            mostrada = std::move(leyenda);
        }
        // Setting the bar lets the window's pending events run, even when it did not move.
        pantalla.PonerAnchoBarra(estado_->pantalla.AnchoBarra());
    }
    auto fin = std::move(fin_);
    for (const auto& mostrar : estado_->dialogos.Tomar()) mostrar(dialogos);
    fin.get();
}

void PasoEnFondo::Descartar() {
    if (!fin_.valid()) return;
    // The step is told to stop at its next safe point; an exception of the step goes with its
    // work.
    estado_->pantalla.Detener();
    fin_.wait();
    fin_ = {};
    estado_->dialogos.Tomar();
}

}  // namespace teso

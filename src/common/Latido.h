#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>

namespace teso {

/// A caller's heartbeat for long work that has no progress of its own to show: the work calls
/// `TalVez` as often as it likes, and the caller's function runs when 50 ms have passed since
/// it last ran (the window that waits for the work repaints and handles its events). Nothing
/// happens while no function is set.
class Latido {
public:
    Latido() = default;
    explicit Latido(std::function<void()> llamar) : llamar_(std::move(llamar)), ultimo_(Reloj::now()) {}

    void TalVez() {
        if (!llamar_) return;
        const auto ahora = Reloj::now();
        if (ahora - ultimo_ < kIntervalo) return;
        ultimo_ = ahora;
        llamar_();
    }

private:
    using Reloj = std::chrono::steady_clock;
    static constexpr auto kIntervalo = std::chrono::milliseconds(50);
    std::function<void()> llamar_;
    Reloj::time_point ultimo_;
};

/// The comparison `menor` of a long sort, giving `latido` its chance every 65,536 comparisons.
template <class Menor>
auto ComparacionConLatido(Latido& latido, Menor menor) {
    return [&latido, menor, veces = std::uint32_t{0}](const auto& a, const auto& b) mutable {
        if ((++veces & 0xFFFFU) == 0) latido.TalVez();
        return menor(a, b);
    };
}

}  // namespace teso

#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace teso {

/// A caller's heartbeat for long work that has no progress of its own to show: the work calls
/// `TalVez` as often as it likes, and the caller's function runs at the first chance and then
/// when 50 ms have passed since it last ran (the window that waits for the work repaints and
/// handles its events). The first chance does not wait: the work usually takes over from
/// other work whose own heartbeat beat up to 50 ms before, and waiting 50 ms more would leave
/// the window that much longer without a repaint. Nothing happens while no function is set.
class Latido {
public:
    Latido() = default;
    explicit Latido(std::function<void()> llamar) : llamar_(std::move(llamar)) {}

    void TalVez() {
        if (!llamar_) return;
        const auto ahora = Reloj::now();
        if (ultimo_ && ahora - *ultimo_ < kIntervalo) return;
        ultimo_ = ahora;
        llamar_();
    }

    /// One step of work too short to ask the clock for: `TalVez` every 16,384 steps, counted
    /// over every caller of this heartbeat (the copies a sort makes of its comparison share it).
    /// A comparison of two texts of a large table can take a few microseconds: 16,384 of them
    /// stay well within the window's repaint.
    void Paso() {
        if ((++pasos_ & 0x3FFFU) == 0) TalVez();
    }

private:
    using Reloj = std::chrono::steady_clock;
    static constexpr auto kIntervalo = std::chrono::milliseconds(50);
    std::function<void()> llamar_;
    std::optional<Reloj::time_point> ultimo_;  ///< none until the function first runs
    std::uint32_t pasos_ = 0;
};

/// The comparison `menor` of a long sort, giving `latido` its chance every 16,384 comparisons.
/// The count is the heartbeat's: a sort hands copies of its comparison down to every part it
/// sorts, and a count of each copy's own would not reach the mark in the small parts.
template <class Menor>
auto ComparacionConLatido(Latido& latido, Menor menor) {
    return [&latido, menor](const auto& a, const auto& b) {
        latido.Paso();
        return menor(a, b);
    };
}

/// `vector.assign(cuantos, valor)` for vectors of millions of elements, giving `latido` its
/// chance every million: filling fresh memory is the first touch of each of its pages.
template <class T>
void AsignarConLatido(std::vector<T>& vector, std::size_t cuantos, const T& valor, Latido& latido) {
    constexpr std::size_t kTramo = std::size_t{1} << 20U;
    vector.clear();
    vector.reserve(cuantos);
    while (vector.size() < cuantos) {
        vector.resize(std::min(cuantos, vector.size() + kTramo), valor);
        latido.TalVez();
    }
}

}  // namespace teso

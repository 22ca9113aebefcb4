#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace teso {

/// A set of many short texts (a million persons' keys in a large run) kept in three arrays:
/// the texts one after the other, where each starts, and an open-addressing table of places.
/// Adding costs no allocation of its own per text, and letting the set go frees three blocks
/// instead of one per text (which froze a run for a quarter of a second at its end).
class ConjuntoTextos {
public:
    /// Adds `texto`; true when it was not there yet.
    bool Insertar(std::string_view texto);
    [[nodiscard]] std::size_t Cantidad() const { return inicios_.size(); }

private:
    /// A place of the table: the text's hash and its number plus one (0: free place).
    struct Ranura {
        std::uint32_t hash = 0;
        std::uint32_t numero = 0;
    };
    [[nodiscard]] std::string_view Texto(std::uint32_t numero) const;
    void Agrandar();

    std::string textos_;
    std::vector<std::size_t> inicios_;  ///< text n: [inicios_[n], inicios_[n + 1] or the end)
    std::vector<Ranura> ranuras_;       ///< a power of two, at most half full
};

}  // namespace teso

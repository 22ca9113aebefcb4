/*
 * Keeps split pieces in one vector that grows across calls until Iniciar empties it; Corte maps
 * 1-based indices onto it.
 */
#include "common/Tokenizen.h"

namespace teso {

void Tokenizen::Iniciar() { cortes_.clear(); }

void Tokenizen::GenerarCortes(std::string_view cad, std::string_view carac) {
    const bool separadorValido = carac.size() == 1;
    std::string actual;
    for (const char c : cad) {
        // Example: "a;;b;" with ";" gives "a", "" and "b": each separator pushes the current
        // piece, and the trailing one leaves nothing to push.
        if (separadorValido && c == carac.front()) {
            cortes_.push_back(std::move(actual));
            actual.clear();
        } else {
            actual.push_back(c);
        }
    }
    if (!actual.empty()) cortes_.push_back(std::move(actual));
}

void Tokenizen::Adicionar(int cant) {
    if (cant <= 0) return;
    cortes_.resize(cortes_.size() + static_cast<std::size_t>(cant));
}

const std::string& Tokenizen::Corte(int i) const {
    // Static, so the returned reference stays valid after the call.
    static const std::string kVacio;
    if (i < 1 || static_cast<std::size_t>(i) > cortes_.size()) return kVacio;
    return cortes_[static_cast<std::size_t>(i) - 1];
}

int Tokenizen::TotalCortes() const { return static_cast<int>(cortes_.size()); }

}  // namespace teso

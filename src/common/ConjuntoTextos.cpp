/*
 * Stores distinct texts in one concatenated buffer with a start offset per text. They are found
 * through a linear-probing table whose slots hold the hash and the text's index plus one. Insertar
 * grows the table before probing, so it stays at most half full.
 */
#include "common/ConjuntoTextos.h"

#include <functional>

namespace teso {

std::string_view ConjuntoTextos::Texto(std::uint32_t numero) const {
    const std::size_t inicio = inicios_[numero];
    const std::size_t fin = numero + 1 < inicios_.size() ? inicios_[numero + 1] : textos_.size();
    return std::string_view(textos_).substr(inicio, fin - inicio);
}

void ConjuntoTextos::Agrandar() {
    std::vector<Ranura> nuevas(ranuras_.empty() ? 1024 : ranuras_.size() * 2);
    const std::size_t mascara = nuevas.size() - 1;
    for (const Ranura& ranura : ranuras_) {
        if (ranura.numero == 0) continue;
        std::size_t lugar = ranura.hash & mascara;
        while (nuevas[lugar].numero != 0) lugar = (lugar + 1) & mascara;
        nuevas[lugar] = ranura;
    }
    ranuras_.swap(nuevas);
}

bool ConjuntoTextos::Insertar(std::string_view texto) {
    // Growing first always leaves a free slot, so probing ends. An empty set grows to 1024 slots,
    // and the 513th insert doubles them because (512+1)*2 = 1026 > 1024.
    if ((inicios_.size() + 1) * 2 > ranuras_.size()) Agrandar();
    const auto hash = static_cast<std::uint32_t>(std::hash<std::string_view>{}(texto));
    const std::size_t mascara = ranuras_.size() - 1;
    std::size_t lugar = hash & mascara;
    for (; ranuras_[lugar].numero != 0; lugar = (lugar + 1) & mascara)
        if (ranuras_[lugar].hash == hash && Texto(ranuras_[lugar].numero - 1) == texto) return false;
    inicios_.push_back(textos_.size());
    textos_.append(texto);
    ranuras_[lugar] = {hash, static_cast<std::uint32_t>(inicios_.size())};
    return true;
}

}  // namespace teso

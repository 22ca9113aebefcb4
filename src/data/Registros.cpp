/*
 * Gives record sets a field-existence check by exact name and a default `TextoDeCampo` that copies
 * the text out of `Campo`.
 */
#include "data/Registros.h"

namespace teso {

bool Registros::TieneCampo(std::string_view nombre) const {
    for (const auto& campo : Campos())
        if (campo.nombre == nombre) return true;
    return false;
}

std::optional<std::string_view> Registros::TextoDeCampo(std::string_view nombre, std::string& respaldo) const {
    const Valor valor = Campo(nombre);
    // This default always copies, through `ComoTexto`, into `respaldo` and returns a view of it,
    // so the view lasts only while `respaldo` is left alone.
    if (valor.EsNulo()) return std::nullopt;
    respaldo = valor.ComoTexto();
    return respaldo;
}

}  // namespace teso

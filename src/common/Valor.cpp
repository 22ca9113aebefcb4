/*
 * The accessors read the variant with get_if and fall back to empty text, zero or a default Fecha
 * when the kind differs; ComoTexto formats numbers and dates through the formato helpers.
 */
#include "common/Valor.h"

#include "common/Formato.h"

namespace teso {

const std::string& Valor::Texto() const {
    // Static, so the returned reference outlives the call.
    static const std::string kVacio;
    if (const auto* texto = std::get_if<std::string>(&dato_)) return *texto;
    return kVacio;
}

double Valor::Numero() const {
    if (const auto* numero = std::get_if<double>(&dato_)) return *numero;
    return 0.0;
}

Fecha Valor::FechaValor() const {
    if (const auto* fecha = std::get_if<Fecha>(&dato_)) return *fecha;
    return Fecha{};
}

std::string Valor::ComoTexto() const {
    if (const auto* texto = std::get_if<std::string>(&dato_)) return *texto;
    if (const auto* numero = std::get_if<double>(&dato_)) return formato::NumeroTexto(*numero);
    if (const auto* fecha = std::get_if<Fecha>(&dato_)) return formato::FechaCorta(*fecha);
    return {};
}

// The view points into this value or into `respaldo`: it is valid only while both live and
// `respaldo` is left unchanged.
std::string_view Valor::ComoTexto(std::string& respaldo) const {
    if (const auto* texto = std::get_if<std::string>(&dato_)) return *texto;
    respaldo = ComoTexto();
    return respaldo;
}

}  // namespace teso

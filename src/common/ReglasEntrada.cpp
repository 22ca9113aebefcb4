/*
 * Checks the two keyed declaration numbers. Regla gives the allowed digits and length,
 * NumeroValido adds a nonzero value, and Marcas flags each box that fails.
 */
#include "common/ReglasEntrada.h"

#include "common/Numeros.h"

namespace teso {

ReglaNumero Regla(NumeroDeclaracion numero) {
    constexpr std::string_view kDigitos = "0123456789";
    return numero == NumeroDeclaracion::DDJJ ? ReglaNumero{kDigitos, 4} : ReglaNumero{kDigitos, 2};
}

bool NumeroValido(NumeroDeclaracion numero, std::string_view texto) {
    const ReglaNumero regla = Regla(numero);
    if (texto.empty() || texto.size() > static_cast<std::size_t>(regla.largo)) return false;
    if (texto.find_first_not_of(regla.permitidos) != std::string_view::npos) return false;
    // Val reads "00" as 0, so a text of zeros is refused even though its characters and length
    // pass.
    return numeros::Val(texto) != 0;
}

MarcasEntrada Marcas(std::string_view numeroDDJJ, std::string_view numeroDelMes) {
    return {!NumeroValido(NumeroDeclaracion::DDJJ, numeroDDJJ), !NumeroValido(NumeroDeclaracion::DelMes, numeroDelMes)};
}

}  // namespace teso

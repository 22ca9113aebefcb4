/*
 * Turns a pension regime value into a number and looks up its label in a fixed table of twelve,
 * counted from one.
 */
#include "declaration/NombreEncuadre.h"

#include "common/Numeros.h"

#include <array>
#include <cmath>
#include <string_view>

namespace teso {
namespace {

constexpr std::array<std::string_view, 12> kEncuadres{"GENERAL",       "DOCENTE",      "INSALUBRE",     "DISCAPACITADO",
                                                      "ARTISTICO",     "CONCEJAL MUN", "LEGIS. PROV.",  "MAGIS/FUN PRV",
                                                      "CONSEJERO ESC", "GUARDAVIDA",   "SERV PENITENC", "SERV PEN AUM"};

}  // namespace

std::string NombreEncuadre(const Valor& encprev) {
    double numero = 0.0;
    if (encprev.EsNumero())
        numero = encprev.Numero();
    else if (encprev.EsTexto())
        numero = numeros::Val(encprev.Texto());

    // A value of 3 picks index 2, "INSALUBRE"; 2.5 fails the floor test and NaN fails every
    // comparison, so both fall through to the fallback label.
    if (numero >= 1 && numero <= static_cast<double>(kEncuadres.size()) && std::floor(numero) == numero)
        return std::string(kEncuadres[static_cast<std::size_t>(numero) - 1]);
    return "INEXSISTENTE";
}

}  // namespace teso

/*
 * Filters and upper-cases the key codes typed into the screen's boxes, changing the code in place.
 * A code of 0 means the key is dropped.
 */
#include "common/Teclas.h"

#include "common/Texto.h"

namespace teso {

namespace {
constexpr int kRetroceso = 8;
constexpr int kPunto = 46;
}  // namespace

void FiltrarTecla(std::string_view permitidos, int& codigoTecla, std::string_view reemplazoPunto) {
    // Backspace is passed before the allowed-character check, so erasing works even when
    // permitidos lacks it.
    if (codigoTecla == kRetroceso) return;
    if (codigoTecla < 0 || codigoTecla > 255) {
        codigoTecla = 0;
        return;
    }
    const char caracter = static_cast<char>(static_cast<unsigned char>(codigoTecla));
    if (permitidos.find(caracter) == std::string_view::npos) {
        codigoTecla = 0;
        return;
    }
    // A "." is replaced only if permitidos allows it. For example, with reemplazoPunto "," a typed
    // 46 becomes 44.
    if (codigoTecla == kPunto)
        codigoTecla = reemplazoPunto.empty() ? 0 : static_cast<unsigned char>(reemplazoPunto.front());
}

void TeclaMayuscula(int& codigoTecla) {
    if (codigoTecla < 0 || codigoTecla > 255) return;
    const char caracter = static_cast<char>(static_cast<unsigned char>(codigoTecla));
    codigoTecla = static_cast<unsigned char>(texto::Mayuscula(caracter));
}

}  // namespace teso

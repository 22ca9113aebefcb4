/*
 * Converts between viewer records and LineaVisor values: a record of length L holds L - 6 text
 * bytes, a four-character style suffix and CR LF. DesdeRegistro reads the suffix digits through
 * numeros::Val. FormarRegistro pads or cuts the text and the code to their widths.
 */
#include "viewer/LineaVisor.h"

#include "common/Numeros.h"
#include "common/Texto.h"

#include <algorithm>

namespace teso {

namespace {

constexpr int kLargoSufijo = 4;
constexpr int kFinDeLinea = 2;
constexpr int kPuntosMinimos = 6;
constexpr int kPuntosMaximos = 72;

std::string SinControles(std::string_view texto) {
    std::string limpio(texto);
    std::replace_if(
        limpio.begin(), limpio.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return limpio;
}

// The style digits are read as the platform reads a number: a blank or a letter counts as 0.
int Digitos(std::string_view texto) { return static_cast<int>(numeros::Val(texto)); }

}  // namespace

LineaVisor LineaVisor::DesdeRegistro(std::string_view registro, int largo) {
    LineaVisor linea;
    const int caracteres = largo - kFinDeLinea;
    const int anchoTexto = std::max(0, caracteres - kLargoSufijo);
    // With L = 99, a 52-byte last record is shorter than 97 and keeps only its text; L of 6 or
    // less leaves no text width, so every record takes this path.
    if (static_cast<int>(registro.size()) < caracteres || anchoTexto == 0) {
        // Cut short: whatever text there is, without its line end.
        std::string_view texto = registro.substr(0, static_cast<std::size_t>(anchoTexto));
        while (!texto.empty() && (texto.back() == '\r' || texto.back() == '\n')) texto.remove_suffix(1);
        linea.texto = SinControles(texto);
        return linea;
    }
    linea.texto = SinControles(registro.substr(0, static_cast<std::size_t>(anchoTexto)));
    const std::string_view sufijo = registro.substr(static_cast<std::size_t>(anchoTexto), kLargoSufijo);
    // Suffix "1010" gives 10 points, bold, not italic; "0510" gives 5, outside 6 to 72, so the
    // line shows at 10.
    const int puntos = Digitos(sufijo.substr(0, 2));
    linea.puntos = (puntos >= kPuntosMinimos && puntos <= kPuntosMaximos) ? puntos : kPuntosComunes;
    linea.negrita = Digitos(sufijo.substr(2, 1)) != 0;
    linea.cursiva = Digitos(sufijo.substr(3, 1)) != 0;
    return linea;
}

std::string LineaVisor::FormarRegistro(std::string_view texto, std::string_view codigo, int largo) {
    // Below 7 bytes the text width is 0 and the record holds only the style code and CR LF.
    const auto anchoTexto = static_cast<std::size_t>(std::max(0, largo - kFinDeLinea - kLargoSufijo));
    std::string registro(texto.substr(0, anchoTexto));
    registro.resize(anchoTexto, ' ');
    std::string sufijo(codigo.substr(0, kLargoSufijo));
    // A short code is filled with '0' ("1" becomes "1000") and a longer one is cut to four
    // characters.
    sufijo.resize(kLargoSufijo, '0');
    registro += sufijo;
    registro += "\r\n";
    return registro;
}

}  // namespace teso

/*
 * Turns the text of one fixed-width field into a table value. ValorCampo cuts the field's columns
 * out of the line and, by the field's type letter, gives a scaled number, a date from FechaOVacio,
 * or the text as it stands.
 */
#include "txtcapture/ConversionTXT.h"

#include "common/Numeros.h"
#include "common/Texto.h"

#include <cmath>

namespace teso::conversion_txt {

namespace {

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

/// Reads one to `maximo` digits from `pos`; -1 when there is none or there are too many.
int LeerDigitos(std::string_view texto, std::size_t& pos, std::size_t minimo, std::size_t maximo) {
    int valor = 0;
    std::size_t leidos = 0;
    // Reading stops at the first non-digit. For example, "12/05" read from position 0 with a
    // maximum of 2 gives 12 and leaves pos at the slash, while "123" gives -1.
    while (pos < texto.size() && EsDigito(texto[pos])) {
        if (++leidos > maximo) return -1;
        valor = valor * 10 + (texto[pos++] - '0');
    }
    return leidos >= minimo ? valor : -1;
}

}  // namespace

// Accepts only a day, a separator, a month, the same separator and a four-digit year, with nothing
// else left after trimming. A two-digit year, mixed separators or trailing text give no date.
std::optional<Fecha> FechaOVacio(std::string_view texto) {
    const std::string_view t = texto::Recortar(texto);
    std::size_t pos = 0;
    const int dia = LeerDigitos(t, pos, 1, 2);
    if (dia < 0 || pos >= t.size()) return std::nullopt;
    const char separador = t[pos];
    if (separador != '/' && separador != '-') return std::nullopt;
    ++pos;
    const int mes = LeerDigitos(t, pos, 1, 2);
    if (mes < 0 || pos >= t.size() || t[pos] != separador) return std::nullopt;
    ++pos;
    const int anio = LeerDigitos(t, pos, 4, 4);
    if (anio < 0 || pos != t.size()) return std::nullopt;
    const Fecha fecha{anio, mes, dia};
    // A date that Fecha::Valida rejects also gives no date.
    if (!fecha.Valida()) return std::nullopt;
    return fecha;
}

Valor ValorCampo(const CampoTXT& campo, std::string_view linea) {
    const std::string_view columnas = texto::Medio(linea, campo.primera, campo.ancho);
    switch (campo.tipo) {
        // Adding 0 turns a negative zero ("-000") into a plain 0 for the table.
        case 'N': return numeros::Val(columnas) / std::pow(10.0, campo.decimales) + 0.0;
        case 'D': {
            const auto fecha = FechaOVacio(columnas);
            // An empty or malformed date becomes an empty Valor, not an error.
            return fecha ? Valor(*fecha) : Valor();
        }
        // Any other type letter keeps the columns as text, without trimming.
        default: return std::string(columnas);
    }
}

}  // namespace teso::conversion_txt

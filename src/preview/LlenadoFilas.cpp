/*
 * Turns tokenized report lines into the rows of detail and person sheets, formatting a detail
 * row's quantity and amount through TextoFormateado.
 */
#include "preview/LlenadoFilas.h"

#include "common/Texto.h"
#include "common/Tokenizen.h"
#include "preview/TextoFormateado.h"

namespace teso {

namespace {

/// A quantity or amount field: a single blank stays a blank, not a 0.
std::string Cifra(const std::string& campo, std::string_view mascara) {
    return campo == " " ? campo : TextoFormateado(campo, mascara);
}

}  // namespace

HojaDeclaracion::FilaDetalle LlenarFilaDetalle(const Tokenizen& campos) {
    HojaDeclaracion::FilaDetalle fila;
    fila.negrita = campos.Corte(5) == "1";
    // An amount-in-words row keeps only its concept; descri, quantity and amount stay empty, so
    // nothing else is formatted.
    if (texto::Contiene(campos.Corte(1), "Son Pesos :")) {
        fila.filaCompleta = true;
    } else {
        fila.descri = campos.Corte(2);
        fila.cantidad = Cifra(campos.Corte(3), "###,##0");
        fila.importe = Cifra(campos.Corte(4), "###,###,##0.00");
    }
    // The concept is set in both cases; in an amount-in-words row it is the whole text of the row.
    fila.concepto = campos.Corte(1);
    return fila;
}

HojaDeclaracion::FilaPersona LlenarFilaPersona(const Tokenizen& campos) {
    HojaDeclaracion::FilaPersona fila;
    for (int i = 0; i < 7; ++i) fila[static_cast<std::size_t>(i)] = campos.Corte(i + 1);
    return fila;
}

}  // namespace teso

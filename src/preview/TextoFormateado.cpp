/*
 * Passes a field to formato::Numero with the mask only when numeros::EsNumerico accepts it, and
 * otherwise returns the text as it came.
 */
#include "preview/TextoFormateado.h"

#include "common/Formato.h"
#include "common/Numeros.h"

namespace teso {

std::string TextoFormateado(const std::string& campo, std::string_view mascara) {
    if (!numeros::EsNumerico(campo)) return campo;
    return formato::Numero(numeros::ComoNumero(campo), mascara);
}

}  // namespace teso

#pragma once

#include <string>

namespace teso {

/// Type codes of a field as the table layer reports them.
enum CodigoTipo : int {
    kTipoLogico = 1,
    kTipoNumero = 7,
    kTipoFecha = 8,
    kTipoTexto = 10,
    kTipoMemo = 12,
};

/// Name, type code and reported size of one field of a record set.
struct InfoCampo {
    std::string nombre;
    int tipo = kTipoTexto;
    int tamano = 0;
};

}  // namespace teso

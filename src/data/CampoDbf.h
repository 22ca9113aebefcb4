#pragma once

#include <string>

namespace teso {

/// One field descriptor of a dBase table: name, type letter (C, N, F, D, L, M, ...),
/// width and decimals, and where it starts within the record (after the deletion flag).
struct CampoDbf {
    std::string nombre;
    char tipo = 'C';
    int ancho = 0;
    int decimales = 0;
    int desplazamiento = 0;
};

}  // namespace teso

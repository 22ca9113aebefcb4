#pragma once

#include <string>

namespace teso {

class Dialogos;

/// What the main screen holds when "&Verificar" is pressed, for the input test.
struct EntradaVerificacion {
    std::string directorio;    ///< `DIRECTORIO`
    int tablasListadas = 0;    ///< entries of the table list (the four tables found)
    std::string numeroDDJJ;    ///< `text1(0)`
    std::string numeroDelMes;  ///< `text1(1)`
};

/// The outcome of the input test: whether the run must not start, which of the two
/// " <- Ingrese Dato Válido" labels show, and which box takes the focus (-1 none).
struct ResultadoFaltanDatos {
    bool falta = false;
    bool marcaDDJJ = false;
    bool marcaDelMes = false;
    int foco = -1;
};

/// The input test before a run: a folder, the four tables, and both declaration numbers
/// non-zero. Shows its messages (critical icon, title " ERROR") where there are any.
ResultadoFaltanDatos FaltanDatos(const EntradaVerificacion& entrada, Dialogos& dialogos);

}  // namespace teso

#pragma once

#include "common/ReglasEntrada.h"

#include <optional>
#include <string>

namespace teso {

class Dialogos;

/// What the input test looks at when "&Verificar" is pressed.
struct EntradaVerificacion {
    std::string directorio;    ///< `DIRECTORIO`
    int tablasListadas = 0;    ///< how many of the four input tables the folder holds
    std::string numeroDDJJ;    ///< `text1(0)`
    std::string numeroDelMes;  ///< `text1(1)`
};

/// The outcome of the input test: whether the run must not start, which of the two
/// " <- Ingrese Dato Válido" marks show, and which box takes the focus.
struct ResultadoFaltanDatos {
    bool falta = false;
    MarcasEntrada marcas;
    std::optional<NumeroDeclaracion> foco;
};

/// The input test before a run: a folder, the four tables, and both declaration numbers
/// valid. Shows its messages (critical icon, title " ERROR") where there are any.
ResultadoFaltanDatos FaltanDatos(const EntradaVerificacion& entrada, Dialogos& dialogos);

}  // namespace teso

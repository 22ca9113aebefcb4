#pragma once

#include <string>

namespace teso {

/// The inputs of one run, read once when it starts: the data folder, the employer shown on
/// the main screen, the two declaration numbers as keyed, and what the detection read from
/// the first `SALARIO` record. Texts are Windows-1252. Whatever the user does to the main
/// screen while the run works, the run keeps these values.
struct DatosCorrida {
    std::string carpetaDatos;                     ///< `DIRECTORIO`: ends in the folder separator
    std::string codigoEmpleador;                  ///< `CODEMP`
    std::string nombreEmpleador;                  ///< `NOMEMP`
    std::string cuit;                             ///< `NUCUIT`: with hyphens
    std::string numeroDDJJ;                       ///< `text1(0)`: declaration number
    std::string numeroDelMes;                     ///< `text1(1)`: number within the month
    std::string mes = "12";                       ///< `text1(2)`: detected period month
    std::string anio = "2002";                    ///< `text1(3)`: detected period year
    std::string numeroLiquidacion;                ///< `text1(4)`: detected liquidation number
    std::string tipoDeclaracion = "O-Original";   ///< `TDECJ`
    std::string tipoLiquidacion = "A-Adicional";  ///< `TLIQ`
};

}  // namespace teso

#include "declaration/FaltanDatos.h"

#include "common/Dialogos.h"
#include "common/Numeros.h"
#include "common/Texto.h"

namespace teso {

ResultadoFaltanDatos FaltanDatos(const EntradaVerificacion& entrada, Dialogos& dialogos) {
    ResultadoFaltanDatos resultado;
    if (texto::Recortar(entrada.directorio).empty()) {
        dialogos.mensaje("NO HA SELECCIONADO CARPETA", " ERROR", Icono::Critico);
        resultado.falta = true;
        return resultado;
    }
    if (entrada.tablasListadas <= 3) {
        dialogos.mensaje("NO SE ENCUENTRAN LOS ARCHIVOS CORRESPONDIENTES", " ERROR", Icono::Critico);
        resultado.falta = true;
        return resultado;
    }
    const bool sinDDJJ = numeros::Val(entrada.numeroDDJJ) == 0;
    const bool sinDelMes = numeros::Val(entrada.numeroDelMes) == 0;
    resultado.marcaDDJJ = sinDDJJ;
    resultado.marcaDelMes = sinDelMes;
    resultado.falta = sinDDJJ || sinDelMes;
    if (sinDDJJ)
        resultado.foco = 0;
    else if (sinDelMes)
        resultado.foco = 1;
    return resultado;
}

}  // namespace teso

/*
 * Checks a run's input in order (folder, then tables, then both declaration numbers); the first
 * two stop at a critical message, while bad numbers are reported through the marks and the box to
 * focus.
 */
#include "declaration/FaltanDatos.h"

#include "common/Dialogos.h"
#include "common/Texto.h"

namespace teso {

ResultadoFaltanDatos FaltanDatos(const EntradaVerificacion& entrada, Dialogos& dialogos) {
    ResultadoFaltanDatos resultado;
    if (texto::Recortar(entrada.directorio).empty()) {
        dialogos.mensaje("NO HA SELECCIONADO CARPETA", " ERROR", Icono::Critico);
        resultado.falta = true;
        return resultado;
    }
    // Only all four tables pass: a count of three or fewer is a failure.
    if (entrada.tablasListadas <= 3) {
        dialogos.mensaje("NO SE ENCUENTRAN LOS ARCHIVOS CORRESPONDIENTES", " ERROR", Icono::Critico);
        resultado.falta = true;
        return resultado;
    }
    resultado.marcas = Marcas(entrada.numeroDDJJ, entrada.numeroDelMes);
    resultado.falta = resultado.marcas.Alguna();
    // When both numbers are marked, the DDJJ box wins the focus; with neither marked, `foco` stays
    // empty.
    if (resultado.marcas.numeroDDJJ)
        resultado.foco = NumeroDeclaracion::DDJJ;
    else if (resultado.marcas.numeroDelMes)
        resultado.foco = NumeroDeclaracion::DelMes;
    return resultado;
}

}  // namespace teso

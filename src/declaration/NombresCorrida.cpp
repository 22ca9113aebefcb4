/*
 * Builds the names of a run's error report, declaration report and sending archive by joining the
 * employer code, the two-digit month, a form of the year and the first letters of the declaration
 * and liquidation types, in that type order. It also draws the run code carried by the declaration
 * report and archive names.
 */
#include "declaration/NombresCorrida.h"

#include "common/DatosCorrida.h"
#include "common/Formato.h"
#include "common/Numeros.h"
#include "common/Texto.h"

#include <chrono>
#include <random>

namespace teso {

namespace {

std::string Primera(const std::string& texto) { return texto.substr(0, 1); }

std::string Tipos(const DatosCorrida& d) { return Primera(d.tipoDeclaracion) + Primera(d.tipoLiquidacion); }

std::string Mes(const DatosCorrida& d) { return formato::Numero(numeros::Val(d.mes), "00"); }

}  // namespace

std::string NombresCorrida::ReporteErrores(const DatosCorrida& d) {
    return d.codigoEmpleador + "_" + formato::Numero(numeros::Val(d.numeroDDJJ), "0000") +
           formato::Numero(numeros::Val(d.numeroDelMes), "00") + "_" + Mes(d) + std::string(texto::Medio(d.anio, 3)) +
           "_" + Tipos(d) + ".ERR";
}

std::string NombresCorrida::ReporteDeclaracion(const DatosCorrida& d, const std::string& numeroVerificacion) {
    return d.codigoEmpleador + "_NV" + numeroVerificacion + "_" + Mes(d) +
           formato::Numero(numeros::Val(d.anio) - 2000, "00") + "_" + Tipos(d) + ".DJ";
}

std::string NombresCorrida::ArchivoEnvio(const DatosCorrida& d, const std::string& numeroVerificacion) {
    return d.codigoEmpleador + "_" + numeroVerificacion + "_" + Mes(d) + d.anio + "_" + Tipos(d) + ".ZIP";
}

std::string NombresCorrida::NumeroVerificacion(double aleatorio) {
    // With aleatorio 0.17, 0.17 × 4000 truncates to 680, giving 5680, written "5680" and reordered
    // to "8065"; v always lies in 5000..8999, so the last character is 5 to 8.
    const double v = static_cast<double>(static_cast<long>(aleatorio * 4000)) + 5000;
    const std::string s = formato::Numero(v, "0000");
    return {s[2], s[3], s[1], s[0]};
}

std::string NombresCorrida::GenerarNumeroVerificacion() {
    // The clock's tick count is narrowed to the generator's seed type, and each call builds a
    // fresh generator.
    std::mt19937 generador(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<double> distribucion(0.0, 1.0);
    return NumeroVerificacion(distribucion(generador));
}

}  // namespace teso

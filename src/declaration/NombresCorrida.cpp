#include "declaration/NombresCorrida.h"

#include "common/Formato.h"
#include "common/Numeros.h"
#include "common/Pantalla.h"
#include "common/Texto.h"

#include <chrono>
#include <random>

namespace teso {

namespace {

std::string Primera(const std::string& texto) { return texto.substr(0, 1); }

std::string Tipos(const Pantalla& p) { return Primera(p.TipoDeclaracion()) + Primera(p.TipoLiquidacion()); }

std::string Mes(const Pantalla& p) { return formato::Numero(numeros::Val(p.Numero(2)), "00"); }

}  // namespace

std::string NombresCorrida::ReporteErrores(const Pantalla& p) {
    return p.CodigoEmpleador() + "_" + formato::Numero(numeros::Val(p.Numero(0)), "0000") +
           formato::Numero(numeros::Val(p.Numero(1)), "00") + "_" + Mes(p) + std::string(texto::Medio(p.Numero(3), 3)) +
           "_" + Tipos(p) + ".ERR";
}

std::string NombresCorrida::ReporteDeclaracion(const Pantalla& p, const std::string& numeroVerificacion) {
    return p.CodigoEmpleador() + "_NV" + numeroVerificacion + "_" + Mes(p) +
           formato::Numero(numeros::Val(p.Numero(3)) - 2000, "00") + "_" + Tipos(p) + ".DJ";
}

std::string NombresCorrida::ArchivoEnvio(const Pantalla& p, const std::string& numeroVerificacion) {
    return p.CodigoEmpleador() + "_" + numeroVerificacion + "_" + Mes(p) + p.Numero(3) + "_" + Tipos(p) + ".ZIP";
}

std::string NombresCorrida::NumeroVerificacion(double aleatorio) {
    const double v = static_cast<double>(static_cast<long>(aleatorio * 4000)) + 5000;
    const std::string s = formato::Numero(v, "0000");
    return {s[2], s[3], s[1], s[0]};
}

std::string NombresCorrida::GenerarNumeroVerificacion() {
    std::mt19937 generador(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<double> distribucion(0.0, 1.0);
    return NumeroVerificacion(distribucion(generador));
}

}  // namespace teso

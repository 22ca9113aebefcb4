#include "declaration/Empleador.h"

#include "common/ArchivoAtomico.h"
#include "common/Dialogos.h"
#include "common/Errores_Grales.h"
#include "common/Formato.h"
#include "common/Numeros.h"
#include "common/Texto.h"
#include "common/Tokenizen.h"

#include <fstream>

namespace teso {

namespace {
const std::vector<std::string> kPrefijosCuit = {"30", "33", "34", "35", "36", "37", "38"};
constexpr std::array<const char*, 4> kNombresCajas = {"NOMBRE", "DOMICILIO", "LOCALIDAD", "CODIGO POSTAL"};
}  // namespace

std::optional<Empleador::Campos> Empleador::Leer(const CarpetaPrograma& programa) {
    std::ifstream entrada(programa.Empleador(), std::ios::binary);
    if (!entrada) return std::nullopt;
    std::string linea;
    std::getline(entrada, linea);
    while (!linea.empty() && (linea.back() == '\r' || linea.back() == '\n')) linea.pop_back();
    Tokenizen partes;
    partes.GenerarCortes(linea, ";");
    Campos campos;
    for (int i = 1; i <= 5; ++i) campos[static_cast<std::size_t>(i - 1)] = partes.Corte(i);
    if (partes.TotalCortes() > 5) campos[5] = partes.Corte(6);
    return campos;
}

std::optional<Empleador::Campos> Empleador::Registrado(const CarpetaPrograma& programa, Dialogos& dialogos) {
    auto campos = Leer(programa);
    if (!campos)
        dialogos.mensaje("NO HAY DATOS DEL EMPLEADOR.\rDEBE IR A LA OPCION 'EMPLEADOR' Y CARGAR LOS DATOS", " INGRESAR",
                         Icono::Ninguno);
    return campos;
}

std::string Empleador::CuitConGuiones(const std::string& cuit) {
    return formato::TextoConMascara(cuit, "@@-@@@@@@@@-@");
}

std::optional<int> Empleador::DatosErroneos(const Campos& c, Dialogos& dialogos) {
    const std::string codigo(texto::Recortar(c[0]));
    const bool codigoMal = c[0].empty() || (c[0].front() != 'P' && c[0].front() != 'M') || codigo.size() != 6;
    const double documento = numeros::Val(texto::Medio(c[5], 3, 8));
    const std::array<std::pair<bool, std::string>, 6> condiciones = {{
        {codigoMal, "CODIGO DE EMPLEADOR ERRONEO"},
        {texto::Recortar(c[1]).empty(), "DEBE INGRESAR NOMBRE DE EMPLEADOR"},
        {texto::Recortar(c[2]).empty(), "DEBE INGRESAR DOMICILIO"},
        {texto::Recortar(c[3]).empty(), "DEBE INGRESAR LOCALIDAD"},
        {texto::Recortar(c[4]).empty(), "DEBE INGRESAR CODIGO POSTAL"},
        {!Errores_Grales::CuitCuilValido(Valor(c[5]), Valor(documento), kPrefijosCuit, 1), T("Nº DE CUIT INCORRECTO")},
    }};
    for (std::size_t i = 0; i < condiciones.size(); ++i) {
        if (condiciones[i].first) {
            dialogos.mensaje(condiciones[i].second, " ERROR", Icono::Critico);
            return static_cast<int>(i);
        }
    }
    // ";" separates the fields of the file: a value holding it would shift the fields after it.
    for (std::size_t i = 1; i <= kNombresCajas.size(); ++i) {
        if (c[i].find(';') != std::string::npos) {
            dialogos.mensaje(std::string("EL DATO ") + kNombresCajas[i - 1] + T(" NO PUEDE CONTENER EL CARACTER ';'"),
                             " ERROR", Icono::Critico);
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

bool Empleador::Grabar(const CarpetaPrograma& programa, const Campos& c, std::string& error) {
    ArchivoAtomico archivo(programa.Empleador());
    archivo.Escribir(c[0] + ";" + c[1] + ";" + c[2] + ";" + c[3] + ";" + c[4] + ";" + c[5] + "\r\n");
    if (!archivo.Confirmar()) {
        error = "NO SE PUDO GRABAR " + programa.Empleador().string();
        return false;
    }
    return true;
}

}  // namespace teso

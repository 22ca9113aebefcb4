#include "common/Errores_Grales.h"

#include "common/Formato.h"
#include "common/Numeros.h"
#include "common/Texto.h"

#include <cmath>
#include <optional>

namespace teso::Errores_Grales {

namespace {

/// The value as a number the way a comparison with a number reads it: a number as it is, a
/// text when it reads as a number under the regional settings; nothing otherwise.
std::optional<double> ComoNumero(const Valor& valor) {
    if (valor.EsNumero()) return valor.Numero();
    if (valor.EsTexto() && numeros::EsNumerico(valor.Texto())) return numeros::ComoNumero(valor.Texto());
    return std::nullopt;
}

/// Null, or a text of blanks only, given as the value's text: a number or a date always writes
/// some figure.
bool EsBlanco(std::optional<std::string_view> texto) { return !texto || texto::Recortar(*texto).empty(); }

/// A value's text for the text forms of the checks: nullopt for null.
std::optional<std::string_view> TextoDe(const Valor& valor, std::string& respaldo) {
    if (valor.EsNulo()) return std::nullopt;
    return valor.ComoTexto(respaldo);
}

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

constexpr int kPesos[10] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};

}  // namespace

bool ValorDistinto(const Valor& valor, const Valor& esperado) {
    std::string respaldoValor;
    std::string respaldoEsperado;
    return TextoDistinto(TextoDe(valor, respaldoValor), esperado.ComoTexto(respaldoEsperado));
}

bool TextoDistinto(std::optional<std::string_view> texto, std::string_view esperado) {
    return EsBlanco(texto) || *texto != esperado;
}

bool TipoDocErroneo(const Valor& valor) {
    if (valor.EsNulo()) return true;
    std::string respaldo;
    return !texto::Contiene(kTiposDocumento, texto::Recortar(valor.ComoTexto(respaldo)));
}

bool EncuadreErroneo(const Valor& regimen, const Valor& modalidad, const Valor& empleador) {
    if (regimen.EsNulo() || modalidad.EsNulo()) return true;
    const std::optional<double> numero = ComoNumero(regimen);
    if (!numero) return true;
    // The codes compared are in capitals: the values' own letter case does not count.
    std::string respaldo;
    if (*numero == 12 && !texto::IgualesSinMayusculas(empleador.ComoTexto(respaldo), kEmpleadorRegimen12)) return true;
    // A whole number writes its digits as they are, which read back to the same number.
    const bool entero = regimen.EsNumero() && std::fabs(*numero) < 1e15 && *numero == std::trunc(*numero);
    const double v = entero ? *numero : numeros::Val(regimen.ComoTexto(respaldo));
    if (v < 1 || v > 12) return true;
    return texto::IgualesSinMayusculas(modalidad.ComoTexto(respaldo), kModalidadSinRegimenes6a9) && v > 5 && v < 10;
}

bool ValorVacio(const Valor& valor, bool bandera) {
    std::string respaldo;
    return TextoVacio(TextoDe(valor, respaldo), bandera);
}

bool TextoVacio(std::optional<std::string_view> texto, bool bandera) { return EsBlanco(texto) ? bandera : false; }

bool CuitCuilValido(const Valor& numero, const Valor& documento, const std::vector<std::string>& prefijos,
                    double minimo) {
    std::string respaldo;
    if (EsBlanco(TextoDe(numero, respaldo))) return false;
    const std::string cuit = numero.ComoTexto();
    if (texto::Recortar(cuit).size() < 11) return false;
    if (FueraDeLista(Valor(std::string(texto::Medio(cuit, 1, 2))), prefijos)) return false;
    if (documento.EsNulo()) return false;
    const std::optional<double> nroDoc = ComoNumero(documento);
    if (!nroDoc || *nroDoc < minimo) return false;
    if (texto::Medio(cuit, 3, 8) != formato::Numero(*nroDoc, "00000000")) return false;
    return DigitoVerificadorOk(numero);
}

bool FueraDeLista(const Valor& valor, const std::vector<std::string>& lista) {
    if (valor.EsNulo()) return true;
    const std::string buscado = valor.ComoTexto();
    for (const auto& elemento : lista)
        if (elemento == buscado) return false;
    return true;
}

bool DigitoVerificadorOk(const Valor& numero) {
    const std::string cuit = numero.ComoTexto();
    int suma = 0;
    for (std::size_t i = 0; i < 10; ++i) {
        const char c = i < cuit.size() ? cuit[i] : ' ';
        if (EsDigito(c)) suma += (c - '0') * kPesos[i];
    }
    const std::string_view resto = texto::Medio(cuit, 11);
    const double digito = (!resto.empty() && EsDigito(resto.front())) ? numeros::Val(resto) : 0.0;
    int esperado = 11 - suma % 11;
    if (esperado == 11 || esperado == 10) esperado = 0;
    return digito == esperado;
}

}  // namespace teso::Errores_Grales

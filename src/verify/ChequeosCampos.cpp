/*
 * Factory functions for field checks. Each returns a `Chequeo` pairing a legend with a predicate
 * over a row that returns true when the row is in error. Captured values are copied into the
 * lambdas, so a `Chequeo` does not depend on the caller's strings living on.
 */
#include "verify/ChequeosCampos.h"

#include "common/Errores_Grales.h"
#include "common/Texto.h"

namespace teso::chequeos {

// Null or non-numeric values count as errors. With `minimo` 1000, NRODOC 999 is an error and 1000
// passes.
bool NuloOMenor(const Valor& valor, double minimo) { return !valor.EsNumero() || valor.Numero() < minimo; }

Chequeo CodigoEmpleador(const std::string& codigoEmpleador) {
    // `respaldo` is a local buffer passed to `TextoDeCampo`, made anew on each call, so the lambda
    // keeps no state between rows.
    return {T("Código de Empleador erróneo o inexistente"), [esperado = codigoEmpleador](const Registros& r) {
                std::string respaldo;
                return Errores_Grales::TextoDistinto(r.TextoDeCampo("CODEMP", respaldo), esperado);
            }};
}

Chequeo TipoDocumento() {
    return {"Tipo de Documento no informado o mal informado",
            [](const Registros& r) { return Errores_Grales::TipoDocErroneo(Campo(r, "TIPODOC")); }};
}

Chequeo NumeroDocumento() {
    return {T("Número de documento dudoso o no informado"),
            [](const Registros& r) { return NuloOMenor(Campo(r, "NRODOC"), 1000); }};
}

Chequeo Legajo() {
    return {T("Nº de Legajo Inexistente"), [](const Registros& r) {
                std::string respaldo;
                return Errores_Grales::TextoVacio(r.TextoDeCampo("NROLEG", respaldo), true);
            }};
}

Chequeo Encuadre(const std::string& codigoEmpleador) {
    return {"Encuadre Previsional no informado o mal informado",
            [empleador = Valor(codigoEmpleador)](const Registros& r) {
                return Errores_Grales::EncuadreErroneo(Campo(r, "ENCPREV"), Campo(r, "MODREV"), empleador);
            }};
}

// The allowed letters are P, T, R, C, H, G, J and I; the value is upper-cased first, so lower case
// also passes.
Chequeo Modalidad() { return Codigo("MODREV", "PTRCHGJI", Utf8("Modalidad de Revista no informada o mal informada")); }

Chequeo NumeroCargo(TextoUtf8 leyenda) {
    return {T(leyenda), [](const Registros& r) {
                const Valor cargo = Campo(r, "NCARGO");
                // Null, non-numeric, zero and negative values all count as errors.
                return !cargo.EsNumero() || cargo.Numero() <= 0;
            }};
}

Chequeo SinControl(TextoUtf8 leyenda) {
    // A blank value gives the flag, false, and any other value false too: nothing to read.
    return {T(leyenda), [](const Registros& /*r*/) { return false; }};
}

std::vector<Chequeo> DireccionSinControl() {
    return {SinControl(Utf8("Caracteres no válidos en Domicilio")),
            SinControl(Utf8("Caracteres no válidos en Localidad")),
            SinControl(Utf8("Caracteres no válidos en Código Postal"))};
}

Chequeo Codigo(std::string_view campo, std::string_view codigos, TextoUtf8 leyenda) {
    return {T(leyenda), [nombre = std::string(campo), codigos = std::string(codigos)](const Registros& r) {
                std::string respaldo;
                const auto valor = r.TextoDeCampo(nombre, respaldo);
                // An absent field (nullopt) counts as an error, as does a value not found in
                // `codigos` after upper-casing.
                return !valor || !texto::Contiene(codigos, texto::Mayusculas(*valor));
            }};
}

}  // namespace teso::chequeos

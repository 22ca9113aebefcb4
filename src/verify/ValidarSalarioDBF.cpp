/*
 * Builds the checks applied to SALARIO records, each pairing a message with a predicate that
 * returns true when a record fails it. Several checks compare fields with the run values held in
 * ValoresSalario. The concept checks first find which of the two concepts TIPCONC names, then
 * require that concept's code, description and amount. Validador receives the list under the name
 * SALARIO. Both variants share the list and differ only in the field layout their Estructura
 * returns.
 */
#include "verify/ValidarSalarioDBF.h"

#include "common/Numeros.h"
#include "common/Texto.h"
#include "data/DisenoTablas.h"
#include "verify/ChequeosCampos.h"

#include <cmath>

namespace teso {

namespace {

/// The two concepts a record may carry.
struct Concepto {
    std::string_view tipo;
    std::string_view codigo;
    std::string_view descripcion;
};
// An RSA record must carry this code and description, a LIQ record the pair below; the code is
// compared ignoring case, the description exactly.
constexpr Concepto kRsa{"RSA", "A1B2C3D4", "SERV ANT 2003"};
constexpr Concepto kLiq{"LIQ", "A1B2C3D5", "LIQUIDO SERV ANT 2003"};

/// The concept the record's type names (letter case ignored); nullptr when it is null or
/// names none.
const Concepto* ConceptoDe(const Registros& r) {
    std::string respaldo;
    const auto tipo = r.TextoDeCampo("TIPCONC", respaldo);
    // A null type yields nullptr, which every concept check counts as a failure.
    if (!tipo) return nullptr;
    for (const Concepto* concepto : {&kRsa, &kLiq})
        if (texto::IgualesSinMayusculas(*tipo, concepto->tipo)) return concepto;
    return nullptr;
}

/// A check on a text field that must agree with the concept type; null in either is an error.
Chequeo SegunConcepto(std::string_view campo, TextoUtf8 leyenda,
                      bool (*correcto)(const Concepto&, std::string_view texto)) {
    return {T(leyenda), [nombre = std::string(campo), correcto](const Registros& r) {
                std::string respaldo;
                const auto valor = r.TextoDeCampo(nombre, respaldo);
                if (!valor) return true;
                const Concepto* concepto = ConceptoDe(r);
                // The record fails when its type names no concept, because the value then has
                // nothing to be judged against, or when correcto rejects the value.
                return concepto == nullptr || !correcto(*concepto, *valor);
            }};
}

Chequeo IgualAlValorDeLaCorrida(std::string_view campo, const std::string& esperado, TextoUtf8 leyenda) {
    return {T(leyenda), [nombre = std::string(campo), esperado](const Registros& r) {
                std::string respaldo;
                const auto valor = r.TextoDeCampo(nombre, respaldo);
                // A null field fails; otherwise the text TextoDeCampo returns must equal the run
                // value byte for byte.
                return !valor || *valor != esperado;
            }};
}

std::vector<Chequeo> Chequeos(const ValoresSalario& v) {
    using chequeos::Campo;
    return {
        chequeos::CodigoEmpleador(v.codEmp),
        chequeos::TipoDocumento(),
        chequeos::NumeroDocumento(),
        chequeos::Legajo(),
        chequeos::Encuadre(v.codEmp),
        chequeos::Modalidad(),
        IgualAlValorDeLaCorrida("PERLIQ", v.perLiq, Utf8("Período liquidado erróneo o no informado")),
        {T("Nº de Liquidación erróneo o no informado"),
         [numero = numeros::Val(v.numLiq)](const Registros& r) {
             // The check is numeric, and numero is computed once, when the list is built, from the
             // run's text: a run value "3" accepts a field holding 3.
             const Valor liquidacion = Campo(r, "NUMLIQ");
             return !liquidacion.EsNumero() || liquidacion.Numero() != numero;
         }},
        IgualAlValorDeLaCorrida("TIPOLIQ", v.tipLiq, Utf8("Tipo de Liquidación errónea o no informada")),
        IgualAlValorDeLaCorrida("TIPDJUR", v.tipDjur, Utf8("Tipo de Declaración Jurada errónea o no informada")),
        chequeos::Codigo("TIPCONC", "'RSA''LIQ'", Utf8("Tipo de Concepto inexistente o erróneo")),
        SegunConcepto(
            "CODCEMP", Utf8("Código de Concepto del Empleador no válido"),
            [](const Concepto& c, std::string_view codigo) { return texto::IgualesSinMayusculas(codigo, c.codigo); }),
        SegunConcepto("DESCRI", Utf8("Descripción del Concepto no válida"),
                      [](const Concepto& c, std::string_view descripcion) {
                          // Unlike the code, the description must match exactly, letter case
                          // included.
                          return descripcion == c.descripcion &&
                                 texto::Recortar(descripcion).size() == c.descripcion.size();
                      }),
        {T("Importe del Concepto inválido"),
         [](const Registros& r) {
             // Null in either is an error; RSA carries one (of either sign), LIQ zero.
             const Valor importe = Campo(r, "IMPORTE");
             if (importe.EsNulo()) return true;
             const Concepto* concepto = ConceptoDe(r);
             // A non-numeric amount or an unknown concept fails; RSA with -1 or 1 passes and with
             // 2 fails, LIQ passes only with 0.
             if (concepto == nullptr || !importe.EsNumero()) return true;
             return concepto == &kRsa ? std::fabs(importe.Numero()) != 1 : importe.Numero() != 0;
         }},
        chequeos::NumeroCargo(Utf8("Número de cargo erróneo o no informado")),
    };
}

}  // namespace

// The check list is built once per validator from the run values given here.
ValidarSalarioDBF::ValidarSalarioDBF(const ValoresSalario& valores) : Validador("SALARIO", Chequeos(valores)) {}

std::span<const CampoDiseno> ValidarSalarioMDBF::Estructura() const { return DisenoTablas::Salario(true); }

std::span<const CampoDiseno> ValidarSalarioPDBF::Estructura() const { return DisenoTablas::Salario(false); }

}  // namespace teso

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
constexpr Concepto kRsa{"RSA", "A1B2C3D4", "SERV ANT 2003"};
constexpr Concepto kLiq{"LIQ", "A1B2C3D5", "LIQUIDO SERV ANT 2003"};

/// A check on a field that must agree with the concept type; null in either is an error.
Chequeo SegunConcepto(std::string_view campo, TextoUtf8 leyenda, bool (*correcto)(const Concepto&, const Valor&)) {
    return {T(leyenda), [nombre = std::string(campo), correcto](const Registros& r) {
                const Valor valor = chequeos::Campo(r, nombre);
                if (valor.EsNulo()) return true;
                const Valor tipoConcepto = chequeos::Campo(r, "TIPCONC");
                if (tipoConcepto.EsNulo()) return true;
                std::string respaldo;
                const std::string tipo = texto::Mayusculas(tipoConcepto.ComoTexto(respaldo));
                for (const Concepto* concepto : {&kRsa, &kLiq})
                    if (tipo == concepto->tipo && correcto(*concepto, valor)) return false;
                return true;
            }};
}

Chequeo IgualAlValorDeLaCorrida(std::string_view campo, const std::string& esperado, TextoUtf8 leyenda) {
    return {T(leyenda), [nombre = std::string(campo), esperado](const Registros& r) {
                const Valor valor = chequeos::Campo(r, nombre);
                std::string respaldo;
                return valor.EsNulo() || valor.ComoTexto(respaldo) != esperado;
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
             const Valor liquidacion = Campo(r, "NUMLIQ");
             return !liquidacion.EsNumero() || liquidacion.Numero() != numero;
         }},
        IgualAlValorDeLaCorrida("TIPOLIQ", v.tipLiq, Utf8("Tipo de Liquidación errónea o no informada")),
        IgualAlValorDeLaCorrida("TIPDJUR", v.tipDjur, Utf8("Tipo de Declaración Jurada errónea o no informada")),
        chequeos::Codigo("TIPCONC", "'RSA''LIQ'", Utf8("Tipo de Concepto inexistente o erróneo")),
        SegunConcepto("CODCEMP", Utf8("Código de Concepto del Empleador no válido"),
                      [](const Concepto& c, const Valor& codigo) {
                          std::string respaldo;
                          return texto::Mayusculas(codigo.ComoTexto(respaldo)) == c.codigo;
                      }),
        SegunConcepto("DESCRI", Utf8("Descripción del Concepto no válida"),
                      [](const Concepto& c, const Valor& descripcion) {
                          std::string respaldo;
                          const std::string_view texto = descripcion.ComoTexto(respaldo);
                          return texto == c.descripcion && texto::Recortar(texto).size() == c.descripcion.size();
                      }),
        SegunConcepto("IMPORTE", Utf8("Importe del Concepto inválido"),
                      [](const Concepto& c, const Valor& importe) {
                          if (!importe.EsNumero()) return false;
                          return c.tipo == kRsa.tipo ? std::fabs(importe.Numero()) == 1 : importe.Numero() == 0;
                      }),
        chequeos::NumeroCargo(Utf8("Número de cargo erróneo o no informado")),
    };
}

}  // namespace

ValidarSalarioDBF::ValidarSalarioDBF(const ValoresSalario& valores) : Validador("SALARIO", Chequeos(valores)) {}

std::span<const CampoDiseno> ValidarSalarioMDBF::Estructura() const { return DisenoTablas::Salario(true); }

std::span<const CampoDiseno> ValidarSalarioPDBF::Estructura() const { return DisenoTablas::Salario(false); }

}  // namespace teso

/*
 * Declares the stage-1 checks of REVISTA from the run's employer code, with the tests for dates,
 * decrees in the post text, categories and working hours. The period passed to the constructor is
 * not used. The list order gives each check its number.
 */
#include "verify/ValidarRevistaDBF.h"

#include "common/Errores_Grales.h"
#include "common/Numeros.h"
#include "common/Texto.h"
#include "data/DisenoTablas.h"
#include "verify/ChequeosCampos.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace teso {

namespace {

// Hours accepted for regimes 1 and 3.
constexpr std::array<int, 11> kHorasRegimenes1y3 = {21, 24, 28, 30, 35, 36, 40, 42, 44, 45, 48};

bool FechasIngresoBajaOk(const Valor& ingreso, const Valor& baja) {
    if (!ingreso.EsFecha() || !baja.EsFecha()) return false;
    const Fecha i = ingreso.FechaValor();
    const Fecha b = baja.FechaValor();
    // The entry year must be 1940 to 2002 and the leaving year before 2003, with leaving not
    // before entry.
    return i.anio > 1939 && i.anio < 2003 && b.anio < 2003 && !(b < i);
}

bool FechaPosesionOk(const Valor& posesion, const Valor& ingreso, const Valor& baja) {
    if (!posesion.EsFecha() || !ingreso.EsFecha() || !baja.EsFecha()) return false;
    const Fecha p = posesion.FechaValor();
    // Taking possession must fall from entry to leaving, both days included.
    return !(p < ingreso.FechaValor()) && !(baja.FechaValor() < p);
}

bool DecretoErroneo(std::string_view decreto) {
    const std::size_t q = texto::Posicion(decreto, "/");
    const std::size_t largo = decreto.size();
    // The cuts treat q as the 1-based position of the slash: at least two characters must come
    // before it and two after. For "123/98", q is 4 and the length 6, so it passes on to the digit
    // test.
    if (q < 3 || q + 2 > largo) return true;
    const auto noNumerico = [](std::string_view parte) {
        return std::any_of(parte.begin(), parte.end(),
                           [](char c) { return std::isdigit(static_cast<unsigned char>(c)) == 0; });
    };
    // Both the part before and the part after the slash must be digits only.
    return noNumerico(decreto.substr(0, q - 1)) || noNumerico(decreto.substr(q));
}

std::vector<Chequeo> Chequeos(const std::string& codEmp) {
    using chequeos::Campo;
    return {
        chequeos::CodigoEmpleador(codEmp),
        chequeos::TipoDocumento(),
        chequeos::NumeroDocumento(),
        chequeos::Legajo(),
        {"Fecha de Ingreso del Empleador o de baja inexistente o dudosa",
         [](const Registros& r) { return !FechasIngresoBajaOk(Campo(r, "FINGEMP"), Campo(r, "FECBAJA")); }},
        chequeos::Encuadre(codEmp),
        chequeos::Modalidad(),
        {"Agrupamiento no informado o mal informado",
         [](const Registros& r) {
             const Valor agrupamiento = Campo(r, "AGRUP");
             if (agrupamiento.EsNulo()) return true;
             // The trimmed, upper-cased value must appear within the string of accepted group
             // letters.
             return !texto::Contiene("SOATPJRBDNC", texto::Mayusculas(texto::Recortar(agrupamiento.ComoTexto())));
         }},
        {T("Categoría de Revista dudosa o no informada"),
         [](const Registros& r) { return ValidarRevistaDBF::CategoriaErronea(Campo(r, "CATRE")); }},
        {T("Categoría Funcional dudosa o no informada"),
         [](const Registros& r) { return ValidarRevistaDBF::CategoriaErronea(Campo(r, "CATFU")); }},
        {T("Descripción de Cargo no acorde a lo establcido"),
         [](const Registros& r) { return ValidarRevistaDBF::CargoErroneo(Campo(r, "CARGO")); }},
        {T("Fecha Posesión del cargo inexistente o dudosa"),
         [](const Registros& r) {
             return !FechaPosesionOk(Campo(r, "FECPOS"), Campo(r, "FINGEMP"), Campo(r, "FECBAJA"));
         }},
        {T("Régimen Horario erróneo o inexistente"),
         [codEmp](const Registros& r) {
             // The employer code matters: see RegimenHorarioErroneo.
             return ValidarRevistaDBF::RegimenHorarioErroneo(Campo(r, "REGH"), Campo(r, "ENCPREV"), codEmp);
         }},
        chequeos::Codigo("FORPAGO", "MQJD", Utf8("Forma de Pago errónea o inexistente")),
        chequeos::NumeroCargo(Utf8("Número de Cargo erróneo o no informado")),
    };
}

}  // namespace

// perLiq is ignored; only the employer code shapes these checks.
ValidarRevistaDBF::ValidarRevistaDBF(const std::string& codEmp, const std::string& /*perLiq*/)
    : Validador("REVISTA", Chequeos(codEmp)) {}

std::vector<std::string> ValidarRevistaDBF::Estructura() const {
    return DisenoTablas::Especificaciones(DisenoTablas::Revista());
}

bool ValidarRevistaDBF::CargoErroneo(const Valor& cargo) {
    if (cargo.EsNulo()) return true;
    const std::string texto(texto::Recortar(cargo.ComoTexto()));
    const std::size_t p = texto::Posicion(texto, "DC");
    const std::size_t largo = texto.size();
    // p is the 1-based position of "DC": at least five characters must come before it and five
    // after. For "123/98DC45/01", the length is 13 and p is 7, giving "123/98" and "45/01", both
    // valid decrees.
    if (largo < 12 || p < 6 || p + 6 > largo) return true;
    return DecretoErroneo(std::string_view(texto).substr(0, p - 1)) ||
           DecretoErroneo(std::string_view(texto).substr(p + 1));
}

bool ValidarRevistaDBF::CategoriaErronea(const Valor& categoria) {
    if (Errores_Grales::ValorVacio(categoria, true)) return true;
    // Categories are upper-cased before the test, so lower-case letters pass.
    static const std::string kPermitidos = T("0123456789ABCDEFGHIJKLMNÑOPQRSTUVWXYZ-");
    const std::string texto = texto::Mayusculas(texto::Recortar(categoria.ComoTexto()));
    // Any character outside the list makes the category wrong.
    return std::any_of(texto.begin(), texto.end(), [](char c) { return kPermitidos.find(c) == std::string::npos; });
}

bool ValidarRevistaDBF::RegimenHorarioErroneo(const Valor& regh, const Valor& encprev, const std::string& codEmp) {
    if (!regh.EsNumero() || encprev.EsNulo()) return true;
    const double horas = regh.Numero();
    const double regimen = numeros::Val(encprev.ComoTexto());
    // For employer codes starting with 'M', only hours of zero or less under a regime other than 6
    // fail.
    if (!codEmp.empty() && codEmp.front() == 'M') return regimen != 6 && horas <= 0;
    // Regimes other than 1 and 3 accept any hours.
    if (regimen != 1 && regimen != 3) return false;
    const bool enLista =
        std::find(kHorasRegimenes1y3.begin(), kHorasRegimenes1y3.end(), horas) != kHorasRegimenes1y3.end();
    // This one employer code also accepts 25 and 34 hours. For example, regime 1 with 30 hours
    // passes and with 32 fails.
    const bool excepcion = codEmp == "P40103" && (horas == 25 || horas == 34);
    return !enLista && !excepcion;
}

}  // namespace teso

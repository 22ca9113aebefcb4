/*
 * Declares the stage-1 checks of AFILIADO as an ordered list of legends and tests, built once in
 * the constructor from the run's employer code and period. Each check's number is its place in the
 * list: the shared identity checks come first, then CUIL and name, then the address checks, then
 * birth date and coded fields. The period is read only by the age check, through EdadAlPeriodo.
 */
#include "verify/ValidarAfiliadoDBF.h"

#include "common/Errores_Grales.h"
#include "common/Numeros.h"
#include "common/Texto.h"
#include "data/DisenoTablas.h"
#include "verify/ChequeosCampos.h"

#include <algorithm>
#include <cctype>

namespace teso {

namespace {

const std::vector<std::string> kPrefijosCuil = {"20", "23", "24", "27"};

// A name fails when it is empty, holds any digit, or is three characters or fewer once trimmed;
// for example, "Ana" fails.
bool NombreErroneo(const Valor& nombre) {
    if (Errores_Grales::ValorVacio(nombre, true)) return true;
    const std::string texto = nombre.ComoTexto();
    const bool conDigitos = std::any_of(texto.begin(), texto.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    return conDigitos || texto::Recortar(texto).size() <= 3;
}

std::vector<Chequeo> Chequeos(const std::string& codEmp, const std::string& perLiq) {
    using chequeos::Campo;
    std::vector<Chequeo> lista = {
        chequeos::CodigoEmpleador(codEmp),
        chequeos::TipoDocumento(),
        chequeos::NumeroDocumento(),
        {T("Número de CUIL erróneo o no informado"),
         [](const Registros& r) {
             // The CUIL is checked against the record's document number and the prefixes allowed
             // for persons.
             return !Errores_Grales::CuitCuilValido(Campo(r, "CUIL"), Campo(r, "NRODOC"), kPrefijosCuil, 1000);
         }},
        {T("Nombre del Agente inexistente o posee caracteres no válidos"),
         [](const Registros& r) { return NombreErroneo(Campo(r, "APENOM")); }},
    };
    // The address checks go between the name and the birth date, so they keep those check numbers.
    for (auto& chequeo : chequeos::DireccionSinControl()) lista.push_back(std::move(chequeo));
    const std::vector<Chequeo> resto = {
        {T("Fecha de Nacimiento errónea o dudosa"),
         [perLiq](const Registros& r) {
             const Valor nacimiento = Campo(r, "FECNAC");
             if (!nacimiento.EsFecha()) return true;
             // Ages 14 to 89 at the period pass; a value that is not a date fails outright.
             const int edad = ValidarAfiliadoDBF::EdadAlPeriodo(nacimiento.FechaValor(), perLiq);
             return !(edad > 13 && edad < 90);
         }},
        chequeos::Codigo("NACIONA", "12", Utf8("Nacionalidad errónea o no informada")),
        chequeos::Codigo("SEXO", "MF", Utf8("Sexo no informado o mal informado")),
        chequeos::Codigo("ESTCIVIL", "CSDVR", Utf8("Estado Civil no informado o mal informado")),
        {"Estudios no informados o mal informados",
         [](const Registros& r) {
             const Valor estudios = Campo(r, "ESTUAFI");
             // Education codes above 6 fail, as does a field that is not a number.
             return !estudios.EsNumero() || estudios.Numero() > 6;
         }},
        chequeos::SinControl(Utf8("Caracteres no válidos en Profesión")),
    };
    // The remaining checks are copied after the address ones, completing the order.
    lista.insert(lista.end(), resto.begin(), resto.end());
    return lista;
}

}  // namespace

ValidarAfiliadoDBF::ValidarAfiliadoDBF(const std::string& codEmp, const std::string& perLiq)
    : Validador("AFILIADO", Chequeos(codEmp, perLiq)) {}

std::span<const CampoDiseno> ValidarAfiliadoDBF::Estructura() const { return DisenoTablas::Afiliado(); }

int ValidarAfiliadoDBF::EdadAlPeriodo(const Fecha& nacimiento, const std::string& perLiq) {
    // The year is characters 1 to 4 of the period and the month starts at character 6. With birth
    // 1980-09 and period month 7 of 2002, 7 < 9 lowers the year to 2001, giving age 21.
    auto anio = static_cast<int>(numeros::Val(texto::Medio(perLiq, 1, 4)));
    const auto mes = static_cast<int>(numeros::Val(texto::Medio(perLiq, 6)));
    if (mes < nacimiento.mes) --anio;
    return anio - nacimiento.anio;
}

}  // namespace teso

/*
 * Declares the stage-1 checks of DATOSEMP from the run's employer code and CUIT: employer code,
 * name, the shared address checks, then the CUIT. The list order gives each check its number.
 */
#include "verify/ValidarDatosempDBF.h"

#include "common/Errores_Grales.h"
#include "common/Numeros.h"
#include "common/Texto.h"
#include "data/DisenoTablas.h"
#include "verify/ChequeosCampos.h"

namespace teso {

namespace {

const std::vector<std::string> kPrefijosCuit = {"30", "33", "34", "35", "36", "37", "38"};

std::vector<Chequeo> Chequeos(const std::string& codEmp, const std::string& nuCuit) {
    using chequeos::Campo;
    std::vector<Chequeo> lista = {
        chequeos::CodigoEmpleador(codEmp),
        {T("Nombre del Empleador inexistente o posee caracteres no válidos"),
         [](const Registros& r) { return Errores_Grales::ValorVacio(Campo(r, "NOMEMP"), true); }},
    };
    for (auto& chequeo : chequeos::DireccionSinControl()) lista.push_back(std::move(chequeo));
    lista.push_back({T("Nº de C.U.I.T. erróneo o inexistente"), [nuCuit](const Registros& r) {
                         const Valor cuit = Campo(r, "NCUIT");
                         // The document number is the 8 characters starting at the third of the
                         // CUIT; for "30123456789" it is 12345678.
                         const double documento = numeros::Val(texto::Medio(cuit.ComoTexto(), 3, 8));
                         // The CUIT fails when it is invalid for company prefixes or differs from
                         // the run's CUIT.
                         return !Errores_Grales::CuitCuilValido(cuit, Valor(documento), kPrefijosCuit, 1) ||
                                Errores_Grales::ValorDistinto(cuit, Valor(nuCuit));
                     }});
    return lista;
}

}  // namespace

ValidarDatosempDBF::ValidarDatosempDBF(const std::string& codEmp, const std::string& nuCuit)
    : Validador("DATOSEMP", Chequeos(codEmp, nuCuit)) {}

std::span<const CampoDiseno> ValidarDatosempDBF::Estructura() const { return DisenoTablas::Datosemp(); }

}  // namespace teso

#include "declaration/DecJurPersonas.h"

#include "common/Formato.h"
#include "common/Texto.h"
#include "data/Apertura.h"
#include "declaration/NombreEncuadre.h"

namespace teso {

namespace {

std::string FechaTexto(const Valor& valor) {
    return valor.EsFecha() ? formato::FechaCorta(valor.FechaValor()) : valor.ComoTexto();
}

}  // namespace

void DecJurPersonas::BaseD(Apertura& base) {
    base_ = &base;
    base.ConsultaDBF(
        "SELECT AFILIADO.CUIL, AFILIADO.APENOM, REVISTA.FINGEMP, REVISTA.FECBAJA, REVISTA.CARGO, REVISTA.ENCPREV "
        "FROM AFILIADO INNER JOIN REVISTA ON AFILIADO.TIPODOC=REVISTA.TIPODOC AND "
        "AFILIADO.NRODOC=REVISTA.NRODOC ORDER BY AFILIADO.CUIL");
}

std::vector<std::string> DecJurPersonas::GrabarPersonas(bool& fallo) {
    std::vector<std::string> lineas;
    fallo = base_ == nullptr || !base_->Apertura_Ok();
    if (fallo) return lineas;
    const long cantidad = base_->CantidadRegistros();
    Registros& r = *base_->reg();
    for (long i = 1; i <= cantidad && !r.AlFinal(); ++i) {
        const std::string cargo = r.Campo("CARGO").ComoTexto();
        // A post without "DC" (impossible after stage 1) keeps its whole text as designation.
        const std::size_t p = texto::Posicion(texto::Mayusculas(cargo), "DC");
        const std::string designacion = p == 0 ? cargo : cargo.substr(0, p - 1);
        const std::string cese = p == 0 ? "" : cargo.substr(p + 1);
        std::string linea = r.Campo("CUIL").ComoTexto();
        for (const std::string& campo :
             {r.Campo("APENOM").ComoTexto(), FechaTexto(r.Campo("FINGEMP")), FechaTexto(r.Campo("FECBAJA")),
              designacion, cese, NombreEncuadre(r.Campo("ENCPREV"))}) {
            linea += ';';
            linea += campo;
        }
        lineas.push_back(std::move(linea));
        r.MoverSiguiente();
    }
    return lineas;
}

}  // namespace teso

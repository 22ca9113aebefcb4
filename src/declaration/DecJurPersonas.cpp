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

bool DecJurPersonas::GrabarPersonas(Apertura& base, const std::function<void(const std::string&)>& escribir) {
    std::string linea;
    base.RecorrerConsulta(
        "SELECT AFILIADO.CUIL, AFILIADO.APENOM, REVISTA.FINGEMP, REVISTA.FECBAJA, REVISTA.CARGO, REVISTA.ENCPREV "
        "FROM AFILIADO INNER JOIN REVISTA ON AFILIADO.TIPODOC=REVISTA.TIPODOC AND "
        "AFILIADO.NRODOC=REVISTA.NRODOC ORDER BY AFILIADO.CUIL",
        [&](const FilaConsulta& r) {
            const std::string cargo = r.Campo("CARGO").ComoTexto();
            // A post without "DC" (impossible after stage 1) keeps its whole text as designation.
            const std::size_t p = texto::Posicion(texto::Mayusculas(cargo), "DC");
            const std::string designacion = p == 0 ? cargo : cargo.substr(0, p - 1);
            const std::string cese = p == 0 ? "" : cargo.substr(p + 1);
            linea = r.Campo("CUIL").ComoTexto();
            for (const std::string& campo :
                 {r.Campo("APENOM").ComoTexto(), FechaTexto(r.Campo("FINGEMP")), FechaTexto(r.Campo("FECBAJA")),
                  designacion, cese, NombreEncuadre(r.Campo("ENCPREV"))}) {
                linea += ';';
                linea += campo;
            }
            escribir(linea);
            return true;
        });
    return base.Apertura_Ok();
}

}  // namespace teso

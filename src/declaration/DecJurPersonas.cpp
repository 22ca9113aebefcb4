/*
 * Writes the per-person lines of the declaration by walking a join of AFILIADO and REVISTA ordered
 * by CUIL. Each row becomes one line, for one post, which is handed to a callback. One line buffer
 * is refilled for every row, so memory does not grow with the number of posts.
 */
#include "declaration/DecJurPersonas.h"

#include "common/Formato.h"
#include "common/Texto.h"
#include "data/Apertura.h"
#include "declaration/NombreEncuadre.h"

namespace teso {

namespace {

// Dates print in the short date format; any other value, such as a blank, prints as its text.
std::string FechaTexto(const Valor& valor) {
    return valor.EsFecha() ? formato::FechaCorta(valor.FechaValor()) : valor.ComoTexto();
}

/// 1-based place of the first "DC" of a post, in any letter case; 0 when there is none.
std::size_t LugarDC(std::string_view cargo) {
    // In "ABC DC 12" the D sits at index 4, so the result is 5.
    for (std::size_t i = 0; i + 1 < cargo.size(); ++i)
        if (texto::Mayuscula(cargo[i]) == 'D' && texto::Mayuscula(cargo[i + 1]) == 'C') return i + 1;
    return 0;
}

}  // namespace

bool DecJurPersonas::GrabarPersonas(Apertura& base, const std::function<void(const std::string&)>& escribir) {
    std::string linea;
    std::string respaldo;
    base.RecorrerConsulta(
        "SELECT AFILIADO.CUIL, AFILIADO.APENOM, REVISTA.FINGEMP, REVISTA.FECBAJA, REVISTA.CARGO, REVISTA.ENCPREV "
        "FROM AFILIADO INNER JOIN REVISTA ON AFILIADO.TIPODOC=REVISTA.TIPODOC AND "
        "AFILIADO.NRODOC=REVISTA.NRODOC ORDER BY AFILIADO.CUIL",
        [&](const FilaConsulta& r) {
            const auto agregar = [&linea](std::string_view campo) {
                linea += ';';
                linea += campo;
            };
            linea = r.Campo("CUIL").ComoTexto(respaldo);
            agregar(r.Campo("APENOM").ComoTexto(respaldo));
            agregar(FechaTexto(r.Campo("FINGEMP")));
            agregar(FechaTexto(r.Campo("FECBAJA")));
            const std::string_view cargo = r.Campo("CARGO").ComoTexto(respaldo);
            // A post without "DC" (impossible after stage 1) keeps its whole text as designation.
            const std::size_t p = LugarDC(cargo);
            agregar(p == 0 ? cargo : cargo.substr(0, p - 1));
            agregar(p == 0 ? std::string_view() : cargo.substr(p + 1));
            agregar(NombreEncuadre(r.Campo("ENCPREV")));
            escribir(linea);
            // Returning true keeps the walk going through every row.
            return true;
        });
    return base.Apertura_Ok();
}

}  // namespace teso

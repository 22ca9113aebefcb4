/*
 * Collects the totals section of a report line by line into a TotalesDeclaracion and three block
 * sums; Resultado then builds the finished sheet from them and the rounding adjustment. Linea is
 * called for each totals line and Fin for the closing line, both before Resultado. Resultado is
 * const, so calling it again with another adjustment adds nothing twice.
 */
#include "preview/LlenadoTotales.h"

#include "common/Formato.h"
#include "common/Numeros.h"
#include "common/Tokenizen.h"
#include "declaration/NumeroEnLetras.h"
#include "preview/TextoFormateado.h"

#include <cmath>

namespace teso {

namespace {

constexpr const char* kMascaraAgentes = "#,###,##0";
constexpr const char* kMascaraImporte = "###,###,##0.00";

double Numero(const std::string& campo) { return numeros::ComoNumero(campo); }

}  // namespace

int LlenadoTotales::Rubro(int indice) {
    // For example, index 7 falls in block C (2), 15 in block B (1), and 0 or 25 in none.
    if ((indice >= 1 && indice <= 5) || (indice >= 10 && indice <= 12)) return 0;
    if (indice >= 13 && indice <= 24) return 1;
    if (indice >= 6 && indice <= 9) return 2;
    return -1;
}

// Indexes 18 to 21 belong to block B but have no row of their own; index 20 therefore only adds to
// B's sums.
bool LlenadoTotales::TieneFila(int indice) { return Rubro(indice) >= 0 && (indice < 18 || indice > 21); }

void LlenadoTotales::Linea(const Tokenizen& campos) {
    const std::string& textoIndice = campos.Corte(1);
    if (!numeros::EsNumerico(textoIndice)) return;
    const double valor = numeros::ComoNumero(textoIndice);
    // Values such as 3.5, 0 and 25 are rejected before the cast, so the index is a whole number
    // from 1 to 24.
    if (valor != std::floor(valor) || valor < 1 || valor > 24) return;
    const int indice = static_cast<int>(valor);
    const int rubro = Rubro(indice);
    if (rubro < 0) return;
    if (TieneFila(indice)) {
        totales_.filas[static_cast<std::size_t>(indice)] = TotalesDeclaracion::Fila{
            TextoFormateado(campos.Corte(2), kMascaraAgentes), TextoFormateado(campos.Corte(3), kMascaraImporte),
            TextoFormateado(campos.Corte(4), kMascaraImporte), TextoFormateado(campos.Corte(5), kMascaraImporte)};
    }
    // The sums are added whether or not the index has a row, so block B's totals include indexes
    // 18 to 21.
    Suma& suma = rubros_[rubro];
    suma.agentes += Numero(campos.Corte(2));
    suma.nominal += Numero(campos.Corte(3));
    suma.personal += Numero(campos.Corte(4));
    suma.patronal += Numero(campos.Corte(5));
}

void LlenadoTotales::Fin(const Tokenizen& campos) {
    totales_.TOTAGGND = TextoFormateado(campos.Corte(2), kMascaraAgentes);
    totales_.TOTAGAP = TextoFormateado(campos.Corte(3), kMascaraAgentes);
}

TotalesDeclaracion LlenadoTotales::Resultado(double ajuste) const {
    TotalesDeclaracion t = totales_;
    Suma general;
    for (std::size_t i = 0; i < 3; ++i) {
        const Suma& s = rubros_[i];
        t.rubros[i] = {formato::Numero(s.agentes, kMascaraAgentes), formato::Numero(s.nominal, kMascaraImporte),
                       formato::Numero(s.personal, kMascaraImporte), formato::Numero(s.patronal, kMascaraImporte)};
        general.agentes += s.agentes;
        general.nominal += s.nominal;
        general.personal += s.personal;
        general.patronal += s.patronal;
    }
    t.totalPatronal = general.patronal;
    // The grand total is the personal plus employer sums of all three blocks. The adjustment
    // enters only the adjusted fields: personal 100, employer 250 and ajuste -0.40 give TOTAPPATG
    // 250.00, TOTAPPATGR 249.60 and TOTGAPEAPA 349.60.
    t.totalGeneral = general.patronal + general.personal;
    t.ajuste = ajuste;

    t.TOTAGGEP = formato::Numero(general.agentes, kMascaraAgentes);
    t.TOTNOMG = formato::Numero(general.nominal, kMascaraImporte);
    t.TOTAPPERG = formato::Numero(general.personal, kMascaraImporte);
    t.TOTAPPATG = formato::Numero(general.patronal, kMascaraImporte);
    // The adjustment only reaches employer contributions, so the adjusted personal total equals
    // the plain one.
    t.TOTAPPERGR = t.TOTAPPERG;

    t.AJUSTEAPPATGR = formato::Numero(ajuste, kMascaraImporte);
    t.TOTAPPATGR = formato::Numero(ajuste + t.totalPatronal, kMascaraImporte);
    t.TOTGAPEAPA = formato::Numero(ajuste + t.totalGeneral, kMascaraImporte);
    // The amount in words uses the adjusted grand total, the same figure as TOTGAPEAPA.
    t.TLPESOS = NumeroEnLetras(ajuste + t.totalGeneral, 2);
    return t;
}

}  // namespace teso

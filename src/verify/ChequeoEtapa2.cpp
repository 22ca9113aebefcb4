/*
 * Holds the driver and helpers shared by stage-2 checks. `Hacer` writes the title block, opens the
 * table named by the subclass's `Tabla` in `base` and hands each row to `ImprimirErrores` while
 * advancing the bar. It then writes the summary. Subclasses report through `Informar`, which
 * counts `errores_` for `Resumen`.
 */
#include "verify/ChequeoEtapa2.h"

#include "common/AvanzarBarra.h"
#include "common/Formato.h"
#include "common/Pantalla.h"
#include "common/Texto.h"
#include "data/Apertura.h"

namespace teso {

std::string ChequeoEtapa2::MjePantalla() const { return std::string(presentacion_.mensaje); }

void ChequeoEtapa2::SubTitulo(ReporteErrores& libre) const {
    libre.Blanco();
    libre.Linea(T(presentacion_.titulo), Estilo::Cursiva);
    // A rule of `largoRegla` tildes; for example, 40 gives forty '~'.
    libre.Linea(std::string(static_cast<std::size_t>(presentacion_.largoRegla), '~'), presentacion_.estiloRegla);
    if (!presentacion_.encabezado.utf8.empty()) libre.Linea(T(presentacion_.encabezado));
}

bool ChequeoEtapa2::Resumen(ReporteErrores& libre) {
    libre.FinRegistros();
    libre.Blanco();
    if (errores_ > 0)
        libre.Linea("Se han detectado " + formato::NumeroTexto(errores_) + " errores.", Estilo::Cursiva);
    else
        libre.Linea("    -No se han hallado inconsistencias-", Estilo::Cursiva);
    // A check that could not prepare its tables is not clean, even with zero findings.
    return errores_ == 0 && !fallaPreparacion_;
}

ChequeoEtapa2::Hecho ChequeoEtapa2::Hacer(Apertura& base, const std::string& carpetaDatos, ReporteErrores& libre,
                                          Pantalla& pantalla) {
    Hecho hecho;
    SubTitulo(libre);
    base.TablaDBF(Tabla(carpetaDatos));
    if (base.Apertura_Ok()) {
        const long n = base.CantidadRegistros();
        Registros& r = *base.reg();
        AvanceBarra avance(n, pantalla);
        // Walks at most `CantidadRegistros` rows and stops earlier if the record set reaches its
        // end.
        for (long i = 1; i <= n && !r.AlFinal(); ++i) {
            // A stop closes the table and returns before `Resumen`, so `limpio` stays false and no
            // summary is written.
            if (pantalla.DetencionPedida()) {
                base.CerrarTabla();
                hecho.detenido = true;
                return hecho;
            }
            avance.Avanzar(i);
            ImprimirErrores(r, libre);
            r.MoverSiguiente();
        }
    } else {
        // No rows are walked, yet `Resumen` below still writes its summary; `fallaMotor` is what
        // tells the caller.
        hecho.fallaMotor = true;
    }
    hecho.limpio = Resumen(libre);
    // Read after `Resumen`, because a subclass may set it in `Tabla` or while checking rows.
    if (FallaPreparacion()) hecho.fallaMotor = true;
    base.CerrarTabla();
    return hecho;
}

void ChequeoEtapa2::Informar(ReporteErrores& libre, const std::string& linea) {
    libre.LineaRegistro(linea);
    ++errores_;
}

std::string ChequeoEtapa2::Simple(const Valor& valor) { return valor.ComoTexto(); }

std::string ChequeoEtapa2::Derecha(const std::string& texto, int ancho) {
    // The mask is `ancho` '@' characters; for example, `ancho` 5 gives "@@@@@".
    return formato::TextoConMascara(texto, std::string(static_cast<std::size_t>(ancho), '@'));
}

std::string ChequeoEtapa2::Columna(const Valor& valor, std::string_view mascara, int ancho) {
    return Derecha(formato::Numero(valor.Numero(), mascara), ancho);
}

}  // namespace teso

/*
 * Builds the declaration report of a run from the SALARIO table. Armar indexes and opens the
 * table, then makes a first walk (RecorrerTotales) that fills the regime grids of a DecJur and
 * keeps each row's detail in a temporary rows file. A second walk fills the concept detail from
 * those kept rows or, when they cannot be kept or read back, from the table again after clearing
 * the detail. The title, the declaration lines and the persons' lines are then written, each
 * encoded and ended by CR LF, through an ArchivoAtomico, and the table is closed before returning.
 */
#include "declaration/ArmadoDeclaracion.h"

#include "common/ArchivoAtomico.h"
#include "common/AvanzarBarra.h"
#include "common/DatosCorrida.h"
#include "common/Dialogos.h"
#include "common/Formato.h"
#include "common/LineaCodificada.h"
#include "common/Numeros.h"
#include "common/Pantalla.h"
#include "common/Texto.h"
#include "data/Apertura.h"
#include "declaration/CodigoBarras.h"
#include "declaration/DecJur.h"
#include "declaration/DecJurPersonas.h"
#include "declaration/NombresCorrida.h"
#include "declaration/RenglonesDetalle.h"

namespace teso {

namespace {

// The text with its first two characters dropped, in capitals; the same one-based Medio that turns
// "TOTAL RUBRO I)" at 7 into "RUBRO I)".
std::string DesdeTercero(const std::string& texto) { return texto::Mayusculas(texto::Medio(texto, 3)); }

/// A field's text as its value writes it ("" for null), without a copy where the record
/// holds it; a view of `respaldo` otherwise.
std::string_view TextoDe(const Registros& r, std::string_view campo, std::string& respaldo) {
    // A null field gives an empty view, so the callers below never see a missing value.
    return r.TextoDeCampo(campo, respaldo).value_or(std::string_view());
}

/// The rows of the concept detail between the two walks, in the working folder.
constexpr const char* kArchivoRenglones = "DETALLE.TMP";

}  // namespace

// Month and liquidation number are written with two digits: a month "3" and a liquidation "1"
// become "03" and "01" around the year text as given.
std::string ArmadoDeclaracion::DigitosBarras(const DatosCorrida& d, const std::string& numeroVerificacion) {
    return "10" + numeroVerificacion + CodigoEmpBarras(d.codigoEmpleador) + "2" + "1" +
           formato::Numero(numeros::Val(d.mes), "00") + d.anio +
           formato::Numero(numeros::Val(d.numeroLiquidacion), "00");
}

// The date is read at the time of the call, and the bar code is built from the same run code as
// the ninth field.
std::array<std::string, 12> ArmadoDeclaracion::Titulo(const DatosCorrida& d, const std::string& numeroVerificacion) {
    return {d.codigoEmpleador,
            d.nombreEmpleador,
            formato::NumeroTexto(numeros::Val(d.numeroDDJJ)),
            formato::NumeroTexto(numeros::Val(d.numeroDelMes)),
            formato::Numero(numeros::Val(d.mes), "00") + "/" + d.anio,
            DesdeTercero(d.tipoDeclaracion),
            DesdeTercero(d.tipoLiquidacion),
            formato::FechaCorta(FechaHora::Ahora().fecha),
            numeroVerificacion,
            d.numeroLiquidacion,
            CodigoBarras(DigitosBarras(d, numeroVerificacion)),
            d.cuit};
}

// Stops at `n` rows or at the end of the records, whichever comes first; the count returned is
// what the second walk reads back from `renglones`.
long ArmadoDeclaracion::RecorrerTotales(Registros& r, long n, DecJur& decJur, RenglonesDetalle& renglones) {
    PersonaDeFila persona;
    long filas = 0;
    // Shared by every TextoDe call: each result is turned into a std::string before the next call
    // can reuse the buffer behind the view.
    std::string respaldo;
    AvanceBarra avance(n, pantalla_);
    for (long i = 1; i <= n && !r.AlFinal(); ++i, ++filas) {
        avance.Avanzar(i);
        const std::string modalidad = texto::Mayusculas(TextoDe(r, "MODREV", respaldo));
        const std::string concepto = texto::Mayusculas(TextoDe(r, "TIPCONC", respaldo));
        const int regimen = static_cast<int>(numeros::Val(TextoDe(r, "ENCPREV", respaldo)));
        const bool rca = concepto == "RCA";
        const bool dps = concepto == "DPS";
        const Valor tdoc = r.Campo("TIPODOC");
        const Valor ndoc = r.Campo("NRODOC");
        const double importe = r.Campo("IMPORTE").Numero();
        // Each row is offered to three grid calls, each with its own condition: the listed
        // modalities outside regime 8, modality "C", and regime 8.
        decJur.Rellenar_Grillas_NE8(texto::Contiene("PTRHGJI", modalidad) && regimen != 8, rca, dps, tdoc, ndoc,
                                    regimen, importe);
        // Modality "C" goes twelve slots above its regime: regime 3 lands in slot 15, within the 1
        // to 24 that the report check allows.
        decJur.Rellenar_Grillas_NE8(modalidad == "C", rca, dps, tdoc, ndoc, regimen + 12, importe);
        decJur.Rellenar_Grillas_E8(regimen == 8, rca, dps, tdoc, ndoc, importe);
        // When the rows file is not open, nothing of the row is kept for the second walk.
        if (renglones.Abierto()) {
            const int rubro = DecJur::RubroDeConcepto(concepto);
            // Code and description are read only when they will be used, so the kept row holds no
            // more than the second walk needs.
            const std::string codigo = rubro >= 0 ? std::string(TextoDe(r, "CODCEMP", respaldo)) : std::string();
            const std::string descripcion =
                renglones.PideDescripcion(rubro, codigo) ? std::string(TextoDe(r, "DESCRI", respaldo)) : std::string();
            renglones.Anotar(rubro, codigo, descripcion, importe, persona.Clave(tdoc, ndoc));
        }
        r.MoverSiguiente();
    }
    return filas;
}

// Reads back exactly `filas` rows, with the progress bar still scaled to `n`. A failed read stops
// at once and leaves the detail partly filled.
bool ArmadoDeclaracion::DetalleDeRenglones(RenglonesDetalle& renglones, long filas, long n, DecJur& decJur) {
    RenglonesDetalle::Renglon renglon;
    AvanceBarra avance(n, pantalla_);
    for (long i = 1; i <= filas; ++i) {
        avance.Avanzar(i);
        if (!renglones.Leer(renglon)) return false;
        decJur.RellenarDetalle(renglon.rubro, renglon.concepto, renglon.descripcion, renglon.importe, renglon.persona);
    }
    return true;
}

// Uses the same concept selection as the first walk, skipping rows whose concept has no heading.
// It expects the cursor on the first record.
void ArmadoDeclaracion::DetalleDeTabla(Registros& r, long n, DecJur& decJur) {
    PersonaDeFila persona;
    AvanceBarra avance(n, pantalla_);
    for (long i = 1; i <= n && !r.AlFinal(); ++i) {
        avance.Avanzar(i);
        const int rubro = DecJur::RubroDeConcepto(texto::Mayusculas(r.Campo("TIPCONC").ComoTexto()));
        if (rubro >= 0)
            decJur.RellenarDetalle(rubro, r.Campo("CODCEMP").ComoTexto(), r.Campo("DESCRI").ComoTexto(),
                                   r.Campo("IMPORTE").Numero(), persona.Clave(r.Campo("TIPODOC"), r.Campo("NRODOC")));
        r.MoverSiguiente();
    }
}

ArmadoDeclaracion::Resultado ArmadoDeclaracion::Armar() {
    Resultado resultado;
    pantalla_.Leyenda("ARMANDO CONSULTA. ESPERE ...");
    // The index orders rows by document type, then document number, then concept code, and both
    // walks follow that order.
    baseDatos_.Ejecutar("CREATE INDEX INDSALA ON [SALARIO.DBF] ([TIPODOC],[NRODOC],[CODCEMP])");
    baseDatos_.TablaDBF("SALARIO.DBF");
    baseDatos_.Indice("INDSALA");
    // No report is written when the table could not be opened; only the failure flag is set.
    if (!baseDatos_.Apertura_Ok()) {
        resultado.fallaMotor = true;
    } else if (const long n = baseDatos_.CantidadRegistros(); n > 0) {
        resultado.registros = n;
        Registros& r = *baseDatos_.reg();
        DecJur decJur;
        pantalla_.Leyenda("ARMANDO DECLARACIONES JURADAS. ESPERE ...");
        // The first walk keeps, beside it, what the second takes of each row.
        RenglonesDetalle renglones(destino_ / kArchivoRenglones);
        const long filas = RecorrerTotales(r, n, decJur, renglones);
        // Terminar is called before any reading back, and its result decides whether the kept rows
        // can be used.
        const bool guardados = renglones.Terminar();
        // Rewinding is needed only by the fallback walk over the table.
        r.MoverPrimero();
        pantalla_.Leyenda("ARMANDO DETALLE DE CONCEPTOS. ESPERE ...");
        pantalla_.PonerAnchoBarra(kAnchoBarraReposo);
        if (!guardados || !DetalleDeRenglones(renglones, filas, n, decJur)) {
            // Clears whatever a failed read-back left, so that no concept is counted twice.
            decJur.ReiniciarDetalle();
            DetalleDeTabla(r, n, decJur);
        }
        resultado.nombreReporte = NombresCorrida::ReporteDeclaracion(datos_, numeroVerificacion_);
        decJur.titulo(Titulo(datos_, numeroVerificacion_));
        ArchivoAtomico archivo(destino_ / resultado.nombreReporte);
        std::string codificada;
        // Reuses one buffer for every line: it is cleared, the encoded line is appended, then CR
        // LF.
        const auto escribir = [&archivo, &codificada](const std::string& linea) {
            codificada.clear();
            AgregarLineaCodificada(codificada, linea);
            codificada += "\r\n";
            archivo.Escribir(codificada);
        };
        for (const auto& linea : decJur.GrabarDJT()) escribir(linea);
        // The persons' lines go to the file as the query gives them.
        const bool personas = DecJurPersonas::GrabarPersonas(baseDatos_, escribir);
        // Confirmar is skipped when the persons' lines failed, and the message names the file only
        // for a failed confirmation.
        if (!personas || !archivo.Confirmar()) {
            if (personas)
                dialogos_.mensaje("NO SE PUDO GRABAR EL REPORTE '" + resultado.nombreReporte + "' EN " +
                                      destino_.string() + ":\r" + archivo.Causa(),
                                  " ERROR", Icono::Critico);
            resultado.fallaMotor = true;
        }
    }
    // Reached on all three outcomes: engine failure, empty table, and built report.
    baseDatos_.CerrarTabla();
    pantalla_.Reposar();
    return resultado;
}

}  // namespace teso

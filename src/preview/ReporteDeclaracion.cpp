/*
 * Reads a declaration report into the sheets of the form in two passes. Abrir builds the object,
 * and Leer checks that the file exists, makes sure its companions exist and has ChequeoReporte
 * check the report and any companions. Only then does Leer read the title, the totals section
 * (through LlenadoTotales) and the adjustment from companion 1. For each detail and person sheet,
 * LeerSecciones records only a Tramo: a file position, a line number and a row count. Hoja later
 * builds a sheet: the totals sheet from totales_, the others by LeerFilas reopening the file and
 * reading again the rows of that sheet's Tramo.
 */
#include "preview/ReporteDeclaracion.h"

#include "common/Dialogos.h"
#include "common/LectorLineasCodificadas.h"
#include "common/Numeros.h"
#include "common/Texto.h"
#include "common/Tokenizen.h"
#include "common/Version.h"
#include "declaration/ChequeoReporte.h"
#include "declaration/DecJur.h"
#include "preview/LlenadoFilas.h"
#include "preview/LlenadoTotales.h"
#include "transfer/ArchivoEnCarpeta.h"
#include "transfer/CompanerosReporte.h"

namespace teso {

namespace {

/// Title lines kept: a title has one line; more only in a damaged report, whose fields are
/// not worth holding.
constexpr std::size_t kLineasTituloMaximas = 16;

// Splits a line at each ";"; its fields are then read 1-based through Corte.
Tokenizen Campos(const std::string& linea) {
    Tokenizen campos;
    campos.GenerarCortes(linea, ";");
    return campos;
}

/// The twelve header fields from the title lines. One line of 12 or more fields is read as
/// the report writer wrote it (the bar-code text may itself hold ";"); otherwise the fields
/// of all lines in order, a title of 9 fields getting the two empty fields 10 and 11.
std::array<std::string, 12> CamposTitulo(const std::vector<std::string>& lineas) {
    if (lineas.size() == 1) {
        if (auto titulo = DecJur::LeerTitulo(lineas.front())) return *titulo;
    }
    Tokenizen campos;
    for (const auto& linea : lineas) campos.GenerarCortes(linea, ";");
    if (campos.TotalCortes() == 9) campos.Adicionar(2);
    std::array<std::string, 12> titulo;
    // Corte(i + 1) puts the 1-based fields 1 to 12 into array slots 0 to 11.
    for (int i = 0; i < 12; ++i) titulo[static_cast<std::size_t>(i)] = campos.Corte(i + 1);
    return titulo;
}

}  // namespace

std::unique_ptr<ReporteDeclaracion> ReporteDeclaracion::Abrir(const std::filesystem::path& carpetaReportes,
                                                              const std::string& nombre, Dialogos& dialogos) {
    // The constructor is private, so new is used instead of make_unique; a failed read drops the
    // object and returns null.
    std::unique_ptr<ReporteDeclaracion> reporte(new ReporteDeclaracion());
    reporte->carpeta_ = carpetaReportes;
    reporte->nombre_ = nombre;
    if (!reporte->Leer(dialogos)) return nullptr;
    return reporte;
}

bool ReporteDeclaracion::Leer(Dialogos& dialogos) {
    const auto ruta = carpeta_ / nombre_;
    std::error_code ec;
    // The error_code overload keeps a filesystem error from throwing; any such error is reported
    // as a missing report.
    if (!std::filesystem::is_regular_file(ruta, ec)) {
        dialogos.mensaje("NO SE HA ENCONTRADO " + nombre_, " ERROR", Icono::Critico);
        return false;
    }
    // A companion that cannot be written now is created again by "Adicionar  a ZIP"; the
    // sheets do not need it (a missing adjustment reads as 0).
    std::string sinGrabar;
    CompanerosReporte::Asegurar(carpeta_, nombre_, sinGrabar);

    // The whole report and its companions are checked before any of it is shown: a cut or
    // damaged report must not pass for a smaller declaration.
    const EstadoReporte estado = ChequeoReporte::Revisar(ruta);
    if (!estado.Sano()) {
        dialogos.mensaje(estado.Mensaje(nombre_), " ERROR", Icono::Critico);
        return false;
    }
    // Only companions 1 and 2 that exist are checked; a missing one is skipped.
    for (const int digito : {1, 2}) {
        const std::string companero = CompanerosReporte::Nombre(nombre_, digito);
        const auto rutaCompanero = ArchivoEnCarpeta(carpeta_, companero);
        if (!rutaCompanero) continue;
        const EstadoReporte estadoCompanero = ChequeoReporte::RevisarCompanero(*rutaCompanero, digito);
        if (!estadoCompanero.Sano()) {
            dialogos.mensaje(estadoCompanero.Mensaje(companero), " ERROR", Icono::Critico);
            return false;
        }
    }

    // The file is opened again for reading; if it has gone since the check, the not-found message
    // is shown.
    LectorLineasCodificadas lineas(ruta);
    if (!lineas.Abierto()) {
        dialogos.mensaje("NO SE HA ENCONTRADO " + nombre_, " ERROR", Icono::Critico);
        return false;
    }
    if (!LeerTitulo(lineas, dialogos)) return false;
    LlenadoTotales llenado;
    // The line number shown is that of the line that stopped the reading.
    if (!LeerSecciones(lineas, llenado)) {
        dialogos.mensaje("EL REPORTE " + nombre_ + T(" ESTÁ DAÑADO: LA LÍNEA ") + std::to_string(lineas.Numero()) +
                             " NO SE PUEDE DECODIFICAR",
                         " ERROR", Icono::Critico);
        return false;
    }
    // The adjustment of the totals sheet (sheet 1) is companion "1".
    const auto ajuste = Ajuste();
    if (!ajuste) {
        dialogos.mensaje("EL ARCHIVO " + CompanerosReporte::Nombre(nombre_, 1) +
                             T(" ESTÁ DAÑADO: NO CONTIENE EL IMPORTE DEL AJUSTE POR REDONDEO"),
                         " ERROR", Icono::Critico);
        return false;
    }
    // totales_ is set only after every check has passed; any earlier failure leaves an object that
    // Abrir then discards.
    totales_ = llenado.Resultado(*ajuste);
    return true;
}

std::optional<double> ReporteDeclaracion::Ajuste() const {
    const auto ruta = ArchivoEnCarpeta(carpeta_, CompanerosReporte::Nombre(nombre_, 1));
    // A missing companion means no adjustment (0), not an error.
    if (!ruta) return 0.0;
    LectorLineasCodificadas lineas(*ruta);
    std::string primera;
    // Only the first line counts: a damaged line, the end of file or a non-numeric line gives
    // nullopt.
    if (lineas.Siguiente(primera) != LectorLineasCodificadas::Resultado::Linea || !numeros::EsNumerico(primera))
        return std::nullopt;
    return numeros::ComoNumero(primera);
}

bool ReporteDeclaracion::LeerTitulo(LectorLineasCodificadas& lineas, Dialogos& dialogos) {
    std::vector<std::string> titulo;
    std::string linea;
    for (;;) {
        const auto leida = lineas.Siguiente(linea);
        if (leida == LectorLineasCodificadas::Resultado::Danada) {
            dialogos.mensaje("EL REPORTE " + nombre_ + T(" ESTÁ DAÑADO: LA LÍNEA ") + std::to_string(lineas.Numero()) +
                                 " NO SE PUEDE DECODIFICAR",
                             " ERROR", Icono::Critico);
            return false;
        }
        if (leida == LectorLineasCodificadas::Resultado::Fin) {
            dialogos.mensaje("EL REPORTE " + nombre_ + T(" ESTÁ INCOMPLETO: NO TIENE EL FIN DEL TÍTULO"), " ERROR",
                             Icono::Critico);
            return false;
        }
        // The end marker may sit anywhere in the line, and that line is not kept as part of the
        // title.
        if (texto::Contiene(linea, "FIN TITULO")) break;
        // Lines beyond 16 are dropped, but reading goes on until the end marker.
        if (titulo.size() < kLineasTituloMaximas) titulo.push_back(linea);
    }
    // The version tag is taken from the end-of-title line with texto::Medio at position 11.
    if (texto::Medio(linea, 11) != kEtiquetaVersion) {
        dialogos.mensaje("LA VERSION DEL APLICATIVO ES INCORRECTA", " ERROR", Icono::Critico);
        return false;
    }
    titulo_ = CamposTitulo(titulo);
    return true;
}

bool ReporteDeclaracion::LeerSecciones(LectorLineasCodificadas& lineas, LlenadoTotales& llenado) {
    std::string linea;
    bool danado = false;
    // Every read sets danado afresh, so after a loop it tells whether the loop stopped on a
    // damaged line rather than at the end of file.
    auto siguiente = [&]() {
        const auto leida = lineas.Siguiente(linea);
        danado = leida == LectorLineasCodificadas::Resultado::Danada;
        return leida == LectorLineasCodificadas::Resultado::Linea;
    };

    while (siguiente()) {
        const Tokenizen campos = Campos(linea);
        // The end line's own fields also go to Fin. Reaching the end of file without this line
        // just ends the section.
        if (campos.Corte(1) == "FIN DECTOTAL") {
            llenado.Fin(campos);
            break;
        }
        llenado.Linea(campos);
    }
    if (danado) return false;

    // The sheet breaks depend on the content; the rows themselves are read again by Hoja().
    auto nuevoTramo = [&](std::vector<Tramo>& tramos) { tramos.push_back(Tramo{}); };
    auto agregarFila = [&](std::vector<Tramo>& tramos) {
        Tramo& tramo = tramos.back();
        if (tramo.filas == 0) {
            // Position and line number are recorded only for a sheet's first row, taken from the
            // reader just after that row is read; LeerFilas returns there with IrA.
            tramo.inicio = lineas.Inicio();
            tramo.linea = lineas.Numero();
        }
        ++tramo.filas;
    };

    nuevoTramo(detalle_);
    while (siguiente()) {
        // rfind(..., 0) is a prefix test, so only candidate lines get split into fields.
        if (linea.rfind("FIN DEC_ANALITICA", 0) == 0 && Campos(linea).Corte(1) == "FIN DEC_ANALITICA") break;
        const int fila = detalle_.back().filas - 1;
        // fila is the index of the last row on the current sheet, -1 for a fresh one. A new sheet
        // starts after 57 rows (fila 56), or after 51 rows (fila 50) when the summary line
        // arrives, so the summary opens the new sheet.
        if (fila > 55 || (fila > 49 && texto::Contiene(linea, "RESUMEN POR TOTALES"))) nuevoTramo(detalle_);
        agregarFila(detalle_);
    }
    if (danado) return false;

    nuevoTramo(personas_);
    // Person lines run to the end of file, 49 rows to a sheet. The empty first Tramo keeps at
    // least one person sheet even when there are no person lines.
    while (siguiente()) {
        if (personas_.back().filas - 1 > 47) nuevoTramo(personas_);
        agregarFila(personas_);
    }
    return !danado;
}

int ReporteDeclaracion::CantidadHojas() const {
    // One totals sheet, then the detail sheets, then the person sheets; after a successful open,
    // each vector holds at least one Tramo.
    return 1 + static_cast<int>(detalle_.size()) + static_cast<int>(personas_.size());
}

TipoHoja ReporteDeclaracion::Tipo(int hoja) const {
    if (hoja == 1) return TipoHoja::Totales;
    if (hoja >= 2 && hoja <= 1 + static_cast<int>(detalle_.size())) return TipoHoja::Detalle;
    return TipoHoja::Personas;
}

std::optional<HojaDeclaracion> ReporteDeclaracion::Hoja(int hoja) const {
    if (hoja < 1 || hoja > CantidadHojas()) return std::nullopt;
    HojaDeclaracion resultado;
    resultado.tipo = Tipo(hoja);
    resultado.numero = hoja;
    resultado.cantidadHojas = CantidadHojas();
    resultado.titulo = titulo_;
    switch (resultado.tipo) {
        case TipoHoja::Totales: resultado.totales = totales_; break;
        case TipoHoja::Detalle: LeerFilas(detalle_[static_cast<std::size_t>(hoja - 2)], resultado); break;
        case TipoHoja::Personas:
            // Person sheets come after the totals and detail sheets: with 2 detail and 3 person
            // tramos, sheet 5 maps to personas_[5 - 2 - 2] = personas_[1].
            LeerFilas(personas_[static_cast<std::size_t>(hoja - 2) - detalle_.size()], resultado);
            break;
    }
    return resultado;
}

void ReporteDeclaracion::LeerFilas(const Tramo& tramo, HojaDeclaracion& hoja) const {
    LectorLineasCodificadas lineas(carpeta_ / nombre_);
    // A tramo with no rows or a position that can no longer be reached still gives its full count
    // of blank rows, so the sheet keeps its layout.
    const bool posicionado = tramo.filas > 0 && lineas.IrA(tramo.inicio, tramo.linea);
    std::string linea;
    for (int i = 0; i < tramo.filas; ++i) {
        const bool leida = posicionado && lineas.Siguiente(linea) == LectorLineasCodificadas::Resultado::Linea;
        const Tokenizen campos = leida ? Campos(linea) : Tokenizen();
        if (hoja.tipo == TipoHoja::Detalle)
            hoja.detalle.push_back(LlenarFilaDetalle(campos));
        else
            hoja.personas.push_back(LlenarFilaPersona(campos));
    }
}

}  // namespace teso

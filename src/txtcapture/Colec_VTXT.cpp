#include "txtcapture/Colec_VTXT.h"

#include "common/AvanzarBarra.h"
#include "common/ClaseReporte.h"
#include "common/Dialogos.h"
#include "common/Fecha.h"
#include "common/Formato.h"
#include "common/Pantalla.h"
#include "common/Patrones.h"
#include "common/Texto.h"
#include "common/Tokenizen.h"
#include "data/RutaTabla.h"
#include "txtcapture/LectorLineasTXT.h"
#include "txtcapture/TablaDesdeTXT.h"
#include "verify/ReporteErrores.h"

#include <algorithm>

namespace teso {

namespace {

// This 48-tilde rule is drawn under the report's title and above and below each file's block.
const std::string kRaya(48, '~');

/// The file of that name in the data folder, found without regard to letter case; the exact
/// name when there is none (opening it then fails and the check reports it). Without a folder,
/// no file: never one of the working directory.
std::filesystem::path BuscarArchivo(const std::filesystem::path& carpeta, const std::string& nombre) {
    // An empty folder gives an empty path rather than the bare name, which would otherwise be
    // looked up in the working directory.
    if (carpeta.empty()) return {};
    std::error_code ec;
    auto exacta = carpeta / nombre;
    // An exact name is tried first. The error code keeps exists from throwing, and an error counts
    // as not found.
    if (std::filesystem::exists(exacta, ec)) return exacta;
    const auto hallados = ArchivosQueCoinciden(carpeta.string(), nombre);
    // When several names match in different letter case, the first one ArchivosQueCoinciden
    // returns is used.
    return hallados.empty() ? exacta : carpeta / hallados.front();
}

}  // namespace

Colec_VTXT::Colec_VTXT(const CarpetaPrograma& programa, OrigenTXT origen, Pantalla& formulario, Dialogos& dialogos)
    : programa_(programa), origen_(std::move(origen)), formulario_(formulario), dialogos_(dialogos) {}

Colec_VTXT::~Colec_VTXT() { formulario_.Reposar(); }

void Colec_VTXT::ArmarColeccion() {
    // The layouts are rebuilt on every check, so a second check keeps none from an earlier
    // selection.
    disenos_.clear();
    Tokenizen cortes;
    cortes.GenerarCortes(seleccionados_, "\r");
    const std::string& codigo = origen_.codigoEmpleador;
    // The loop runs from 1 to TotalCortes inclusive, so Tokenizen numbers its pieces from 1.
    for (int i = 1; i <= cortes.TotalCortes(); ++i) {
        // Para gives no layout for a name it does not recognise, and such a name is skipped
        // without a message.
        auto diseno = DisenoTXT::Para(cortes.Corte(i), codigo, programa_);
        // A name given twice would fill the same table twice: it counts once.
        const bool repetido = diseno && std::any_of(disenos_.begin(), disenos_.end(), [&](const DisenoTXT& otro) {
                                  return otro.ArchivoTXT() == diseno->ArchivoTXT();
                              });
        if (diseno && !repetido) disenos_.push_back(std::move(*diseno));
    }
}

void Colec_VTXT::ComprobarArchivosTXT() {
    ArmarColeccion();
    reporte_.clear();
    // The flag starts true and is only ever lowered by ComprobarArchivo, so an empty collection
    // passes.
    todosOk_ = true;
    const auto carpeta = ruta_tabla::Carpeta(origen_.carpeta);
    const long total = static_cast<long>(disenos_.size());
    for (long k = 1; k <= total; ++k) {
        DisenoTXT& diseno = disenos_[static_cast<std::size_t>(k - 1)];
        formulario_.Leyenda("VERIFICANDO " + diseno.ArchivoTXT() + ". ESPERE ...");
        // For example, with 4 files the bar is advanced to 1 of 4, then 2 of 4 and so on, before
        // each file is read.
        AvanzarBarra(k, total, formulario_);
        diseno.RutaTXT(BuscarArchivo(carpeta, diseno.ArchivoTXT()));
        ComprobarArchivo(diseno);
    }
    comprobado_ = true;
}

// Appends one block to the report: the file name and its expected width, a rule, the first bad
// line if there is one, the no-records note when nothing was counted, a closing rule and a blank
// line.
void Colec_VTXT::ComprobarArchivo(DisenoTXT& diseno) {
    std::uint64_t n = 0;
    bool ok = true;
    LectorLineasTXT lector(diseno.RutaTXT());
    reporte_.push_back(diseno.ArchivoTXT() + " (" + std::to_string(diseno.Longitud()) + " Posiciones)");
    reporte_.push_back(kRaya);
    // Only the width matters here: no character of a line is kept.
    std::string nada;
    std::uint64_t largo = 0;
    // Reading stops at the first line of the wrong width, so at most one bad line is reported per
    // file.
    while (ok && !lector.AlFinal()) {
        if (!lector.Leer(nada, largo, 0)) break;
        ++n;
        if (largo != diseno.Longitud()) {
            reporte_.push_back("LA LINEA " + std::to_string(n) + " TIENE LONGITUD " + std::to_string(largo));
            ok = false;
        }
    }
    // A read error throws away the count, so the file is reported as having no records rather than
    // with a partial count.
    if (lector.Fallo()) {
        n = 0;
        ok = false;
    }
    diseno.CantidadLineas(0);
    if (n == 0) {
        reporte_.emplace_back("NO TIENE REGISTROS o NO SE HALLARON LOS CARATERES");
        reporte_.emplace_back("RETORNO DE CARRO(13) Y SALTO DE LINEA(10)");
    } else if (ok) {
        diseno.CantidadLineas(n);
    }
    reporte_.push_back(kRaya);
    reporte_.emplace_back("");
    // One failing file makes the whole check fail, and only the next ComprobarArchivosTXT sets the
    // flag back.
    todosOk_ = todosOk_ && ok && n > 0;
}

bool Colec_VTXT::GrabarReporte(const std::filesystem::path& ruta) const {
    ReporteErrores reporte(ruta);
    if (!reporte.Abierto()) return false;
    reporte.Linea("            ERRORES EN ARCHIVOS TXT");
    reporte.Linea(kRaya);
    for (const auto& linea : reporte_) reporte.Linea(linea);
    reporte.Linea("VERIFIQUE EL ANCHO DE LOS ARCHIVOS.");
    reporte.Linea("PUEDEN HABER INSERTOS CARACTERES NULOS QUE ALTERAN EL ANCHO DEL MISMO");
    return reporte.Cerrar();
}

bool Colec_VTXT::ComprobacionOk() {
    // Before any check it returns false with no message and writes no report.
    if (!comprobado_) return false;
    if (todosOk_) return true;
    // The name carries the current time down to the minute, built with the mask YYMMDDHHMM.
    const std::string nombre = "TXTERR_" + formato::FechaConMascara(FechaHora::Ahora(), "YYMMDDHHMM") + ".ERR";
    std::error_code ec;
    // A failure to create REPORTES_ERR is not reported here. If the folder is missing,
    // GrabarReporte fails and the message below says so.
    std::filesystem::create_directories(programa_.ReportesErr(), ec);
    // The report is written before it is announced, so the message never names a file
    // that is not there.
    if (!GrabarReporte(programa_.ReportesErr() / nombre)) {
        dialogos_.mensaje(
            "SE HAN HALLADO ERRORES DE ANCHO DE LINEA EN ALGUNOS ARCHIVOS\rNO SE PUDO GRABAR EL REPORTE " + nombre +
                " EN 'REPORTES DE ERRORES'",
            " ERROR", Icono::Critico);
        return false;
    }
    // The name is kept only after a successful write, so a caller never gets the name of a report
    // that was not written.
    nombreReporte_ = nombre;
    dialogos_.mensaje("SE HAN HALLADO ERRORES DE ANCHO DE LINEA EN ALGUNOS ARCHIVOS\rDETALLADOS EN " + nombre +
                          " EN 'REPORTES DE ERRORES'",
                      " ERROR", Icono::Critico);
    dialogos_.verReporte(PedidoReporteErrores(programa_, nombre));
    return false;
}

ResultadoPegado Colec_VTXT::PegarArchivosTXT() {
    tablasPegadas_.clear();
    // Without a passing check, nothing is asked and nothing is written.
    if (!comprobado_ || !todosOk_) return ResultadoPegado::Cancelado;
    if (!dialogos_.preguntar("SE PEGARAN LOS ARCHIVOS TXT A LAS TABLAS CORRESPONDIENTES\r"
                             "DE LA CARPETA TABLAS_TRANSFER DE SU APLICACION.\r"
                             "SI DESEA RESGUARDAR LA INFORMACION EXISTE PRESIONE CANCELAR,\r"
                             "DE LO CONTRARIO SE SOBREESCRIBIRAN LOS MISMOS",
                             " ATENCION", Icono::Pregunta, Botones::AceptarCancelar))
        return ResultadoPegado::Cancelado;

    const auto carpeta = programa_.TablasTransfer();
    std::error_code ec;
    // A failure to create the folder is not reported here, so building the first table is where it
    // shows up.
    std::filesystem::create_directories(carpeta, ec);
    std::vector<TablaDesdeTXT> tablas;
    // With one slot reserved per layout, adding a table never moves the ones already built.
    tablas.reserve(disenos_.size());
    std::string resumen;
    std::string error;
    for (const auto& diseno : disenos_) {
        formulario_.Leyenda("PEGANDO " + diseno.ArchivoTXT() + ". ESPERE ...");
        tablas.emplace_back(diseno, ruta_tabla::ParaCrear(carpeta, diseno.DestinoDBF()));
        // The first table that cannot be filled ends the run before any Confirmar, and Confirmar
        // is the step that puts the tables in place.
        if (!tablas.back().Llenar(formulario_, error)) {
            dialogos_.mensaje(error + T("\rNO SE MODIFICÓ NINGUNA TABLA DE TABLAS_TRANSFER."), " ERROR",
                              Icono::Critico);
            return ResultadoPegado::Fallido;
        }
        // For example, 120 lines read and 118 written add "SALARIO.TXT", then "DE 120 SE
        // TRANSFIRIERON 118", then a blank line.
        resumen += diseno.ArchivoTXT() + "\rDE " + std::to_string(diseno.CantidadLineas()) + " SE TRANSFIRIERON " +
                   std::to_string(tablas.back().Grabados()) + "\r\r";
    }
    // Every table is complete: only now do they replace the earlier ones.
    for (auto& tabla : tablas) {
        if (!tabla.Confirmar(error)) {
            dialogos_.mensaje(error, " ERROR", Icono::Critico);
            return ResultadoPegado::Fallido;
        }
        // Only confirmed tables are listed, in the order of the selection.
        tablasPegadas_.push_back(tabla.Destino());
    }
    dialogos_.mensaje("SE HAN PROCESADO " + std::to_string(disenos_.size()) + " ARCHIVOS EN EL SIG. DETALLE :\r\r" +
                          resumen + "\r\r" + T("El Sistema se ubicará en la carpeta TABLAS_TRANSFER") +
                          "\rpara su proceso.",
                      " TRANSFERENCIA OK", Icono::Ninguno);
    return ResultadoPegado::Pegado;
}

}  // namespace teso

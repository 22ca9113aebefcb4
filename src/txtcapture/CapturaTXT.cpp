/*
 * Drives the main screen's text-file mode. Modo gives the captions and file pattern of each mode,
 * and ArmarSeleccion joins the ticked names with a CR after each one. ConfirmarProceso asks before
 * any work starts. Procesar hands the selection to a Colec_VTXT, which checks every file's line
 * widths and converts the files only when all of them pass. PasarADbf chains the confirmation and
 * the work for the command-line program.
 */
#include "txtcapture/CapturaTXT.h"

#include "common/Dialogos.h"
#include "common/Pantalla.h"
#include "common/Texto.h"
#include "txtcapture/Colec_VTXT.h"

#include <exception>

namespace teso {

ModoArchivos CapturaTXT::Modo(bool modoTXT) {
    if (modoTXT)
        return {"Archivos de la Carpeta seleccionada (TXT)", "DATOSEMP.TXT;AFILIADO.TXT;REVISTA.TXT;SALARIO.TXT",
                "Volver a Modalidad DBF", true, false};
    return {"Tablas de la Carpeta Seleccionada (DBF)", "DATOSEMP.DBF;AFILIADO.DBF;REVISTA.DBF;SALARIO.DBF",
            "Capturar desde Arch TXT", false, true};
}

std::string CapturaTXT::ArmarSeleccion(const std::vector<std::string>& seleccionados) {
    std::string seleccion;
    // For example, {"AFILIADO.TXT", "SALARIO.TXT"} gives "AFILIADO.TXT\rSALARIO.TXT\r". An empty
    // list gives "", which ConfirmarProceso treats as no selection.
    for (const auto& nombre : seleccionados) seleccion += nombre + "\r";
    return seleccion;
}

bool CapturaTXT::ConfirmarProceso(const std::string& seleccion) {
    if (seleccion.empty()) {
        dialogos_.mensaje("NO HA SELECCIONADO ARCHIVOS", " ERROR", Icono::Critico);
        return false;
    }
    return dialogos_.preguntar("ESTA SEGURO DE PROCESAR LOS ARCHIVOS :\r\r" + seleccion, " PEGAR", Icono::Pregunta,
                               Botones::AceptarCancelar);
}

ResultadoCaptura CapturaTXT::Procesar(const std::string& seleccion, Pantalla& pantalla) {
    ResultadoCaptura resultado;
    try {
        // The collection lives only inside the try block, so its destructor resets the caption and
        // bar on every exit, including an exception.
        Colec_VTXT colec(programa_, origen_, pantalla, dialogos_);
        // The selection without its final CR, in upper case.
        std::string seleccionados = seleccion;
        if (!seleccionados.empty()) seleccionados.pop_back();
        colec.Seleccionados(texto::Mayusculas(seleccionados));
        colec.ComprobarArchivosTXT();
        if (!colec.ComprobacionOk()) {
            resultado.estado = EstadoCaptura::ConErrores;
            // A report path is set only when ComprobacionOk managed to write the report. When
            // writing failed, NombreReporte is empty and `reporte` stays empty.
            if (!colec.NombreReporte().empty()) resultado.reporte = programa_.ReportesErr() / colec.NombreReporte();
            // The "Errores" list is pressed even when the report could not be written.
            pantalla.PresionarVista(VistaReportes::Errores);
            return resultado;
        }
        // The three ResultadoPegado values each map to one EstadoCaptura, and only Pegado fills
        // the folder and the table list.
        switch (colec.PegarArchivosTXT()) {
            case ResultadoPegado::Pegado:
                resultado.estado = EstadoCaptura::Convertida;
                resultado.carpeta = programa_.TablasTransfer();
                resultado.tablas = colec.TablasPegadas();
                break;
            case ResultadoPegado::Cancelado: resultado.estado = EstadoCaptura::Cancelada; break;
            case ResultadoPegado::Fallido: resultado.estado = EstadoCaptura::Fallida; break;
        }
    } catch (const std::exception& e) {
        // Out of memory or a file system that throws: a message, never a crash.
        dialogos_.mensaje(T("NO SE PUDIERON PROCESAR LOS ARCHIVOS TXT: ") + e.what(), " ERROR", Icono::Critico);
        // Resetting drops any folder or tables set before the exception, so the caller sees only
        // Fallida.
        resultado = {};
        resultado.estado = EstadoCaptura::Fallida;
    }
    return resultado;
}

ResultadoCaptura CapturaTXT::PasarADbf(const std::string& seleccion, Pantalla& pantalla) {
    ResultadoCaptura resultado;
    if (!ConfirmarProceso(seleccion)) {
        // ConfirmarProceso returns false in both cases, so the empty selection is what tells which
        // dialog stopped the run.
        resultado.estado = seleccion.empty() ? EstadoCaptura::SinSeleccion : EstadoCaptura::Cancelada;
        return resultado;
    }
    return Procesar(seleccion, pantalla);
}

}  // namespace teso

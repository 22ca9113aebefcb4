#pragma once

#include "common/CarpetaPrograma.h"
#include "txtcapture/Colec_VTXT.h"

#include <filesystem>
#include <string>
#include <vector>

namespace teso {

class Dialogos;
class Pantalla;

/// How the upper part of the main screen looks in one of its two modes.
struct ModoArchivos {
    std::string titulo;        ///< `Label3`
    std::string patron;        ///< `File1` pattern
    std::string botonModo;     ///< `CAPTTXT` caption
    bool pegarHabilitado;      ///< `PEGARTXT` enabled (this is what tells text-file mode)
    bool verificarHabilitado;  ///< `VERIFICA` enabled
};

/// What a press of "Pasar a DBF" ended in, and what the main screen does next.
enum class EstadoCaptura {
    SinSeleccion,  ///< "NO HA SELECCIONADO ARCHIVOS" was shown; nothing else happened
    Cancelada,     ///< the user cancelled a confirmation; nothing changed
    ConErrores,    ///< a file failed the width check: its report was written and shown, and
                   ///< the "Errores" list was pressed through `Pantalla::PresionarVista`
    Fallida,       ///< the tables could not be built; the message was shown; no table changed
    Convertida,    ///< the tables are in TABLAS_TRANSFER: the screen points `Dir1` at
                   ///< `Resultado::carpeta` and returns to table mode (as a `CAPTTXT` press)
};

/// The outcome of `Procesar` / `PasarADbf`.
struct ResultadoCaptura {
    EstadoCaptura estado = EstadoCaptura::Cancelada;
    std::filesystem::path reporte;              ///< the check report (ConErrores)
    std::filesystem::path carpeta;              ///< TABLAS_TRANSFER (Convertida)
    std::vector<std::filesystem::path> tablas;  ///< the tables written (Convertida)
};

/// The main screen's text-file mode as the core sees it: what its buttons call. The screen
/// only forwards:
///
/// - `CAPTTXT` click: switch mode, show `Modo(nuevoModo)`, selection = "".
/// - `File1` click: selection = `ArmarSeleccion(the ticked names of File1, first to last)`.
/// - `PEGARTXT` click:
///   ```
///   if (!captura.ConfirmarProceso(seleccion)) return;
///   // disable "&Empleador", "&Acerca de", Drive1, Dir1, CAPTTXT, VERIFICA, VERREPORT,
///   // ELIMINAR; Frame2 "Procesando Información" in dark red
///   const auto r = captura.Procesar(seleccion, pantalla);
///   // restore Frame2 and enable everything again
///   if (r.estado == EstadoCaptura::Convertida) { Dir1 = r.carpeta; table mode; }
///   ```
///   (`ConErrores` needs nothing more: the "Errores" list was already pressed.)
///
/// The command-line program calls `PasarADbf`, the two steps in one.
class CapturaTXT {
public:
    /// The text files are those of `origen`.
    CapturaTXT(const CarpetaPrograma& programa, OrigenTXT origen, Dialogos& dialogos)
        : programa_(programa), origen_(std::move(origen)), dialogos_(dialogos) {}

    /// The screen in text-file mode (true) or table mode (false).
    static ModoArchivos Modo(bool modoTXT);

    /// `ArmarSeleccion`: each selected name followed by CR, in the order given.
    static std::string ArmarSeleccion(const std::vector<std::string>& seleccionados);

    /// Steps before the work: false after "NO HA SELECCIONADO ARCHIVOS" for an empty
    /// selection, or when the user does not confirm "ESTA SEGURO DE PROCESAR LOS ARCHIVOS :".
    bool ConfirmarProceso(const std::string& seleccion);

    /// Checks the selected files of the origin's folder and, when all pass, converts them
    /// into TABLAS_TRANSFER (after its own confirmation). Progress goes to the screen's
    /// caption and bar, which are cleared at the end. Never throws.
    ResultadoCaptura Procesar(const std::string& seleccion, Pantalla& pantalla);

    /// `ConfirmarProceso`, then `Procesar`; `SinSeleccion` or `Cancelada` when the first
    /// stops.
    ResultadoCaptura PasarADbf(const std::string& seleccion, Pantalla& pantalla);

private:
    const CarpetaPrograma& programa_;
    OrigenTXT origen_;
    Dialogos& dialogos_;
};

}  // namespace teso

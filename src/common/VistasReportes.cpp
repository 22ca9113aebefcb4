/*
 * Looks up a list's definition in kVistasReportes and maps each list to the folder of the program
 * folder its files sit in.
 */
#include "common/VistasReportes.h"

namespace teso {

const DefinicionVista& Definicion(VistaReportes vista) {
    for (const auto& definicion : kVistasReportes)
        if (definicion.vista == vista) return definicion;
    // A value missing from the table gives the first definition.
    return kVistasReportes.front();
}

std::filesystem::path CarpetaVista(const CarpetaPrograma& programa, VistaReportes vista) {
    switch (vista) {
        case VistaReportes::DeclaracionesOk: return programa.ReportesOk();
        case VistaReportes::Envios: return programa.Envios();
        case VistaReportes::Errores: return programa.ReportesErr();
        case VistaReportes::Recibos: return programa.Recibos();
    }
    // Reached only for a value outside the four enumerators.
    return programa.ReportesOk();
}

}  // namespace teso

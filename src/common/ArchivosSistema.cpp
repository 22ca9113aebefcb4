/*
 * Checks that the program folder holds its fixed files, and removes the working copies of the
 * final tables from ENVIOS. Requeridos builds the list of names once and keeps it. Faltantes tests
 * each name against the program folder. VerificarArchivosSistema turns the missing names into one
 * critical message.
 */
#include "common/ArchivosSistema.h"

#include "common/Dialogos.h"
#include "common/TablasFinales.h"

#include <filesystem>

namespace teso {

// Built on the first call and kept: five model tables, then the final tables in kTablasFinales'
// order, then REVMODEL.DBF and the help file.
const std::vector<std::string>& ArchivosSistema::Requeridos() {
    static const std::vector<std::string> nombres = [] {
        std::vector<std::string> lista{"MODELODA.DBF", "MODELOAF.DBF", "MODELORE.DBF", "MODELOSM.DBF", "MODELOSP.DBF"};
        lista.insert(lista.end(), kTablasFinales.begin(), kTablasFinales.end());
        lista.insert(lista.end(), {"REVMODEL.DBF", "AYUDA_D2003.HLP"});
        return lista;
    }();
    return nombres;
}

std::vector<std::string> ArchivosSistema::Faltantes(const CarpetaPrograma& programa) {
    std::vector<std::string> faltan;
    for (const auto& nombre : Requeridos()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(programa.Raiz() / nombre, ec)) faltan.push_back(nombre);
    }
    return faltan;
}

bool ArchivosSistema::VerificarArchivosSistema(const CarpetaPrograma& programa, Dialogos& dialogos) {
    std::string lista;
    // Each missing name is followed by a carriage return; an empty result means none is missing
    // and no message is shown.
    for (const auto& nombre : Faltantes(programa)) lista += nombre + '\r';
    if (lista.empty()) return true;
    dialogos.mensaje("No se encuentran los sig. Archivos : \r\r" + lista, " ERROR", Icono::Critico);
    return false;
}

void ArchivosSistema::BorrarCopiasFinales(const CarpetaPrograma& programa) {
    // Each removal's error is caught in ec, so a copy that is absent or cannot be removed does not
    // stop the rest.
    for (const auto nombre : kTablasFinales) {
        std::error_code ec;
        std::filesystem::remove(programa.Envios() / nombre, ec);
    }
}

}  // namespace teso

#include "common/ArchivosSistema.h"

#include "common/Dialogos.h"

#include <filesystem>

namespace teso {

const std::vector<std::string>& ArchivosSistema::Requeridos() {
    static const std::vector<std::string> nombres{
        "MODELODA.DBF", "MODELOAF.DBF", "MODELORE.DBF", "MODELOSM.DBF", "MODELOSP.DBF",    "DEMFINAL.DBF",
        "AFIFINAL.DBF", "REVFINAL.DBF", "SALFINAL.DBF", "REVMODEL.DBF", "AYUDA_D2003.HLP",
    };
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
    for (const auto& nombre : Faltantes(programa)) lista += nombre + '\r';
    if (lista.empty()) return true;
    dialogos.mensaje("No se encuentran los sig. Archivos : \r\r" + lista, " ERROR", Icono::Critico);
    return false;
}

void ArchivosSistema::BorrarCopiasFinales(const CarpetaPrograma& programa) {
    for (const char* nombre : {"DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF", "SALFINAL.DBF"}) {
        std::error_code ec;
        std::filesystem::remove(programa.Envios() / nombre, ec);
    }
}

}  // namespace teso

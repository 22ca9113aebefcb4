/*
 * Reads a field of the current row by name and turns down every save, since the rows can only be
 * read.
 */
#include "data/RegistrosInstantanea.h"

#include "common/Texto.h"

namespace teso {

RegistrosInstantanea::RegistrosInstantanea(std::vector<InfoCampo> campos, std::vector<std::vector<Valor>> filas)
    : campos_(std::move(campos)), filas_(std::move(filas)) {}

Valor RegistrosInstantanea::Campo(std::string_view nombre) const {
    if (AlFinal()) return {};
    // A linear scan picks the first column whose name matches with letter case ignored and returns
    // that cell; a name with no match gives an empty Valor.
    for (std::size_t i = 0; i < campos_.size(); ++i)
        if (texto::IgualesSinMayusculas(campos_[i].nombre, nombre)) return filas_[posicion_][i];
    return {};
}

bool RegistrosInstantanea::Grabar(std::string& error) {
    error = T("Una consulta no se puede modificar.");
    return false;
}

}  // namespace teso

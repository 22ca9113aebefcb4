/*
 * Takes the file's modification time from stat as local time; a failed stat or conversion (year 0)
 * gives nullopt.
 */
#include "common/FechaArchivo.h"

#include <sys/stat.h>

#include <ctime>

namespace teso {

std::optional<FechaHora> FechaArchivo(const std::string& ruta) {
    struct stat datos {};
    if (::stat(ruta.c_str(), &datos) != 0) return std::nullopt;
    const FechaHora momento = FechaHora::Local(datos.st_mtime);
    if (momento.fecha.anio == 0) return std::nullopt;
    return momento;
}

}  // namespace teso

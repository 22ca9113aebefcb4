#include "common/FechaArchivo.h"

#include <sys/stat.h>

#include <ctime>

namespace teso {

std::optional<FechaHora> FechaArchivo(const std::string& ruta) {
    struct stat datos {};
    if (::stat(ruta.c_str(), &datos) != 0) return std::nullopt;
    const std::time_t modificado = datos.st_mtime;
    std::tm partes{};
    if (localtime_r(&modificado, &partes) == nullptr) return std::nullopt;
    FechaHora momento;
    momento.fecha = Fecha{partes.tm_year + 1900, partes.tm_mon + 1, partes.tm_mday};
    momento.hora = partes.tm_hour;
    momento.minuto = partes.tm_min;
    momento.segundo = partes.tm_sec;
    return momento;
}

}  // namespace teso

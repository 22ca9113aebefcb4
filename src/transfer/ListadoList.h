#pragma once

#include "common/Fecha.h"
#include "transfer/ListadoMlsd.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teso {

/// Reads the body of a LIST answer, for servers without MLSD. Two styles are understood,
/// line by line:
///
///     -rw-r--r--    1 ftp      ftp         1234 Dec 13 04:10 P60004_3895_122002_OA.ZIP
///     -rw-r--r--    1 ftp      ftp         1234 Jan 05  2025 NOMBRE CON BLANCOS.ZIP
///     12-13-26  04:10AM                 1234 P60004_3895_122002_OA.ZIP
///     12-13-2026  04:10PM       <DIR>          CARPETA
///
/// (Unix, with or without the group column, and Windows). The name is everything after the
/// date, blanks included. A Unix date without a year is the latest such day not after
/// `hoy` plus one day (the server's clock may be ahead of ours): within the last twelve
/// months. Only plain files are returned ("-" in Unix, no "<DIR>" in Windows); folders,
/// links, "total" lines and names that `NombreRemotoSeguro` refuses are left out. The dates
/// are the server's clock (`horaUtc` false). Returns nullopt, with the reason in Spanish
/// in `error`, when a non-empty line is of neither style or the body exceeds
/// kLargoMaximoListado.
std::optional<std::vector<ArchivoRemoto>> LeerListadoList(std::string_view cuerpo, const Fecha& hoy,
                                                          std::string& error);

}  // namespace teso

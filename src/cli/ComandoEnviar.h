#pragma once

#include <filesystem>
#include <string>

namespace teso::cli {

/// `tesodj enviar ARCHIVO.ZIP [--si]`: sends a sending archive of ENVIOS (its name, or a path
/// whose file name is taken) to the institute's FTP server of TESO.INI with the checks of the
/// transfer screen, and writes its receipt in RECIBOS. The questions (size, earlier
/// sendings) are asked on the terminal, and answered OK with `si` (for unattended use;
/// without a terminal and without `si` they are answered Cancel). Prints the receipt's path
/// and returns 0; returns 1 when a check of the archive or an answer stopped it, 3 on a
/// communication failure (server not reached or refusing, version refused, reception not
/// confirmed), 2 without the employer file; the messages with their causes on standard
/// error.
int ComandoEnviar(const std::filesystem::path& programa, const std::string& archivo, bool si);

}  // namespace teso::cli

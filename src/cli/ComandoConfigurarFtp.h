#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace teso::cli {

/// `tesodj configurar-ftp [--servidor H] [--puerto N] [--usuario U] [--tls no|intentar|requerido]
/// [--ca ARCHIVO] [--clave-stdin] [--probar]`: changes the FTP settings of TESO.INI for
/// unattended set-ups. The password is read from the first line of standard input (with
/// `--clave-stdin`), never from the command line. Values are checked by the rules of the
/// file; a bad one changes nothing and returns 1 with the message naming it. Saved
/// atomically, readable by its owner only; then, with `--probar`, the connection is tried as
/// "Probar conexión" does (3 when it fails). 0 when saved (and, with `--probar`, tried).
int ComandoConfigurarFtp(const std::filesystem::path& programa, const std::map<std::string, std::string>& opciones);

}  // namespace teso::cli

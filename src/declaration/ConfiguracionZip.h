#pragma once

#include "common/CarpetaPrograma.h"
#include "declaration/ArchivoZip.h"

#include <string_view>

namespace teso {

/// The archive's setting in the settings file TESO.INI of the program folder:
///
///     [ZIP]
///     Cifrado=tradicional
///
/// "tradicional" (or "pkware"), the default, is the traditional ZIP encryption every unzip
/// tool opens; "aes256" (or "aes") is AES-256, for an institute that asks for it. Letter
/// case is ignored; a missing file, section or key, or another value, gives the default.
struct ConfiguracionZip {
    /// The encryption for new archive entries. Cannot fail.
    static CifradoZip Leer(const CarpetaPrograma& programa);
    /// The same from the text of an INI file. Cannot fail.
    static CifradoZip DesdeTexto(std::string_view ini);
};

}  // namespace teso

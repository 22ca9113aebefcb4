/*
 * Picks the ZIP encryption from the CIFRADO key of the [ZIP] section in the program root's
 * TESO.INI; it is traditional when the file or the key is absent.
 */
#include "declaration/ConfiguracionZip.h"

#include "common/Texto.h"
#include "common/TextoIni.h"

namespace teso {

CifradoZip ConfiguracionZip::DesdeTexto(std::string_view ini) {
    CifradoZip cifrado = CifradoZip::Tradicional;
    for (const auto& [clave, valor] : ValoresIni(ini, "ZIP")) {
        if (clave != "CIFRADO") continue;
        const std::string v = texto::Mayusculas(valor);
        // Each CIFRADO key overrides the ones before it, so the last one wins, and any value
        // besides the AES forms means traditional.
        cifrado = v == "AES256" || v == "AES-256" || v == "AES" ? CifradoZip::Aes256 : CifradoZip::Tradicional;
    }
    return cifrado;
}

CifradoZip ConfiguracionZip::Leer(const CarpetaPrograma& programa) {
    const auto texto = LeerArchivoIni(programa.Raiz() / "TESO.INI");
    return texto ? DesdeTexto(*texto) : CifradoZip::Tradicional;
}

}  // namespace teso

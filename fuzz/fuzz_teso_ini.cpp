// libFuzzer target for the settings file TESO.INI: any bytes read as the file give settings
// without a fault; what the settings write reads back the same; a value that could not be
// read never leaves TLS off; and replacing the [FTP] section keeps every other section.
//
// With the environment variable TESO_FUZZ_SEMILLAS set to a folder, the program writes its
// seed files there and ends.
#include "Semillas.h"
#include "common/Texto.h"
#include "common/TextoIni.h"
#include "declaration/ConfiguracionZip.h"
#include "transfer/ConfiguracionFtp.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

bool Iguales(const teso::ConfiguracionFtp& a, const teso::ConfiguracionFtp& b) {
    return a.servidor == b.servidor && a.puerto == b.puerto && a.usuario == b.usuario && a.clave == b.clave &&
           a.tls == b.tls && a.ca == b.ca;
}

std::vector<std::pair<std::string, std::string>> Semillas() {
    return {
        {"ini_sistema",
         "[FTP]\r\nServidor=ftp.ovt.invalid\r\nPuerto=21\r\nUsuario=fnlyimk\r\nClave=kvnmwa5\r\nTLS=no\r\nCA=\r\n"},
        {"ini_completo",
         "; comentario\r\n[FTP]\r\nServidor=10.0.0.7\r\nPuerto=990\r\nTLS=Requerido\r\nCA=/etc/ca.pem\r\n"
         "[ZIP]\r\nCifrado=aes256\r\n"},
        {"ini_errores", "[ftp]\nPuerto=70000\nTLS=si\n[OTRA]\nClave=x\n"},
    };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    teso::fuzz::SemillasSiSePiden(Semillas, "fuzz_teso_ini");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const std::string_view ini(reinterpret_cast<const char*>(datos), largo);
    const auto c = teso::ConfiguracionFtp::DesdeTexto(ini);
    if (c.puerto < 1 || c.puerto > 65535) __builtin_trap();
    // The last TLS= line decides; one that says none of the three values stops the connection
    // and never leaves TLS off.
    std::string ultimoTls;
    bool hayTls = false;
    for (const auto& [clave, valor] : teso::ValoresIni(ini, "FTP")) {
        if (clave != "TLS") continue;
        hayTls = true;
        ultimoTls = teso::texto::Mayusculas(valor);
    }
    const bool tlsValido = ultimoTls == "NO" || ultimoTls == "INTENTAR" || ultimoTls == "REQUERIDO";
    if (hayTls && !tlsValido && (c.tls != teso::UsoTls::Requerido || c.invalido.empty())) __builtin_trap();
    if (c.invalido.empty() && !Iguales(teso::ConfiguracionFtp::DesdeTexto(c.ATexto()), c)) __builtin_trap();
    (void)teso::ConfiguracionZip::DesdeTexto(ini);

    const std::string cuerpo = "Servidor=a\r\nClave=b\r\n";
    const std::string nuevo = teso::ReemplazarSeccionIni(ini, "FTP", cuerpo);
    if (teso::ValoresIni(nuevo, "ZIP") != teso::ValoresIni(ini, "ZIP")) __builtin_trap();
    if (teso::ValoresIni(nuevo, "FTP") != teso::ValoresIni("[FTP]\r\n" + cuerpo, "FTP")) __builtin_trap();
    return 0;
}

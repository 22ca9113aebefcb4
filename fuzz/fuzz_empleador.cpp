// libFuzzer target for EMPLEADOR.TXT: any bytes in the employer file must be read (as
// Windows-1252, or converted from UTF-8) and checked without a fault; what `Leer` gives is
// checked by the form's rules, and a value the rules accept can be written and read back
// unchanged. Seeds: the sample employer file, the same in UTF-8 and with a byte-order mark,
// an empty file and one with a line break inside a field.
#include "Semillas.h"
#include "common/CarpetaPrograma.h"
#include "common/Texto.h"
#include "declaration/Empleador.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string kLinea = "P60004;MU\xD1OZ E IN\xC9S;AV. SAN MARTIN 1250;VILLA EJEMPLO;6300;30500600043\r\n";

std::vector<std::pair<std::string, std::string>> Semillas() {
    return {
        {"windows1252.txt", kLinea},
        {"utf8.txt", "P60004;MU\xC3\x91OZ E IN\xC3\x89S;AV. SAN MARTIN 1250;VILLA EJEMPLO;6300;30500600043\r\n"},
        {"utf8_marca.txt", "\xEF\xBB\xBFP60004;MUNOZ;CALLE;LUGAR;6300;30500600043\n"},
        {"vacio.txt", ""},
        {"salto.txt", "P60004;MUNI\nCIPALIDAD;CALLE;LUGAR;6300;30500600043\r\n"},
        {"cinco.txt", "M10001;NOMBRE;DOM;LOC;6300\r\n"},
    };
}

/// A program folder of this process, for its EMPLEADOR.TXT.
const teso::CarpetaPrograma& Programa() {
    static const std::filesystem::path raiz = [] {
        auto ruta = std::filesystem::temp_directory_path() / ("fuzz_empleador_" + std::to_string(::getpid()));
        std::filesystem::create_directories(ruta);
        return ruta;
    }();
    static const teso::CarpetaPrograma programa(raiz);
    return programa;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    teso::fuzz::SemillasSiSePiden(Semillas, "fuzz_empleador");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const auto& programa = Programa();
    {
        std::ofstream archivo(programa.Empleador(), std::ios::binary | std::ios::trunc);
        archivo.write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(largo));
    }
    teso::fuzz::DialogosMudos dialogos;
    const auto campos = teso::Empleador::Registrado(programa, dialogos);
    if (!campos) return 0;
    if (teso::Empleador::Problema(*campos)) return 0;
    // Sound data survive a write and a read unchanged, except Windows-1252 text that happens to
    // be valid UTF-8 too ("Ã±"): the reader takes that for UTF-8, by design.
    std::string linea;
    for (const auto& campo : *campos) linea += campo;
    if (teso::texto::EsUtf8ConLetrasNoAscii(linea)) return 0;
    std::string error;
    if (!teso::Empleador::Grabar(programa, *campos, error)) return 0;
    if (teso::Empleador::Leer(programa) != campos) __builtin_trap();
    return 0;
}

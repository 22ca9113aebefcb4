// libFuzzer target for the reader of fixed-width text files (the four TXT files of the
// capture): any bytes must be read line by line in bounded memory, each line's length told
// and at most the asked characters kept, never a fault. The lines are read three times, with
// a small, a usual and a large limit. Seeds: lines as the tests write them (CR LF, CR alone,
// LF inside a line, a NUL, a last line without its end, a long line).
#include "ArchivoEnMemoria.h"
#include "Semillas.h"
#include "txtcapture/LectorLineasTXT.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::pair<std::string, std::string>> Semillas() {
    const std::string datosemp = "P60004MUNICIPALIDAD DE EJEMPLO               AV. SAN MARTIN 1250";
    return {
        {"crlf.txt", datosemp + "\r\n" + datosemp + "\r\n"},
        {"cr.txt", datosemp + "\r" + datosemp},
        {"lf_dentro.txt", "P60004\nMUNICIPALIDAD\r\n"},
        {"nul.txt", std::string("P600\0"
                                "04\r\n",
                                9)},
        {"sin_fin.txt", datosemp},
        {"larga.txt", std::string(70000, 'A') + "\r\nB\r\n"},
        {"vacio.txt", ""},
    };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    teso::fuzz::SemillasSiSePiden(Semillas, "fuzz_lineas_txt");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    teso::fuzz::ArchivoEnMemoria archivo(datos, largo);
    if (!archivo.Ok()) return 0;
    std::uint64_t control = 0;
    for (const std::size_t maximo : {std::size_t{0}, std::size_t{16}, std::size_t{400}}) {
        teso::LectorLineasTXT lector(archivo.Ruta());
        if (!lector.Abierto()) return 0;
        std::string linea;
        std::uint64_t largoLinea = 0;
        while (lector.Leer(linea, largoLinea, maximo)) {
            if (linea.size() > maximo || linea.size() > largoLinea) __builtin_trap();
            control += largoLinea;
        }
        control += lector.Fallo() ? 1 : 0;
        if (!lector.AlFinal()) __builtin_trap();
    }
    if (control == 0x5eed) std::fputs("", stderr);
    return 0;
}

// libFuzzer target for the FTP listing readers: any bytes a server sends as the body of an
// MLSD or a LIST answer must either be refused with a reason or read without a fault, and
// nothing read may be a name that leads out of the folder or a negative size.
//
// With the environment variable TESO_FUZZ_SEMILLAS set to a folder, the program writes its
// seed listings there (MLSD, Unix and Windows LIST as real servers send them) and ends.
#include "Semillas.h"
#include "common/Fecha.h"
#include "transfer/ListadoList.h"
#include "transfer/ListadoMlsd.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

void Revisar(const std::optional<std::vector<teso::ArchivoRemoto>>& leidos, const std::string& error) {
    if (!leidos) {
        if (error.empty()) __builtin_trap();
        return;
    }
    for (const auto& archivo : *leidos)
        if (!teso::NombreRemotoSeguro(archivo.nombre) || archivo.tamano < 0) __builtin_trap();
}

std::vector<std::pair<std::string, std::string>> Semillas() {
    return {
        {"listado_mlsd",
         "type=cdir;modify=20261213041000; .\r\ntype=file;size=31337;modify=20261213041000; "
         "P60004_3895_122002_OA.ZIP\r\ntype=dir; VERSION\r\n"},
        {"listado_unix",
         "total 8\r\n-rw-r--r--    1 ftp      ftp         31337 Dec 13 04:10 P60004_3895_122002_OA.ZIP\r\n"
         "drwxrwxrwx    2 ftp      ftp          4096 Jan 05  2025 VERSION\r\n"
         "-rw-r--r--    1 0 0 19 Jan 05  2025 TESO DDJJ v 141.REF\r\n"},
        {"listado_windows",
         "12-13-26  04:10AM                31337 P60004_3895_122002_OA.ZIP\r\n"
         "12-13-2026  12:05PM       <DIR>          VERSION\r\n"},
    };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    teso::fuzz::SemillasSiSePiden(Semillas, "fuzz_listado_ftp");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const std::string_view cuerpo(reinterpret_cast<const char*>(datos), largo);
    std::string error;
    Revisar(teso::LeerListadoMlsd(cuerpo, error), error);
    // Two "todays": the turn of a year, and the last day of February of a leap year.
    for (const teso::Fecha hoy : {teso::Fecha{2026, 1, 1}, teso::Fecha{2024, 2, 29}}) {
        const auto leidos = teso::LeerListadoList(cuerpo, hoy, error);
        Revisar(leidos, error);
    }
    return 0;
}

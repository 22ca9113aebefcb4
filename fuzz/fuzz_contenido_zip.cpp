// libFuzzer target for the checks of a sending archive: any bytes handed to them as the
// archive must be refused with a message or accepted, never a fault: the contents check
// (the seven files of a declaration) and the version trailer check. Seeds: an archive as a
// run and "Adicionar  a ZIP" leave it (seven entries, password of the run code, trailer),
// the same without its trailer, one of four entries and a cut one.
#include "ArchivoEnMemoria.h"
#include "Semillas.h"
#include "declaration/ArchivoZip.h"
#include "declaration/ClaveArchivo.h"
#include "transfer/ContenidoZip.h"
#include "transfer/VersionArchivo.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kReporte = "P60004_NV3895_1202_OA.DJ";

std::string Leer(const fs::path& ruta) {
    std::ifstream archivo(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
}

std::vector<std::pair<std::string, std::string>> Semillas() {
    const fs::path carpeta = fs::temp_directory_path() / ("fuzz_zip_semillas_" + std::to_string(::getpid()));
    fs::create_directories(carpeta);
    std::vector<fs::path> archivos;
    const std::vector<std::string> nombres{"DEMFINAL.DBF",
                                           "AFIFINAL.DBF",
                                           "REVFINAL.DBF",
                                           "SALFINAL.DBF",
                                           std::string(kReporte),
                                           std::string(kReporte) + "1",
                                           std::string(kReporte) + "2"};
    for (const auto& nombre : nombres) {
        archivos.push_back(carpeta / nombre);
        std::ofstream(archivos.back(), std::ios::binary) << "contenido de " << nombre << "\r\n";
    }
    const std::string clave = teso::ClaveArchivo("3895");
    std::vector<std::pair<std::string, std::string>> semillas;
    {
        teso::ArchivoZip cuatro(carpeta / "CUATRO.ZIP");
        if (cuatro.Crear({archivos.begin(), archivos.begin() + 4}, clave))
            semillas.emplace_back("cuatro.zip", Leer(carpeta / "CUATRO.ZIP"));
    }
    teso::ArchivoZip siete(carpeta / "SIETE.ZIP");
    if (siete.Crear(archivos, clave)) {
        semillas.emplace_back("siete_sin_version.zip", Leer(carpeta / "SIETE.ZIP"));
        std::string error;
        if (teso::GrabarVersion(carpeta / "SIETE.ZIP", error)) {
            const std::string bytes = Leer(carpeta / "SIETE.ZIP");
            semillas.emplace_back("siete.zip", bytes);
            semillas.emplace_back("cortado.zip", bytes.substr(0, bytes.size() / 2));
        }
    }
    std::error_code ec;
    fs::remove_all(carpeta, ec);
    return semillas;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    teso::fuzz::SemillasSiSePiden(Semillas, "fuzz_contenido_zip");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    teso::fuzz::ArchivoEnMemoria archivo(datos, largo);
    if (!archivo.Ok()) return 0;
    teso::fuzz::DialogosMudos dialogos;
    const std::string reporte = kReporte;
    bool control = teso::ZipContenidoOk(archivo.Ruta(), reporte, reporte + "1", reporte + "2", dialogos);
    control = teso::ArchivoVersionOk(archivo.Ruta()) != control;
    if (control && largo == 0x5eed) std::fputs("", stderr);
    return 0;
}

// libFuzzer target for the verification run over a fuzzed set of the four input tables:
// stage 1 (the content checks of each table), stage 2 (the grouping statements and the
// checks between tables) and, for tables that pass, the declaration, the final tables and
// the archive. Any tables must end in a report, a refusal or a declaration, never a fault.
//
// Input: the four tables DATOSEMP, AFILIADO, REVISTA and SALARIO in that order, each as a
// 4-byte little-endian length followed by its bytes (a length past the end takes what is
// left). Seeds: the sample payroll of samples/nomina, whole and with each table cut.
// fuzz/run: -max_len=16384
#include "Semillas.h"
#include "common/CarpetaPrograma.h"
#include "common/PantallaEnMemoria.h"
#include "data/DisenoTablas.h"
#include "data/EscritorDbf.h"
#include "declaration/Empleador.h"
#include "declaration/Verificacion.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 4> kTablas{"DATOSEMP.DBF", "AFILIADO.DBF", "REVISTA.DBF", "SALARIO.DBF"};

std::string Leer(const fs::path& ruta) {
    std::ifstream archivo(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
}

std::string Entrada(const std::array<std::string, 4>& tablas) {
    std::string bytes;
    for (const auto& tabla : tablas) {
        const auto largo = static_cast<std::uint32_t>(tabla.size());
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((largo >> (8 * i)) & 0xFF));
        bytes += tabla;
    }
    return bytes;
}

std::vector<std::pair<std::string, std::string>> Semillas() {
    std::array<std::string, 4> muestra;
    for (std::size_t i = 0; i < kTablas.size(); ++i)
        muestra[i] = Leer(fs::path(TESO_FUENTES_DIR) / "samples" / "nomina" / kTablas[i]);
    std::vector<std::pair<std::string, std::string>> semillas{{"muestra", Entrada(muestra)}};
    for (std::size_t i = 0; i < kTablas.size(); ++i) {
        auto cortada = muestra;
        cortada[i] = cortada[i].substr(0, cortada[i].size() - 7);
        semillas.emplace_back(std::string("cortada_") + kTablas[i], Entrada(cortada));
    }
    return semillas;
}

/// The program folder of this process: model tables, working folders and the sample
/// employer, prepared once.
struct Programa {
    fs::path raiz = fs::temp_directory_path() / ("fuzz_etapas_" + std::to_string(::getpid()));
    fs::path datos = raiz / "datos";
    teso::CarpetaPrograma carpeta{raiz / "programa"};
    teso::EmpleadorMostrado empleador;

    Programa() {
        fs::create_directories(datos);
        fs::create_directories(raiz / "programa");
        std::string error;
        for (const auto& modelo : teso::DisenoTablas::Modelos())
            teso::EscritorDbf::Crear(raiz / "programa" / modelo.archivo, modelo.campos, error);
        carpeta.CrearCarpetasTrabajo(error);
        fs::copy_file(fs::path(TESO_FUENTES_DIR) / "samples" / "empleador.txt", carpeta.Empleador(),
                      fs::copy_options::overwrite_existing);
        if (const auto campos = teso::Empleador::Leer(carpeta)) empleador = campos->Mostrado();
    }
};

/// The next table of the input: its length, then its bytes.
std::string Tabla(const std::uint8_t*& datos, std::size_t& largo) {
    std::uint32_t tamano = 0;
    for (int i = 0; i < 4 && largo > 0; ++i, ++datos, --largo) tamano |= static_cast<std::uint32_t>(*datos) << (8 * i);
    const std::size_t tomados = std::min<std::size_t>(tamano, largo);
    std::string tabla(reinterpret_cast<const char*>(datos), tomados);
    datos += tomados;
    largo -= tomados;
    return tabla;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    teso::fuzz::SemillasSiSePiden(Semillas, "fuzz_etapas");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    static const Programa programa;
    for (const char* nombre : kTablas) {
        const std::string tabla = Tabla(datos, largo);
        std::ofstream(programa.datos / nombre, std::ios::binary | std::ios::trunc)
            .write(tabla.data(), static_cast<std::streamsize>(tabla.size()));
    }
    teso::PantallaEnMemoria pantalla;
    teso::fuzz::DialogosMudos dialogos;
    teso::Verificacion verificacion(programa.carpeta, pantalla, dialogos);
    const auto resultado = verificacion.Ejecutar({programa.datos.string() + "/", "1", "1", programa.empleador});
    // What a run leaves is dropped, so a long session does not fill the disk.
    for (const auto& carpeta :
         {programa.carpeta.ReportesOk(), programa.carpeta.ReportesErr(), programa.carpeta.Envios()}) {
        std::error_code ec;
        for (const auto& archivo : fs::directory_iterator(carpeta, ec)) fs::remove_all(archivo.path(), ec);
    }
    if (resultado.archivos.size() == 0x5eed) std::fputs("", stderr);
    return 0;
}

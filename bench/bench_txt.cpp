// bench_txt: the conversion of a payroll's fixed-width text files into the tables of
// TABLAS_TRANSFER (10,000 and 100,000 agents by default, about two posts each and three salary
// rows per post). The payroll is generated as tables and written out as text files in one child
// process; the width check and the conversion run in another, so that its peak memory is the
// conversion's own. Prints, per size: the lines and bytes of the text files, the check, the
// conversion, the whole (seconds of the clock), the processor time of the whole (user and
// system) and the peak memory.
#include "GeneradorNomina.h"
#include "Medicion.h"
#include "support/ExportarTxt.h"

#include "cli/DialogosConsola.h"
#include "common/CarpetaPrograma.h"
#include "common/PantallaEnMemoria.h"
#include "data/DisenoTablas.h"
#include "data/EscritorDbf.h"
#include "txtcapture/CapturaTXT.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using teso::bench::EnHijo;
using teso::bench::Reloj;
using teso::bench::Segundos;

/// The main screen of the conversion, noting when the conversion starts (its first "PEGANDO"
/// caption).
class PantallaMedida : public teso::PantallaEnMemoria {
public:
    std::optional<Reloj::time_point> pegado;
    void Leyenda(const std::string& texto) override {
        if (!pegado && texto.rfind("PEGANDO", 0) == 0) pegado = Reloj::now();
    }
};

int Preparar(long agentes, const teso::CarpetaPrograma& programa, const std::filesystem::path& tablas,
             const std::filesystem::path& txt) {
    std::string error;
    for (const auto& modelo : teso::DisenoTablas::Modelos())
        if (!teso::EscritorDbf::Crear(programa.Raiz() / modelo.archivo, modelo.campos, error)) return 1;
    if (!programa.CrearCarpetasTrabajo(error)) return 1;
    teso::bench::OpcionesNomina opciones;
    opciones.agentes = agentes;
    if (!teso::bench::GenerarNomina(tablas, opciones, error) ||
        !teso::prueba::ExportarTxt(tablas, txt, opciones.codigoEmpleador, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}

int Convertir(long agentes, const teso::CarpetaPrograma& programa, const std::filesystem::path& txt) {
    PantallaMedida pantalla;
    std::FILE* nulo = std::fopen("/dev/null", "w");
    teso::DialogosConsola dialogos(nulo);
    teso::CapturaTXT captura(programa, {txt.string() + "/", teso::bench::OpcionesNomina().codigoEmpleador}, dialogos);
    const auto inicio = Reloj::now();
    const auto resultado = captura.Procesar(
        teso::CapturaTXT::ArmarSeleccion({"AFILIADO.TXT", "DATOSEMP.TXT", "REVISTA.TXT", "SALARIO.TXT"}), pantalla);
    const auto fin = Reloj::now();
    std::fclose(nulo);
    if (resultado.estado != teso::EstadoCaptura::Convertida || !pantalla.pegado) {
        std::fprintf(stderr, "la conversión de %ld agentes no terminó\n", agentes);
        return 1;
    }
    std::uintmax_t bytes = 0;
    std::uintmax_t lineas = 0;
    for (const char* archivo : {"AFILIADO.TXT", "DATOSEMP.TXT", "REVISTA.TXT", "SALARIO.TXT"}) {
        const auto tamano = std::filesystem::file_size(txt / archivo);
        bytes += tamano;
    }
    for (const char* tabla : {"DATOSEMP", "AFILIADO", "REVISTA", "SALARIO"}) {
        // Each table holds one record per line: the record count of its header.
        std::FILE* f = std::fopen((programa.TablasTransfer() / (std::string(tabla) + ".DBF")).c_str(), "rb");
        unsigned char cabecera[8] = {};
        if (f == nullptr || std::fread(cabecera, 1, sizeof cabecera, f) != sizeof cabecera) return 1;
        std::fclose(f);
        lineas +=
            cabecera[4] | (cabecera[5] << 8) | (cabecera[6] << 16) | (static_cast<std::uintmax_t>(cabecera[7]) << 24);
    }
    rusage uso{};
    ::getrusage(RUSAGE_SELF, &uso);
    const auto cpu = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    std::printf("| %7ld | %9ju | %9.1f | %6.2f | %6.2f | %6.2f | %6.2f | %6ld |\n", agentes, lineas,
                static_cast<double>(bytes) / (1024.0 * 1024.0), Segundos(inicio, *pantalla.pegado),
                Segundos(*pantalla.pegado, fin), Segundos(inicio, fin), cpu(uso.ru_utime) + cpu(uso.ru_stime),
                uso.ru_maxrss / 1024);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto tamanos = teso::bench::TamanosPedidos(argc, argv);
    std::printf("| agentes | líneas | MB de TXT | comprobación | conversión | total | CPU | MB pico |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    int estado = 0;
    for (const long agentes : tamanos) {
        const auto raiz = std::filesystem::temp_directory_path() / ("bench_txt_" + std::to_string(::getpid()));
        const teso::CarpetaPrograma programa(raiz / "programa");
        const auto tablas = raiz / "tablas";
        const auto txt = raiz / "txt";
        std::filesystem::create_directories(programa.Raiz());
        std::filesystem::create_directories(tablas);
        std::filesystem::create_directories(txt);
        const bool ok = EnHijo([&] { return Preparar(agentes, programa, tablas, txt); }) &&
                        EnHijo([&] { return Convertir(agentes, programa, txt); });
        if (!ok) estado = 1;
        std::error_code ec;
        std::filesystem::remove_all(raiz, ec);
    }
    return estado;
}

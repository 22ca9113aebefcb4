// bench_piso: the floor of a run alone (see PisoCorrida.h) on generated payrolls (10,000 and
// 100,000 agents by default), each size in a child process of its own.
#include "GeneradorNomina.h"
#include "Medicion.h"
#include "PisoCorrida.h"

#include "common/CarpetaPrograma.h"
#include "data/DisenoTablas.h"
#include "data/EscritorDbf.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Creates a folder named by process id under the temporary directory, writes the model final
// tables that the floor takes its layouts from, generates a payroll of agentes agents and runs the
// floor once. The peak printed is this child's own, since MedirTamanos calls Medir in a process of
// its own.
int Medir(long agentes) {
    const auto raiz = std::filesystem::temp_directory_path() / ("bench_piso_" + std::to_string(::getpid()));
    const auto datos = raiz / "datos";
    const auto programa = raiz / "programa";
    std::filesystem::create_directories(datos);
    std::filesystem::create_directories(programa);
    std::string error;
    for (const auto& modelo : teso::DisenoTablas::Modelos())
        if (!teso::EscritorDbf::Crear(programa / modelo.archivo, modelo.campos, error)) return 1;
    teso::bench::OpcionesNomina opciones;
    opciones.agentes = agentes;
    teso::bench::ResumenNomina resumen;
    teso::bench::TiempoPiso piso;
    if (!teso::bench::GenerarNomina(datos, opciones, resumen, error) ||
        !teso::bench::MedirPiso(datos, programa, raiz / "piso", piso, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("| %7ld | %9llu | %6.2f | %6.2f | %6.2f | %6.2f | %6ld |\n", agentes,
                static_cast<unsigned long long>(piso.registros), piso.lectura, piso.escritura, piso.compresion,
                piso.Total(), teso::bench::MegasPico());
    // The error_code overload keeps a failed cleanup from throwing after the row is printed.
    std::error_code ec;
    std::filesystem::remove_all(raiz, ec);
    return 0;
}

}  // namespace

// The header has eight bars, so seven "|---" columns are ruled, one for each value in Medir's row.
int main(int argc, char** argv) {
    return teso::bench::MedirTamanos(
        argc, argv, "| agentes | registros | lectura | escritura | compresión | piso | MB pico |", Medir);
}

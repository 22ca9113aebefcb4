// bench_corrida: a whole clean run of verification and declaration on generated payrolls
// (10,000 and 100,000 agents by default, about two posts each and three salary rows per post),
// against the floor of the same job (PisoCorrida: read every field once, write the final
// tables' bytes, deflate them) measured in the same process just before. Each size runs in a
// child process of its own, so that its peak memory is its own. Prints, per size: the floor,
// the verification (both stages), the declaration report with the final tables and their
// archive (built at the same time, on two cores), the publication of the outputs, the whole
// run, the ratio of the run to the floor, the peak memory, and the longest time the run left
// the window without a repaint. With
// BENCH_DETALLE set in the environment, also the start of every progress caption, where the
// longest wait was and every wait of more than 100 ms, on standard error.
#include "GeneradorNomina.h"
#include "Medicion.h"
#include "PisoCorrida.h"

#include "cli/DialogosConsola.h"
#include "common/CarpetaPrograma.h"
#include "common/PantallaEnMemoria.h"
#include "data/DisenoTablas.h"
#include "data/EscritorDbf.h"
#include "declaration/Empleador.h"
#include "declaration/Verificacion.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using teso::bench::Reloj;
using teso::bench::Segundos;

/// The main screen of the run, noting when each phase starts (by its progress caption) and
/// the longest time the run went without touching the screen: the desktop window repaints
/// and handles its events only when the run sets its caption or its bar, so that is the
/// longest the window stays frozen.
class PantallaMedida : public teso::PantallaEnMemoria {
public:
    std::map<std::string, Reloj::time_point> inicios;
    Reloj::time_point ultimaVez = Reloj::now();
    double maximaEspera = 0;
    std::string trasLeyenda;         ///< the caption shown when the longest wait began
    Reloj::time_point inicioEspera;  ///< when it began
    std::string leyendaActual;
    /// Every wait of more than 100 ms: when it began, how long, under which caption.
    std::vector<std::tuple<Reloj::time_point, double, std::string>> esperasLargas;

    void Leyenda(const std::string& texto) override {
        Tocada();
        leyendaActual = texto;
        if (!texto.empty() && !inicios.count(texto)) inicios[texto] = Reloj::now();
    }
    void PonerAnchoBarra(int ancho) override {
        Tocada();
        teso::PantallaEnMemoria::PonerAnchoBarra(ancho);
    }

private:
    void Tocada() {
        const auto ahora = Reloj::now();
        const double espera = Segundos(ultimaVez, ahora);
        if (espera > 0.1) esperasLargas.emplace_back(ultimaVez, espera, leyendaActual);
        if (espera > maximaEspera) {
            maximaEspera = espera;
            trasLeyenda = leyendaActual;
            inicioEspera = ultimaVez;
        }
        ultimaVez = ahora;
    }
};

/// The dialogs of the run, noting when the counts summary (the end of the final tables) shows.
class DialogosMedidos : public teso::DialogosConsola {
public:
    using teso::DialogosConsola::DialogosConsola;
    Reloj::time_point resumen;
    void resumenTablas(const teso::ResumenTablas& r) override {
        resumen = Reloj::now();
        teso::DialogosConsola::resumenTablas(r);
    }
};

int Medir(long agentes) {
    const auto raiz = std::filesystem::temp_directory_path() / ("bench_corrida_" + std::to_string(::getpid()));
    const auto datos = raiz / "datos";
    const teso::CarpetaPrograma programa(raiz / "programa");
    std::filesystem::create_directories(datos);
    std::filesystem::create_directories(programa.Raiz());
    std::string error;
    for (const auto& modelo : teso::DisenoTablas::Modelos())
        if (!teso::EscritorDbf::Crear(programa.Raiz() / modelo.archivo, modelo.campos, error)) return 1;
    if (!programa.CrearCarpetasTrabajo(error)) return 1;
    teso::bench::OpcionesNomina opciones;
    opciones.agentes = agentes;
    teso::bench::ResumenNomina resumen;
    if (!teso::bench::GenerarNomina(datos, opciones, resumen, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // A clerk's payroll was written long before the run, not a moment ago as here.
    for (const auto& tabla : std::filesystem::directory_iterator(datos))
        std::filesystem::last_write_time(tabla.path(),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

    teso::bench::TiempoPiso piso;
    if (!teso::bench::MedirPiso(datos, programa.Raiz(), raiz / "piso", piso, error)) {
        std::fprintf(stderr, "piso: %s\n", error.c_str());
        return 1;
    }
    PantallaMedida pantalla;
    std::FILE* nulo = std::fopen("/dev/null", "w");
    DialogosMedidos dialogos(nulo);

    // The sequence a user starts with "&Verificar": lock, detection, input test, run.
    const auto inicio = Reloj::now();
    pantalla.ultimaVez = inicio;
    const auto resultado = teso::Verificacion(programa, pantalla, dialogos)
                               .Ejecutar({datos.string(),
                                          "1",
                                          "1",
                                          {opciones.codigoEmpleador, opciones.nombreEmpleador,
                                           teso::Empleador::CuitConGuiones(resumen.cuit)}});
    const auto fin = Reloj::now();
    std::fclose(nulo);
    if (resultado.fin != teso::ResultadoCorrida::Limpia) {
        std::fprintf(stderr, "la corrida de %ld agentes no terminó limpia\n", agentes);
        return 1;
    }
    const auto declaracion = pantalla.inicios.at("ARMANDO CONSULTA. ESPERE ...");
    const double verificacion = Segundos(inicio, declaracion);
    const double total = Segundos(inicio, fin);
    std::printf(
        "| %7ld | %9ld | %5.2f + %5.2f + %5.2f = %5.2f | %7.2f | %6.2f | %6.2f | %6.2f | %5.2f | %6ld | %5.0f |\n",
        agentes, resumen.registrosSalario, piso.lectura, piso.escritura, piso.compresion, piso.Total(), verificacion,
        Segundos(declaracion, dialogos.resumen), Segundos(dialogos.resumen, fin), total, total / piso.Total(),
        teso::bench::MegasPico(), pantalla.maximaEspera * 1000);
    if (std::getenv("BENCH_DETALLE") != nullptr) {
        std::vector<std::pair<Reloj::time_point, std::string>> orden;
        for (const auto& [texto, cuando] : pantalla.inicios) orden.emplace_back(cuando, texto);
        std::sort(orden.begin(), orden.end());
        std::fprintf(stderr, "espera más larga: %.0f ms desde %.2f s, en \"%s\"\n", pantalla.maximaEspera * 1000,
                     Segundos(inicio, pantalla.inicioEspera), pantalla.trasLeyenda.c_str());
        for (const auto& [cuando, texto] : orden)
            std::fprintf(stderr, "%7.2f %s\n", Segundos(inicio, cuando), texto.c_str());
        for (const auto& [cuando, espera, texto] : pantalla.esperasLargas)
            std::fprintf(stderr, "espera de %.0f ms desde %.2f s, en \"%s\"\n", espera * 1000, Segundos(inicio, cuando),
                         texto.c_str());
    }
    std::error_code ec;
    std::filesystem::remove_all(raiz, ec);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return teso::bench::MedirTamanos(
        argc, argv,
        "| agentes | filas SALARIO | piso (lectura + escritura + compresión) | verificación | "
        "declaración, tablas finales y zip (a la vez) | publicación | total | total / piso | MB pico | ms sin repintar "
        "|",
        Medir);
}

// bench_corrida: a whole clean run of verification and declaration on generated payrolls
// (10,000 and 100,000 agents by default, about two posts each and three salary rows per post),
// against the floor of the same job (PisoCorrida: read every field once, write the final
// tables' bytes, deflate them) measured just before it, in the same process. Each size, and
// each round of a size, runs in a child process of its own, so that its peak memory is its
// own. Prints, per size: the floor, the verification (both stages), the declaration report
// with the final tables and their archive (built at the same time, on two cores), the
// publication of the outputs, the whole run, the ratio of the run to the floor, the peak
// memory, and the longest time the run left the window without a repaint.
//
// With BENCH_VUELTAS=N in the environment, each size is measured N times, the floor and the
// run taking turns on the same payroll (each run in a program folder of its own), and the row
// gives the median of each time, the ratio of the medians, the highest peak and the longest
// wait: on a machine whose speed wanders from minute to minute one round says little. With
// BENCH_UN_PROCESO set too, the rounds are runs of one process, as a session of the desktop
// program makes them, and the peak is the session's. With
// BENCH_DETALLE set, also each round's figures, the start of every progress caption, where the
// longest wait was and every wait of more than 100 ms, on standard error.
#include "GeneradorNomina.h"
#include "Medicion.h"
#include "PisoCorrida.h"

#include "cli/DialogosConsola.h"
#include "common/AsignadorMemoria.h"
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
#include <functional>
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

/// The times of one round: the floor, then the run's phases.
struct Vuelta {
    teso::bench::TiempoPiso piso;
    double verificacion = 0;
    double declaracion = 0;
    double publicacion = 0;
    double total = 0;
    double maximaEspera = 0;
    long megasPico = 0;  ///< of the round's own process
};

/// A program folder with its final-table models and working folders, as the installation
/// leaves it.
bool PrepararPrograma(const teso::CarpetaPrograma& programa, std::string& error) {
    std::filesystem::create_directories(programa.Raiz());
    for (const auto& modelo : teso::DisenoTablas::Modelos())
        if (!teso::EscritorDbf::Crear(programa.Raiz() / modelo.archivo, modelo.campos, error)) return false;
    return programa.CrearCarpetasTrabajo(error);
}

void MostrarDetalle(const PantallaMedida& pantalla, Reloj::time_point inicio) {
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

/// One round on the payroll of `datos`: its floor, then a clean run in `programa`. False when
/// either fails (said on standard error).
bool MedirVuelta(const std::filesystem::path& datos, const teso::CarpetaPrograma& programa,
                 const teso::bench::OpcionesNomina& opciones, const teso::bench::ResumenNomina& resumen,
                 const std::filesystem::path& piso, Vuelta& vuelta) {
    std::string error;
    if (!PrepararPrograma(programa, error) ||
        !teso::bench::MedirPiso(datos, programa.Raiz(), piso, vuelta.piso, error)) {
        std::fprintf(stderr, "piso: %s\n", error.c_str());
        return false;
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
        std::fprintf(stderr, "la corrida de %ld agentes no terminó limpia\n", opciones.agentes);
        return false;
    }
    const auto declaracion = pantalla.inicios.at("ARMANDO CONSULTA. ESPERE ...");
    vuelta.verificacion = Segundos(inicio, declaracion);
    vuelta.declaracion = Segundos(declaracion, dialogos.resumen);
    vuelta.publicacion = Segundos(dialogos.resumen, fin);
    vuelta.total = Segundos(inicio, fin);
    vuelta.maximaEspera = pantalla.maximaEspera;
    if (std::getenv("BENCH_DETALLE") != nullptr) MostrarDetalle(pantalla, inicio);
    return true;
}

/// Rounds asked for by BENCH_VUELTAS (1 when unset or not a number from 1 to 99).
int VueltasPedidas() {
    const char* texto = std::getenv("BENCH_VUELTAS");
    const long vueltas = texto == nullptr ? 1 : std::atol(texto);
    return vueltas >= 1 && vueltas <= 99 ? static_cast<int>(vueltas) : 1;
}

/// The median of what `dato` gives for each round.
template <typename Dato>
double Mediana(const std::vector<Vuelta>& vueltas, Dato dato) {
    std::vector<double> valores;
    valores.reserve(vueltas.size());
    for (const Vuelta& vuelta : vueltas) valores.push_back(dato(vuelta));
    std::sort(valores.begin(), valores.end());
    const std::size_t medio = valores.size() / 2;
    return valores.size() % 2 == 1 ? valores[medio] : (valores[medio - 1] + valores[medio]) / 2;
}

int Medir(long agentes) {
    const auto raiz = std::filesystem::temp_directory_path() / ("bench_corrida_" + std::to_string(::getpid()));
    const auto datos = raiz / "datos";
    std::filesystem::create_directories(datos);
    teso::bench::OpcionesNomina opciones;
    opciones.agentes = agentes;
    teso::bench::ResumenNomina resumen;
    std::string error;
    if (!teso::bench::GenerarNomina(datos, opciones, resumen, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // A clerk's payroll was written long before the run, not a moment ago as here.
    for (const auto& tabla : std::filesystem::directory_iterator(datos))
        std::filesystem::last_write_time(tabla.path(),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

    // Each round in a process of its own, so that its peak memory is its own too; or all of
    // them in this one, as the desktop program makes a session's runs, each peak then being the
    // session's so far.
    const bool unProceso = std::getenv("BENCH_UN_PROCESO") != nullptr;
    std::vector<Vuelta> vueltas(static_cast<std::size_t>(VueltasPedidas()));
    for (std::size_t v = 0; v < vueltas.size(); ++v) {
        const teso::CarpetaPrograma programa(raiz / ("programa" + std::to_string(v)));
        const std::function<bool(Vuelta&)> vuelta = [&](Vuelta& medida) {
            if (!MedirVuelta(datos, programa, opciones, resumen, raiz / "piso", medida)) return false;
            medida.megasPico = teso::bench::MegasPico();
            return true;
        };
        const bool medida = unProceso ? vuelta(vueltas[v]) : teso::bench::EnHijoConResultado(vuelta, vueltas[v]);
        std::error_code ec;
        std::filesystem::remove_all(programa.Raiz(), ec);
        if (!medida) return 1;
        if (std::getenv("BENCH_DETALLE") != nullptr)
            std::fprintf(stderr, "vuelta %zu: piso %.2f s, corrida %.2f s (%.2f veces), %ld MB\n", v + 1,
                         vueltas[v].piso.Total(), vueltas[v].total, vueltas[v].total / vueltas[v].piso.Total(),
                         vueltas[v].megasPico);
    }
    const double piso = Mediana(vueltas, [](const Vuelta& v) { return v.piso.Total(); });
    const double total = Mediana(vueltas, [](const Vuelta& v) { return v.total; });
    double maximaEspera = 0;
    long megasPico = 0;
    for (const Vuelta& vuelta : vueltas) {
        maximaEspera = std::max(maximaEspera, vuelta.maximaEspera);
        megasPico = std::max(megasPico, vuelta.megasPico);
    }
    std::printf(
        "| %7ld | %9ld | %5.2f + %5.2f + %5.2f = %5.2f | %7.2f | %6.2f | %6.2f | %6.2f | %5.2f | %6ld | %5.0f |\n",
        agentes, resumen.registrosSalario, Mediana(vueltas, [](const Vuelta& v) { return v.piso.lectura; }),
        Mediana(vueltas, [](const Vuelta& v) { return v.piso.escritura; }),
        Mediana(vueltas, [](const Vuelta& v) { return v.piso.compresion; }), piso,
        Mediana(vueltas, [](const Vuelta& v) { return v.verificacion; }),
        Mediana(vueltas, [](const Vuelta& v) { return v.declaracion; }),
        Mediana(vueltas, [](const Vuelta& v) { return v.publicacion; }), total, total / piso, megasPico,
        maximaEspera * 1000);
    std::error_code ec;
    std::filesystem::remove_all(raiz, ec);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // As the programs do, so that the run's memory is theirs.
    teso::AjustarAsignadorMemoria();
    return teso::bench::MedirTamanos(
        argc, argv,
        "| agentes | filas SALARIO | piso (lectura + escritura + compresión) | verificación | "
        "declaración, tablas finales y zip (a la vez) | publicación | total | total / piso | MB pico | ms sin repintar "
        "|",
        Medir);
}

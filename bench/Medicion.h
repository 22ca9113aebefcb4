#pragma once
// What every timing program shares: the payroll sizes asked for, seconds between two clock
// readings, and a measurement in a child process of its own (so each size reports its own
// peak memory).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace teso::bench {

using Reloj = std::chrono::steady_clock;

/// The numbers of agents given on the command line; 10,000 and 100,000 when none is.
inline std::vector<long> TamanosPedidos(int argc, char** argv) {
    std::vector<long> tamanos;
    for (int i = 1; i < argc; ++i) tamanos.push_back(std::atol(argv[i]));
    if (tamanos.empty()) tamanos = {10000, 100000};
    return tamanos;
}

inline double Segundos(Reloj::time_point desde, Reloj::time_point hasta) {
    return std::chrono::duration<double>(hasta - desde).count();
}

/// Runs `trabajo` in a child process and brings back what it wrote into its `resultado` (a
/// plain struct, copied through a pipe); true when the child ended with true and said it all.
template <typename Resultado>
bool EnHijoConResultado(const std::function<bool(Resultado&)>& trabajo, Resultado& resultado) {
    static_assert(std::is_trivially_copyable_v<Resultado>);
    std::array<int, 2> tubo{};
    if (::pipe(tubo.data()) != 0) return false;
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::close(tubo[0]);
        Resultado propio{};
        const bool ok = trabajo(propio);
        const bool dicho = ok && ::write(tubo[1], &propio, sizeof propio) == static_cast<ssize_t>(sizeof propio);
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(dicho ? 0 : 1);
    }
    ::close(tubo[1]);
    bool leido = false;
    if (hijo > 0) {
        Resultado recibido{};
        leido = ::read(tubo[0], &recibido, sizeof recibido) == static_cast<ssize_t>(sizeof recibido);
        if (leido) resultado = recibido;
    }
    ::close(tubo[0]);
    int salida = 0;
    if (hijo > 0) ::waitpid(hijo, &salida, 0);
    return leido && hijo > 0 && WIFEXITED(salida) && WEXITSTATUS(salida) == 0;
}

/// Runs `trabajo` in a child process; true when it ended with 0.
inline bool EnHijo(const std::function<int()>& trabajo) {
    bool nada = false;  // nothing to bring back but how it ended
    return EnHijoConResultado<bool>([&trabajo](bool& /*nada*/) { return trabajo() == 0; }, nada);
}

/// The peak memory of this process so far, in MB.
inline long MegasPico() {
    rusage uso{};
    ::getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024;
}

/// Prints the header of a Markdown table (`encabezado`, its columns between "|") and its rule,
/// then `medir(agentes)` in a child process of its own for every size asked for on the command
/// line, each printing its row. The exit status of the program: 0 when every size ended well.
inline int MedirTamanos(int argc, char** argv, std::string_view encabezado, const std::function<int(long)>& medir) {
    std::printf("%.*s\n", static_cast<int>(encabezado.size()), encabezado.data());
    for (std::size_t i = 1; i < encabezado.size(); ++i)
        if (encabezado[i] == '|') std::printf("|---");
    std::printf("|\n");
    int estado = 0;
    for (const long agentes : TamanosPedidos(argc, argv))
        if (!EnHijo([&medir, agentes] { return medir(agentes); })) estado = 1;
    return estado;
}

}  // namespace teso::bench

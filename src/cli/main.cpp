// tesodj: the command-line front end over the core, for unattended and batch use.
#include "cli/ComandoConfigurarFtp.h"
#include "cli/ComandoConvertirTxt.h"
#include "cli/ComandoEnviar.h"
#include "cli/ComandoHojas.h"
#include "cli/ComandoRecibo.h"
#include "cli/ComandosTesodj.h"
#include "common/AsignadorMemoria.h"
#include "common/CarpetaPrograma.h"
#include "common/Texto.h"
#include "common/UbicacionPrograma.h"
#include "declaration/RestosCorrida.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// Reads the /proc/self/exe link (Linux) to find the running binary's folder; when the link cannot
// be read, the current directory is used instead.
std::filesystem::path CarpetaDelEjecutable() {
    std::error_code ec;
    const auto ejecutable = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : ejecutable.parent_path();
}

// A flag option maps to an empty string and a valued option to its value. error holds the first
// problem, after which reading stopped.
struct Argumentos {
    std::vector<std::string> posicionales;
    std::map<std::string, std::string> opciones;
    bool ayuda = false;
    std::string error;
};

// Reads left to right. --help anywhere sets ayuda and reading goes on. A valued option takes the
// next word whatever it is, so "--mes --si" gives --mes the value "--si". Repeating an option
// keeps its last value. Any other word starting with "--" is an error; single-dash words other
// than -h are positionals.
Argumentos Leer(int argc, char** argv) {
    Argumentos a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            a.ayuda = true;
        } else if (arg == "--si" || arg == "--clave-stdin" || arg == "--probar") {
            a.opciones[arg] = "";
        } else if (arg == "--programa" || arg == "--ddjj" || arg == "--mes" || arg == "--salida" || arg == "--papel" ||
                   arg == "--hoja" || arg == "--servidor" || arg == "--puerto" || arg == "--usuario" ||
                   arg == "--tls" || arg == "--ca") {
            // A valued option with no word after it ends the reading with this error.
            if (i + 1 >= argc) {
                a.error = "falta el valor de " + arg;
                return a;
            }
            a.opciones[arg] = argv[++i];
        } else if (arg.rfind("--", 0) == 0) {
            a.error = "opción desconocida: " + arg;
            return a;
        } else {
            a.posicionales.push_back(arg);
        }
    }
    return a;
}

// Parses, answers help or errors, locates the program folder, clears a killed run's leftovers,
// then dispatches on the first positional word, returning kSalidaOk, kSalidaRechazada or
// kSalidaFalla.
int Ejecutar(int argc, char** argv) {
    using namespace teso::cli;
    const Argumentos a = Leer(argc, argv);
    // Help read before any error wins. With no error and no words at all, the help text goes to
    // standard error as a refusal, since there is no command to run.
    if (a.ayuda || (a.error.empty() && a.posicionales.empty())) {
        std::fputs(Ayuda().c_str(), a.ayuda ? stdout : stderr);
        return a.ayuda ? kSalidaOk : kSalidaRechazada;
    }
    if (!a.error.empty()) {
        std::fprintf(stderr, "tesodj: %s (ver tesodj --help)\n", a.error.c_str());
        return kSalidaRechazada;
    }
    std::string falla;
    // Three candidates are handed over: the --programa option (an empty path when absent), the
    // executable's folder, and a data folder from XDG_DATA_HOME and HOME. falla receives the
    // reason when none is found.
    const auto ubicada = teso::UbicacionPrograma::Ubicar(
        {a.opciones.count("--programa") ? std::filesystem::path(a.opciones.at("--programa")) : std::filesystem::path(),
         CarpetaDelEjecutable(),
         teso::UbicacionPrograma::DatosUsuario(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))},
        falla);
    if (!ubicada) {
        std::fprintf(stderr, "tesodj: %s\n", teso::texto::AUtf8(falla).c_str());
        return kSalidaFalla;
    }
    const std::filesystem::path programa = ubicada->Raiz();
    // Whatever a killed run left is removed before any command (unless a live run holds it).
    teso::LimpiarRestosCorrida(*ubicada);
    // posicionales cannot be empty here: that case returned with the help text.
    const std::string& comando = a.posicionales.front();
    const std::vector<std::string> resto(a.posicionales.begin() + 1, a.posicionales.end());
    // Each command checks its own count of extra words. A command with the wrong count falls
    // through to the final refusal; "empleador" passes any count through.
    if (comando == "empleador") return ComandoEmpleador(programa, resto);
    if (comando == "verificar" && resto.size() == 1)
        return ComandoVerificar(programa, resto[0], a.opciones.count("--ddjj") ? a.opciones.at("--ddjj") : "",
                                a.opciones.count("--mes") ? a.opciones.at("--mes") : "");
    if (comando == "adicionar-zip" && resto.size() == 1) return ComandoAdicionarZip(programa, resto[0]);
    if (comando == "mostrar" && resto.size() == 1) return ComandoMostrar(programa, resto[0]);
    if (comando == "convertir-txt" && !resto.empty())
        return ComandoConvertirTxt(programa, resto[0], {resto.begin() + 1, resto.end()});
    // An absent option reads as "", leaving each command to decide what that means.
    const auto opcion = [&a](const char* nombre) { return a.opciones.count(nombre) ? a.opciones.at(nombre) : ""; };
    if (comando == "pdf" && resto.size() == 1)
        return ComandoPdf(programa, resto[0], opcion("--salida"), opcion("--papel"));
    if (comando == "png" && resto.size() == 1)
        return ComandoPng(programa, resto[0], opcion("--hoja"), opcion("--salida"));
    // --si carries no value: only whether it was given is passed on.
    if (comando == "enviar" && resto.size() == 1)
        return ComandoEnviar(programa, resto[0], a.opciones.count("--si") > 0);
    if (comando == "recibo" && resto.size() == 1) return ComandoRecibo(programa, resto[0]);
    // configurar-ftp receives the whole option map instead of single values.
    if (comando == "configurar-ftp" && resto.empty()) return ComandoConfigurarFtp(programa, a.opciones);
    std::fprintf(stderr, "tesodj: orden o argumentos no válidos: %s (ver tesodj --help)\n", comando.c_str());
    return kSalidaRechazada;
}

}  // namespace

// The allocator is tuned before anything else allocates. An exception that escapes a command is
// reported on standard error, and the run ends with kSalidaFalla.
int main(int argc, char** argv) {
    teso::AjustarAsignadorMemoria();
    try {
        return Ejecutar(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tesodj: falla inesperada: %s\n", e.what());
    } catch (...) {
        std::fputs("tesodj: falla inesperada\n", stderr);
    }
    return teso::cli::kSalidaFalla;
}

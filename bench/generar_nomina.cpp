// generar_nomina: writes a payroll (the four input tables) into a folder, for trying the
// program, for fixtures and for the benchmarks. Clean unless faults are named.
#include "GeneradorNomina.h"

#include "common/Texto.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using teso::texto::AUtf8;
using teso::texto::DesdeUtf8;

constexpr std::string_view kUso =
    "Uso: generar_nomina CARPETA --agentes N [--cargos K] [--variante M|P] [--semilla S]\n"
    "                    [--empleador CODIGO] [--cuit CUIT] [--nombre NOMBRE] [--liquidacion N]\n"
    "                    [--empleador-txt ARCHIVO] [--falla NOMBRE ...]\n"
    "       generar_nomina --fallas\n"
    "\n"
    "Escribe DATOSEMP.DBF, AFILIADO.DBF, REVISTA.DBF y SALARIO.DBF en CARPETA: una nómina del\n"
    "período 2002/12 que pasa todos los controles, salvo las fallas que se nombren.\n"
    "\n"
    "  --agentes N         cantidad de agentes (obligatorio)\n"
    "  --cargos K          cargos por agente (2)\n"
    "  --variante M|P      variante de SALARIO (P; con M el empleador por omisión es M60004)\n"
    "  --semilla S         semilla de los datos (1); la misma semilla da la misma nómina\n"
    "  --empleador CODIGO  código de empleador (P60004)\n"
    "  --cuit CUIT         CUIT del empleador, 11 dígitos (por omisión, uno derivado del código)\n"
    "  --nombre NOMBRE     nombre del empleador (MUNICIPALIDAD DE EJEMPLO)\n"
    "  --liquidacion N     número de liquidación (1)\n"
    "  --empleador-txt ARCHIVO  escribe además la línea del archivo del empleador\n"
    "  --falla NOMBRE ...  introduce fallas con nombre (ver --fallas); se puede repetir\n";

// Prints the problem, when there is one, followed by a blank line and the usage text, and returns
// 2; main returns this status for every argument error and for the help options.
int Uso(const std::string& problema) {
    if (!problema.empty()) std::cerr << "generar_nomina: " << problema << "\n\n";
    std::cerr << kUso;
    return 2;
}

// Accepts only text that std::stol reads to its very end and that lies within [desde, hasta].
// "12x" is refused because `usados` stops at 2, while non-numeric text or a value outside the
// range of long throws and yields false. `valor` may already be overwritten when false is
// returned.
bool Numero(const std::string& texto, long desde, long hasta, long& valor) {
    try {
        std::size_t usados = 0;
        valor = std::stol(texto, &usados);
        return usados == texto.size() && valor >= desde && valor <= hasta;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // --fallas only lists when it is the sole argument. Each name is padded to column 26 with at
    // least one space: a 10-character name gets 16 spaces, while a name of 25 or more characters
    // gets one.
    if (args.size() == 1 && args[0] == "--fallas") {
        for (const auto& falla : teso::bench::FallasConocidas())
            std::cout << falla.nombre << std::string(26 - std::min<std::size_t>(25, falla.nombre.size()), ' ')
                      << AUtf8(falla.descripcion) << "\n";
        return 0;
    }
    if (args.empty() || args[0] == "--ayuda" || args[0] == "-h" || args[0] == "--help") return Uso("");

    teso::bench::OpcionesNomina opciones;
    std::string carpeta;
    std::string archivoEmpleador;
    bool conAgentes = false;
    bool conEmpleador = false;
    // Options that take a value read it with args[++i], so `i` skips the value on the next pass.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hayValor = i + 1 < args.size();
        long n = 0;
        // --falla takes every following argument up to the next one starting with "--". A folder
        // written right after the failure names is therefore taken as one more name, not as
        // CARPETA.
        if (a == "--falla") {
            if (!hayValor) return Uso("falta el nombre de la falla.");
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) opciones.fallas.push_back(args[++i]);
        } else if (a.rfind("--", 0) == 0 && !hayValor) {
            // This check comes before the option's name is matched, so every branch below may read
            // args[++i] without a bounds test.
            return Uso("falta el valor de " + a + ".");
        } else if (a == "--agentes") {
            if (!Numero(args[++i], 1, 5'000'000, n)) return Uso("cantidad de agentes inválida: " + args[i]);
            opciones.agentes = n;
            conAgentes = true;
        } else if (a == "--cargos") {
            if (!Numero(args[++i], 1, 99, n)) return Uso("cantidad de cargos inválida: " + args[i]);
            opciones.cargosPorAgente = static_cast<int>(n);
        } else if (a == "--variante") {
            const std::string v = args[++i];
            if (v != "M" && v != "P" && v != "m" && v != "p") return Uso("la variante es M o P.");
            opciones.varianteM = v == "M" || v == "m";
        } else if (a == "--semilla") {
            // The accepted range is that of a 32-bit unsigned value, so the cast to unsigned keeps
            // the seed's value wherever unsigned is 32 bits.
            if (!Numero(args[++i], 0, 4'294'967'295L, n)) return Uso("semilla inválida: " + args[i]);
            opciones.semilla = static_cast<unsigned>(n);
        } else if (a == "--empleador") {
            // The employer code and name are converted with DesdeUtf8 and printed back through
            // AUtf8, whereas the CUIT and the paths are kept as given.
            opciones.codigoEmpleador = DesdeUtf8(args[++i]);
            conEmpleador = true;
        } else if (a == "--cuit") {
            opciones.cuit = args[++i];
        } else if (a == "--nombre") {
            opciones.nombreEmpleador = DesdeUtf8(args[++i]);
        } else if (a == "--liquidacion") {
            if (!Numero(args[++i], 1, 99, n)) return Uso("número de liquidación inválido: " + args[i]);
            opciones.numeroLiquidacion = static_cast<int>(n);
        } else if (a == "--empleador-txt") {
            archivoEmpleador = args[++i];
        } else if (a.rfind("--", 0) == 0) {
            return Uso("opción desconocida: " + a);
        } else if (carpeta.empty()) {
            carpeta = a;
        } else {
            return Uso("sobra el argumento " + a);
        }
    }
    if (carpeta.empty()) return Uso("falta la carpeta.");
    if (!conAgentes) return Uso("falta --agentes.");
    // Variant M changes the default employer code only when --empleador was not given, so an
    // explicit code is kept with either variant.
    if (opciones.varianteM && !conEmpleador) opciones.codigoEmpleador = "M60004";

    teso::bench::ResumenNomina resumen;
    std::string error;
    // On success, `resumen` holds the record count of each of the four tables, the CUIT that was
    // used and the failures that were introduced, all of which are printed below.
    if (!teso::bench::GenerarNomina(carpeta, opciones, resumen, error)) {
        std::cerr << "generar_nomina: " << AUtf8(error) << "\n";
        return 1;
    }
    if (!archivoEmpleador.empty()) {
        // The employer line is written in binary mode, replacing any earlier file; a failure to
        // open or write shows up as a failed flush.
        std::ofstream salida(archivoEmpleador, std::ios::binary | std::ios::trunc);
        salida << teso::bench::LineaEmpleador(opciones);
        if (!salida.flush()) {
            std::cerr << "generar_nomina: no se puede escribir " << archivoEmpleador << "\n";
            return 1;
        }
    }
    std::cout << "Nómina generada en " << carpeta << "\n"
              << "  empleador " << AUtf8(opciones.codigoEmpleador) << ", CUIT " << resumen.cuit << ", variante "
              << (opciones.varianteM ? "M" : "P") << ", semilla " << opciones.semilla << "\n"
              << "  DATOSEMP " << resumen.registrosDatosemp << ", AFILIADO " << resumen.registrosAfiliado
              << ", REVISTA " << resumen.registrosRevista << ", SALARIO " << resumen.registrosSalario << " registros\n";
    // The document and post of a failure are printed only when they are nonzero, so a failure that
    // is not tied to one agent prints just its name.
    for (const auto& falla : resumen.fallas) {
        std::cout << "  falla " << falla.nombre;
        if (falla.nroDoc != 0) std::cout << ": TIPODOC " << falla.tipoDoc << " NRODOC " << falla.nroDoc;
        if (falla.cargo != 0) std::cout << " NCARGO " << falla.cargo;
        std::cout << "\n";
    }
    return 0;
}

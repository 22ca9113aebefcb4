#pragma once

#include "support/CarpetaTemporal.h"
#include "support/PruebasZip.h"

#include <filesystem>
#include <string>

namespace teso::prueba {

/// What a run of tesodj left: exit code, standard output, standard error.
struct SalidaTesodj {
    int codigo = -1;
    std::string salida;
    std::string errores;
};

/// Runs the build's tesodj with `argumentos` (already quoted) on the program folder
/// `programa`, with no terminal on standard input; standard error passes through a file in
/// `temporal`. `prefijo` (already quoted) goes before the program: a command that runs it.
inline SalidaTesodj CorrerTesodj(const std::string& argumentos, const std::filesystem::path& programa,
                                 const std::filesystem::path& temporal, const std::string& prefijo = "") {
    const auto errores = temporal / "errores.txt";
    const auto r =
        Capturar(prefijo + Citar(std::string(TESO_PROGRAMA_DIR) + "/tesodj") + " " + argumentos + " --programa " +
                 Citar(programa.string()) + " 2>" + Citar(errores.string()) + " </dev/null");
    return {r.codigo, r.texto, LeerArchivo(errores)};
}

}  // namespace teso::prueba

// Writes the user manual AYUDA_D2003.HLP into a program folder from its readable source.
#include "common/ArchivoAtomico.h"
#include "viewer/FuenteManual.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

// Exits with 2 unless there are exactly two arguments, the source file and the destination folder;
// every failure after that exits with 1 and names the path concerned.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: generar_manual FUENTE CARPETA\n");
        return 2;
    }
    const std::filesystem::path fuente = argv[1];
    std::ifstream entrada(fuente, std::ios::binary);
    if (!entrada) {
        std::fprintf(stderr, "%s: no se pudo leer\n", fuente.string().c_str());
        return 1;
    }
    std::ostringstream texto;
    // Streaming the buffer reads the whole source as raw bytes, because the file was opened in
    // binary mode.
    texto << entrada.rdbuf();

    std::string registros;
    std::string error;
    // If conversion fails, the error is reported against the source path and the folder is neither
    // created nor written to.
    if (!teso::FuenteManual::Convertir(texto.str(), registros, error)) {
        std::fprintf(stderr, "%s: %s\n", fuente.string().c_str(), error.c_str());
        return 1;
    }
    const std::filesystem::path carpeta = argv[2];
    std::filesystem::create_directories(carpeta);
    // Writing counts only when the file opens and `Confirmar` succeeds; a failed open or confirm
    // prints the target path and exits with 1. The result of `Escribir` is not checked here.
    teso::ArchivoAtomico salida(carpeta / teso::FuenteManual::kNombreArchivo);
    if (salida.Abierto()) salida.Escribir(registros);
    if (!salida.Abierto() || !salida.Confirmar()) {
        std::fprintf(stderr, "%s: no se pudo escribir\n",
                     (carpeta / teso::FuenteManual::kNombreArchivo).string().c_str());
        return 1;
    }
    return 0;
}

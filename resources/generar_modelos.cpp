// Writes the empty model tables into a program folder.
#include "data/DisenoTablas.h"
#include "data/EscritorDbf.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    // Exits with 2 unless the only argument is the destination folder.
    if (argc != 2) {
        std::fprintf(stderr, "uso: generar_modelos CARPETA\n");
        return 2;
    }
    const std::filesystem::path carpeta = argv[1];
    std::filesystem::create_directories(carpeta);
    // Writes one empty table per model in `DisenoTablas::Modelos()`. The first one that fails
    // stops the run with 1, and tables written before it stay in the folder.
    for (const auto& modelo : teso::DisenoTablas::Modelos()) {
        std::string error;
        if (!teso::EscritorDbf::Crear(carpeta / modelo.archivo, modelo.campos, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

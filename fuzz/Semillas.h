#pragma once

// Shared by the fuzz targets: writing seed files, and a Dialogos that answers nothing.

#include "common/Dialogos.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace teso::fuzz {

/// Writes each (name, bytes) into `carpeta`; 0 when all were written, 1 otherwise (with a
/// message naming the target).
inline int EscribirSemillas(const std::filesystem::path& carpeta,
                            const std::vector<std::pair<std::string, std::string>>& semillas, const char* objetivo) {
    std::error_code ec;
    std::filesystem::create_directories(carpeta, ec);
    bool ok = !ec;
    for (const auto& [nombre, bytes] : semillas) {
        std::ofstream archivo(carpeta / nombre, std::ios::binary | std::ios::trunc);
        archivo.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ok = ok && static_cast<bool>(archivo);
    }
    if (!ok) std::fprintf(stderr, "%s: no se pudieron escribir las semillas en %s\n", objetivo, carpeta.c_str());
    return ok ? 0 : 1;
}

/// With TESO_FUZZ_SEMILLAS naming a folder, writes the seeds there and ends the program:
/// fuzz/run fills each corpus this way before fuzzing.
template <typename Generador>
void SemillasSiSePiden(Generador generar, const char* objetivo) {
    if (const char* carpeta = std::getenv("TESO_FUZZ_SEMILLAS"))
        std::exit(EscribirSemillas(carpeta, generar(), objetivo));
}

/// Every dialog answered with "no" and nothing shown: a fuzzed input must not wait for anyone.
class DialogosMudos : public Dialogos {
public:
    void mensaje(const std::string&, const std::string&, Icono) override {}
    bool preguntar(const std::string&, const std::string&, Icono, Botones) override { return false; }
    std::optional<std::string> pedirTexto(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    void resumenTablas(const ResumenTablas&) override {}
    void verReporte(const PedidoVisor&) override {}
    void verDeclaracion(const std::string&) override {}
};

}  // namespace teso::fuzz

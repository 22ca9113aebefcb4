/*
 * Owns a uniquely named folder under the system temporary directory for a test's lifetime, and
 * reads and writes whole files as raw bytes. The constructor picks the folder, Sub makes folders
 * inside it, and the destructor removes the whole tree.
 */
#include "support/CarpetaTemporal.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace teso::prueba {

CarpetaTemporal::CarpetaTemporal() {
    std::random_device azar;
    // create_directory returns false when the name already exists, so a clash just draws two new
    // random numbers; after 100 clashes construction throws.
    for (int intento = 0; intento < 100; ++intento) {
        auto candidata = std::filesystem::temp_directory_path() /
                         ("teso_prueba_" + std::to_string(azar()) + "_" + std::to_string(azar()));
        if (std::filesystem::create_directory(candidata)) {
            ruta_ = candidata;
            return;
        }
    }
    throw std::runtime_error("no se pudo crear una carpeta temporal");
}

CarpetaTemporal::~CarpetaTemporal() {
    // Every step here uses the error_code overloads, so the destructor never throws and stops
    // walking at the first error.
    std::error_code ec;
    // Read-only folders made by a test must not survive it.
    for (auto it = std::filesystem::recursive_directory_iterator(ruta_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ec);
    }
    std::filesystem::remove_all(ruta_, ec);
}

std::filesystem::path CarpetaTemporal::Sub(const std::string& nombre) const {
    auto ruta = ruta_ / nombre;
    std::filesystem::create_directories(ruta);
    return ruta;
}

std::string LeerArchivo(const std::filesystem::path& ruta) {
    std::ifstream entrada(ruta, std::ios::binary);
    std::ostringstream contenido;
    contenido << entrada.rdbuf();
    return contenido.str();
}

void EscribirArchivo(const std::filesystem::path& ruta, const std::string& bytes) {
    std::ofstream salida(ruta, std::ios::binary | std::ios::trunc);
    salida << bytes;
}

}  // namespace teso::prueba

/*
 * Reads, looks up and appends the index lines of a table's index file, each
 * "NAME;FIELD1;FIELD2..." becoming an `IndiceDbf`. `Buscar` reads the whole file again on every
 * call, and `Agregar` asks `Buscar` before appending, so a name already present is refused rather
 * than written twice. Names and fields are written in upper case with CRLF endings. `RutaIndice`
 * decides where the file lives.
 */
#include "data/IndicesDbf.h"

#include "common/Texto.h"
#include "common/Tokenizen.h"

#include <fstream>

namespace teso {

std::filesystem::path IndicesDbf::RutaIndice(const std::filesystem::path& rutaTabla,
                                             const std::filesystem::path& carpetaIndices) {
    // With a folder, the file goes there under the table's stem in upper case, e.g.
    // "datos/agentes.dbf" with folder "w" gives "w/AGENTES.MDX"; without one, it is the table's
    // own path with its extension replaced.
    if (!carpetaIndices.empty()) return carpetaIndices / (texto::Mayusculas(rutaTabla.stem().string()) + ".MDX");
    auto ruta = rutaTabla;
    ruta.replace_extension(".MDX");
    return ruta;
}

std::vector<IndiceDbf> IndicesDbf::Leer(const std::filesystem::path& rutaIndice) {
    std::vector<IndiceDbf> indices;
    std::ifstream entrada(rutaIndice, std::ios::binary);
    std::string linea;
    while (std::getline(entrada, linea)) {
        // `Agregar` ends lines with CRLF and getline keeps the '\r', so it is dropped before
        // splitting, or the last field would carry it.
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        Tokenizen partes;
        partes.GenerarCortes(linea, ";");
        // Parts are taken as numbered 1 to `TotalCortes`: part 1 is the name, the rest are the
        // fields in order. A line with fewer than two parts, such as a blank one, gives no index.
        if (partes.TotalCortes() < 2) continue;
        IndiceDbf indice{partes.Corte(1), {}};
        for (int i = 2; i <= partes.TotalCortes(); ++i) indice.campos.push_back(partes.Corte(i));
        indices.push_back(std::move(indice));
    }
    return indices;
}

std::optional<IndiceDbf> IndicesDbf::Buscar(const std::filesystem::path& rutaIndice, const std::string& nombre) {
    for (auto& indice : Leer(rutaIndice))
        if (texto::IgualesSinMayusculas(indice.nombre, nombre)) return indice;
    return std::nullopt;
}

bool IndicesDbf::Agregar(const std::filesystem::path& rutaIndice, const std::string& tabla, const IndiceDbf& indice,
                         std::string& error) {
    if (Buscar(rutaIndice, indice.nombre)) {
        error = T("Ya existe el índice '") + indice.nombre + T("' en la tabla '") + tabla + "'.";
        return false;
    }
    // Opened in append mode, so earlier indexes stay and a missing file is created.
    std::ofstream salida(rutaIndice, std::ios::binary | std::ios::app);
    salida << texto::Mayusculas(indice.nombre);
    for (const auto& campo : indice.campos) salida << ';' << texto::Mayusculas(campo);
    salida << "\r\n";
    salida.flush();
    // The flush comes before this check so that a failed write shows in the stream state while
    // `error` can still report it.
    if (!salida) {
        error = T("No se puede escribir el índice '") + indice.nombre + T("' de la tabla '") + tabla + "'.";
        return false;
    }
    return true;
}

}  // namespace teso

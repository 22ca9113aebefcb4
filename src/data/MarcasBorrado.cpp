/*
 * Keeps, per file path, the record numbers marked deleted, together with the file identity they
 * were read under. `Recordar` derives them from the live records a caller has just listed.
 * `Listar` rebuilds that list from them, but only while the file's identity still matches. The
 * mutex is held only around the map, so the walks over the records run unlocked in `Recordar` and
 * locked in `Listar`.
 */
#include "data/MarcasBorrado.h"

#include <chrono>

namespace teso {

bool MarcasBorrado::Listar(const ArchivoDbf& archivo, std::vector<std::uint32_t>& registros) const {
    const std::lock_guard<std::mutex> cerrado(mutex_);
    const auto it = porRuta_.find(archivo.Ruta());
    // An unknown path or a changed identity (another size or time) gives false, and the caller has
    // to read every record's mark itself.
    if (it == porRuta_.end() || !(it->second.identidad == archivo.IdentidadArchivo())) return false;
    const std::vector<std::uint32_t>& borrados = it->second.borrados;
    registros.clear();
    // Live records are the total minus the deleted ones. Both lists are ascending and the deleted
    // ones are all below the total.
    registros.reserve(archivo.CantidadRegistros() - borrados.size());
    auto borrado = borrados.begin();
    for (std::uint32_t r = 0; r < archivo.CantidadRegistros(); ++r) {
        // Because `borrados` is ascending, one iterator advances alongside r: with 5 records and
        // `borrados` {1, 3}, the result is {0, 2, 4}.
        if (borrado != borrados.end() && *borrado == r) {
            ++borrado;
            continue;
        }
        registros.push_back(r);
    }
    return true;
}

void MarcasBorrado::Recordar(const ArchivoDbf& archivo, const std::vector<std::uint32_t>& registros) {
    const std::uint32_t cantidad = archivo.CantidadRegistros();
    // A file's time moves in steps of some milliseconds: one written in the last two seconds
    // could be written again with the same time and size, and is not kept.
    const auto ahora =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // More live records than the file holds, more than `kMaximo` deleted, or a file written under
    // two seconds ago: any earlier entry is erased, so `Listar` cannot serve stale marks.
    if (registros.size() > cantidad || cantidad - registros.size() > kMaximo ||
        ahora - archivo.IdentidadArchivo().segundos < 2) {
        const std::lock_guard<std::mutex> cerrado(mutex_);
        porRuta_.erase(archivo.Ruta());
        return;
    }
    Marcas marcas{archivo.IdentidadArchivo(), {}};
    auto vivo = registros.begin();
    // This takes the complement of the ascending live list: with 4 records and live {0, 3},
    // `borrados` becomes {1, 2}.
    for (std::uint32_t r = 0; r < cantidad; ++r) {
        if (vivo != registros.end() && *vivo == r)
            ++vivo;
        else
            marcas.borrados.push_back(r);
    }
    // The lock is taken only to store the marks, after the walk is done.
    const std::lock_guard<std::mutex> cerrado(mutex_);
    porRuta_[archivo.Ruta()] = std::move(marcas);
}

}  // namespace teso

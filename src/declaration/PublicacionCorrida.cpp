/*
 * Publishes a run's files as a batch of renames recorded beforehand. Agregar collects origin and
 * destination pairs. Publicar saves them as a list in the working folder, renames them in order,
 * then deletes the list. CompletarPendiente replays a list left behind, skipping the moves whose
 * origin is already gone.
 */
#include "declaration/PublicacionCorrida.h"

#include "common/ArchivoAtomico.h"
#include "common/Texto.h"

#include <fstream>
#include <system_error>

namespace teso {

namespace {

// The list holds one move per two lines, origin and destination, relative to the program folder:
// every name in it is one the program made, so no line break can occur in it.
bool Mover(const std::filesystem::path& origen, const std::filesystem::path& destino, std::error_code& ec) {
    // Renaming replaces any file already at the destination; an error comes back through ec.
    std::filesystem::rename(origen, destino, ec);
    return !ec;
}

}  // namespace

std::filesystem::path PublicacionCorrida::Lista(const CarpetaPrograma& programa) {
    return programa.Trabajo() / "PUBLICAR.LST";
}

void PublicacionCorrida::Agregar(std::filesystem::path origen, std::filesystem::path destino) {
    movimientos_.emplace_back(std::move(origen), std::move(destino));
}

bool PublicacionCorrida::Publicar(std::string& error) {
    ArchivoAtomico lista(Lista(programa_));
    const auto& raiz = programa_.Raiz();
    // Paths are stored relative to the program root and joined to it again when replayed.
    for (const auto& [origen, destino] : movimientos_)
        lista.Escribir(origen.lexically_relative(raiz).string() + "\n" + destino.lexically_relative(raiz).string() +
                       "\n");
    // The list is confirmed before the first rename, so a kill after any rename always finds a
    // full list to finish from.
    if (!lista.Confirmar()) {
        error = T("NO SE PUDO GRABAR LA LISTA DE ARCHIVOS DE LA CORRIDA EN ") + programa_.Trabajo().string();
        return false;
    }
    for (const auto& [origen, destino] : movimientos_) {
        std::error_code ec;
        // The first failure stops the loop, and the remaining moves stay in the kept list.
        if (!Mover(origen, destino, ec)) {
            error = T("NO SE PUDO UBICAR EL ARCHIVO ") + destino.filename().string() + " EN " +
                    destino.parent_path().string() + ": " + texto::DesdeUtf8(ec.message());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::remove(Lista(programa_), ec);
    return true;
}

bool PublicacionCorrida::CompletarPendiente(const CarpetaPrograma& programa) {
    std::ifstream lista(Lista(programa), std::ios::binary);
    // No list means no publication was left half done.
    if (!lista) return true;
    bool completa = true;
    std::string origen;
    std::string destino;
    while (std::getline(lista, origen) && std::getline(lista, destino)) {
        std::error_code ec;
        const auto desde = programa.Raiz() / origen;
        // A move already done has no origin left.
        if (!std::filesystem::exists(desde, ec)) continue;
        // A failed move is noted, but the remaining moves are still tried; the list is then kept
        // for a later start.
        if (!Mover(desde, programa.Raiz() / destino, ec)) completa = false;
    }
    // Closed first so the list is not held open while it is removed.
    lista.close();
    std::error_code ec;
    if (completa) std::filesystem::remove(Lista(programa), ec);
    return completa;
}

}  // namespace teso

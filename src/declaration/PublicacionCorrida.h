#pragma once

#include "common/CarpetaPrograma.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace teso {

/// Puts a run's outputs in place together. The outputs are built complete in the working
/// folder; `Publicar` first writes the list of moves (`PUBLICAR.LST` in the working folder),
/// then renames each file into its folder, then deletes the list. A run killed during the
/// renames leaves the list, and `CompletarPendiente` (run at the next start, under the run's
/// lock) finishes the moves: the outputs of a run appear together or not at all.
class PublicacionCorrida {
public:
    explicit PublicacionCorrida(const CarpetaPrograma& programa) : programa_(programa) {}

    /// Adds a move; `origen` must be in the working folder, `destino` in the same file system.
    void Agregar(std::filesystem::path origen, std::filesystem::path destino);

    /// Performs the moves in the order added (a file of the destination's name is replaced).
    /// False with `error` (Spanish, naming the file and the cause) when the list cannot be
    /// written or a move fails; the moves already done stay and the list is kept, so the next
    /// start completes them.
    bool Publicar(std::string& error);

    /// Completes the moves of a publication that was interrupted. Returns false when a move
    /// listed could not be completed (its origin is kept for a later try).
    static bool CompletarPendiente(const CarpetaPrograma& programa);

    /// The list of a publication in progress.
    static std::filesystem::path Lista(const CarpetaPrograma& programa);

private:
    const CarpetaPrograma& programa_;
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> movimientos_;
};

}  // namespace teso

#include "app/InstanciaUnica.h"

namespace teso::app {

InstanciaUnica::InstanciaUnica(const std::filesystem::path& carpetaPrograma)
    : candado_(QString::fromStdString((carpetaPrograma / "TESO.LCK").string())) {
    // A lock is stale when its process is gone, however recent it is.
    candado_.setStaleLockTime(0);
}

bool InstanciaUnica::Tomar() { return candado_.tryLock(0) || candado_.error() != QLockFile::LockFailedError; }

}  // namespace teso::app

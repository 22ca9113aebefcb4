#pragma once

#include <QLockFile>
#include <QString>

#include <filesystem>

namespace teso::app {

/// One running instance per program folder: a lock file `TESO.LCK` that names its process,
/// so the lock left by a process that died is taken over instead of locking the user out.
class InstanciaUnica {
public:
    explicit InstanciaUnica(const std::filesystem::path& carpetaPrograma);

    /// False only when a live process holds the lock. A folder where no lock can be written
    /// does not stop the program: creating the working folders reports it.
    bool Tomar();

private:
    QLockFile candado_;
};

}  // namespace teso::app

#pragma once

#include <filesystem>

namespace teso {

/// One run at a time per program folder, whatever the front end: an exclusive lock on the
/// file `CORRIDA.LCK` of the program folder, held for the life of the object. The operating
/// system releases it when the process ends in any way, so the lock of a process that died
/// is free for the next run.
class CandadoCorrida {
public:
    /// Tries to take the lock without waiting; check `Tomado`.
    explicit CandadoCorrida(const std::filesystem::path& carpetaPrograma);
    ~CandadoCorrida();
    CandadoCorrida(const CandadoCorrida&) = delete;
    CandadoCorrida& operator=(const CandadoCorrida&) = delete;

    /// Whether this object holds the lock. False when another live process holds it, and
    /// also when the lock file cannot be created (a program folder where nothing can be
    /// written cannot hold a run either).
    [[nodiscard]] bool Tomado() const { return descriptor_ >= 0; }

    /// Whether the lock could not be taken because another process holds it (as opposed to
    /// a lock file that cannot be created).
    [[nodiscard]] bool Ocupado() const { return ocupado_; }

private:
    int descriptor_ = -1;
    bool ocupado_ = false;
};

}  // namespace teso

#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace teso {

/// A file written beside its final name and renamed over it only when complete: a failed or
/// abandoned write leaves the earlier file (if any) untouched.
class ArchivoAtomico {
public:
    /// Starts writing the file that will be `ruta`; check `Abierto`.
    explicit ArchivoAtomico(std::filesystem::path ruta);
    ~ArchivoAtomico();
    ArchivoAtomico(const ArchivoAtomico&) = delete;
    ArchivoAtomico& operator=(const ArchivoAtomico&) = delete;

    [[nodiscard]] bool Abierto() const { return archivo_ != nullptr; }
    /// Makes the file readable and writable by its owner only (before anything is written,
    /// for a file that holds a password). False when that cannot be done.
    bool SoloDelDueno();
    /// Appends bytes; a failure is remembered and makes `Confirmar` fail.
    void Escribir(std::string_view bytes);
    /// Closes the file and gives it its name. False (the earlier file kept, nothing new left)
    /// when anything could not be written.
    bool Confirmar();
    /// Drops what was written.
    void Descartar();
    /// Why the file could not be written, in the user's words ("EL DISCO ESTÁ LLENO", see
    /// `CausaSistema`); empty while nothing failed.
    [[nodiscard]] std::string Causa() const;

private:
    std::filesystem::path ruta_;
    std::filesystem::path temporal_;
    static constexpr std::size_t kBufer = std::size_t{256} * 1024;
    std::vector<char> bufer_;  ///< the file's buffer (the file is closed before it goes)
    std::FILE* archivo_ = nullptr;
    bool ok_ = false;
    int numeroError_ = 0;  ///< errno of the first failure

    void Fallar(int numeroError);
};

}  // namespace teso

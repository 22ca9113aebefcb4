#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace teso {

/// Reads the lines of a fixed-width text file one by one, through a small buffer, so a file of
/// any size (or one enormous line without a line end) is read in constant memory. A line ends
/// with CR LF or with CR alone; a LF by itself is an ordinary character, and so is a NUL. The
/// last line may lack its line end; a file that ends with its line end has no empty line after
/// it.
class LectorLineasTXT {
public:
    /// Opens the file; check `Abierto`.
    explicit LectorLineasTXT(const std::filesystem::path& ruta);

    [[nodiscard]] bool Abierto() const { return archivo_ != nullptr; }

    /// True when no character is left to read, also after a read failure.
    [[nodiscard]] bool AlFinal();

    /// Reads the next line: its whole length (line end excluded) into `largo` and at most its
    /// first `maximo` characters into `linea`. False at the end of the file or when the read
    /// failed (`Fallo` tells them apart).
    bool Leer(std::string& linea, std::uint64_t& largo, std::size_t maximo);

    /// Whether a read of the file failed.
    [[nodiscard]] bool Fallo() const { return fallo_; }

private:
    /// Refills the buffer when it is used up; false at the end or on failure.
    bool Disponible();

    struct Cerrar {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Cerrar> archivo_;
    std::vector<char> buffer_;
    std::size_t posicion_ = 0;
    std::size_t cantidad_ = 0;
    bool fallo_ = false;
    bool fin_ = false;
};

}  // namespace teso

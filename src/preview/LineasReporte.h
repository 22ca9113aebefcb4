#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace teso {

/// Reads an encoded report (declaration report, companion file) line by line and decodes
/// each line. It tells where every line starts, so a reader can come back to a line later
/// instead of holding the whole file in memory. A line longer than any the system writes is
/// taken as damage, so a file without line ends never fills the memory.
class LineasReporte {
public:
    /// What `Siguiente` found.
    enum class Resultado { Linea, Fin, Danada };

    /// Opens the file for reading; check `Abierto`.
    explicit LineasReporte(const std::filesystem::path& ruta);

    /// False when the file is missing or cannot be read.
    [[nodiscard]] bool Abierto() const { return archivo_ != nullptr; }

    /// Reads the next line (its CR LF or LF removed) and decodes it into `plana`. `Fin` at the
    /// end of the file (a last line without line end is still a line); `Danada` when the line
    /// is not an encoded line or is too long, `plana` then unchanged.
    Resultado Siguiente(std::string& plana);

    /// Byte offset of the start of the line read last.
    [[nodiscard]] std::int64_t Inicio() const { return inicio_; }
    /// Number (from 1) of the line read last.
    [[nodiscard]] long Numero() const { return numero_; }

    /// Goes to a line start given by `Inicio`, which becomes line `numero`. False when the
    /// file cannot be positioned there.
    bool IrA(std::int64_t inicio, long numero);

    /// The longest encoded line accepted: three digits for each of 8192 characters.
    static constexpr std::size_t kLargoMaximo = 3 * 8192;

private:
    struct Cerrar {
        void operator()(std::FILE* archivo) const { std::fclose(archivo); }
    };
    std::unique_ptr<std::FILE, Cerrar> archivo_;
    std::vector<char> lectura_;  ///< one read: the longest line, CR, LF and the NUL
    std::string codificada_;
    std::int64_t posicion_ = 0;  ///< offset of the next byte to read
    std::int64_t inicio_ = 0;
    long numero_ = 0;
};

}  // namespace teso

#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace teso {

/// Reads a file of encoded lines (declaration report, companion file, receipt) line by line
/// and decodes each line. It is the one reader of such files: it tells where every line
/// starts, so a reader can come back to a line later instead of holding the whole file in
/// memory, and a line longer than any the system writes is taken as damage, so a file
/// without line ends never fills the memory.
class LectorLineasCodificadas {
public:
    /// What `Siguiente` found.
    enum class Resultado { Linea, Fin, Danada };
    /// Why a line is damaged.
    enum class Dano { Ninguno, NoCodificada, Larga, Lectura };

    /// Opens the file for reading; check `Abierto`.
    explicit LectorLineasCodificadas(const std::filesystem::path& ruta);

    /// False when the file is missing or cannot be read.
    [[nodiscard]] bool Abierto() const { return archivo_ != nullptr; }

    /// Reads the next line (its CR LF or LF removed) and decodes it into `plana`. `Fin` at the
    /// end of the file (a last line without line end is still a line, see `SinFinDeLinea`);
    /// `Danada` when the line is not an encoded line, is too long or cannot be read (`Motivo`
    /// says which), `plana` then unchanged.
    Resultado Siguiente(std::string& plana);

    /// Byte offset of the start of the line read last.
    [[nodiscard]] std::int64_t Inicio() const { return inicio_; }
    /// Number (from 1) of the line read last.
    [[nodiscard]] long Numero() const { return numero_; }
    /// True when the line read last ended the file without its line end and holds only
    /// digits: every line the system writes ends with CR LF, so such a file was cut.
    [[nodiscard]] bool SinFinDeLinea() const { return sinFin_; }
    /// Why the line read last is damaged (`Ninguno` when it was not).
    [[nodiscard]] Dano Motivo() const { return motivo_; }

    /// Goes to a line start given by `Inicio`, which becomes line `numero`. False when the
    /// file cannot be positioned there.
    bool IrA(std::int64_t inicio, long numero);

    /// The damage of the line read last in words, for a message: "LA LÍNEA 4 (BYTE 1.230) NO
    /// SE PUEDE DECODIFICAR" and the like (Windows-1252). Empty when it was not damaged.
    [[nodiscard]] std::string DescribirDano() const;

    /// The longest encoded line accepted: three digits for each of 8192 characters.
    static constexpr std::size_t kLargoMaximo = 3 * 8192;

private:
    struct Cerrar {
        void operator()(std::FILE* archivo) const { std::fclose(archivo); }
    };
    Resultado Danar(Dano motivo);

    std::unique_ptr<std::FILE, Cerrar> archivo_;
    std::vector<char> lectura_;  ///< one read: the longest line, CR, LF and the NUL
    std::string codificada_;
    std::int64_t posicion_ = 0;  ///< offset of the next byte to read
    std::int64_t inicio_ = 0;
    long numero_ = 0;
    bool sinFin_ = false;
    Dano motivo_ = Dano::Ninguno;
};

}  // namespace teso

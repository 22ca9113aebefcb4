#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace teso {

/// Why a record file could not be opened.
enum class FalloApertura { NoExiste, NoLegible, LargoInvalido };

/// A text file of fixed-length records, open for reading for as long as the object lives and
/// read by records (never loaded whole). Record k begins at byte k × L. A last record cut
/// short (a size that is not a whole number of records) counts as one more record, so no byte
/// of the file goes unseen.
class ArchivoRegistros {
public:
    /// The smallest usable record length: one character of text, the style code, CR LF.
    static constexpr int kLargoMinimo = 7;

    /// Opens `ruta` with records of `largo` bytes. nullopt, with `fallo` set, when the file is
    /// missing, is not a readable regular file, or `largo` is below kLargoMinimo.
    static std::optional<ArchivoRegistros> Abrir(const std::filesystem::path& ruta, int largo, FalloApertura& fallo);

    /// The message shown for a failed opening of the file called `nombre`.
    static std::string MensajeFallo(FalloApertura fallo, const std::string& nombre);
    /// The message shown when the file called `nombre` is deleted or changed while open.
    static std::string MensajeNoDisponible(const std::string& nombre);

    [[nodiscard]] const std::filesystem::path& Ruta() const { return ruta_; }
    [[nodiscard]] int Largo() const { return largo_; }
    /// Number of records, a last short record included; 0 for an empty file.
    [[nodiscard]] std::int64_t Total() const;
    /// Whether the size is a whole number of records.
    [[nodiscard]] bool Exacto() const { return tamano_ % static_cast<std::uintmax_t>(largo_) == 0; }

    /// Reads the records from `desde` up to, not including, `hasta` (both limited to the file)
    /// and hands each, with its number, to `cada` until it returns false. The record's bytes
    /// are valid only during the call. False when a read failed (the file shrank meanwhile).
    bool Recorrer(std::int64_t desde, std::int64_t hasta,
                  const std::function<bool(std::int64_t, std::string_view)>& cada);

    /// Whether the file is still at its path with the size it had when opened. The open
    /// handle keeps reading the old contents after a deletion; this tells the viewer that the
    /// report it shows is gone.
    [[nodiscard]] bool Vigente() const;

private:
    ArchivoRegistros(std::filesystem::path ruta, int largo, std::uintmax_t tamano, std::ifstream archivo);

    std::filesystem::path ruta_;
    int largo_;
    std::uintmax_t tamano_;
    std::ifstream archivo_;
    std::string bloque_;
};

}  // namespace teso

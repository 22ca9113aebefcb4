#pragma once

#include "txtcapture/DisenoTXT.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace teso {

class Pantalla;

/// One table filled from a checked text file. The model table is copied beside the target
/// under a temporary name and one record is appended per line; the target is replaced only by
/// `Confirmar`, so a conversion that stops half way (the text file gone or changed since its
/// check, a disk that fills up) leaves the earlier table as it was and nothing else behind.
///
/// Records are appended through the dBase writer of the data layer rather than through a
/// record set of `Apertura`: the writer reports whether the table's last records and its
/// record count reached the disk, which a record set closing silently would not.
class TablaDesdeTXT {
public:
    /// A table to be built for `diseno` (whose check set `CantidadLineas` and `RutaTXT`) that
    /// will replace `destino`.
    TablaDesdeTXT(const DisenoTXT& diseno, std::filesystem::path destino);
    /// Removes the temporary table unless it was confirmed.
    ~TablaDesdeTXT();
    TablaDesdeTXT(const TablaDesdeTXT&) = delete;
    TablaDesdeTXT& operator=(const TablaDesdeTXT&) = delete;
    TablaDesdeTXT(TablaDesdeTXT&& otra) noexcept;
    TablaDesdeTXT& operator=(TablaDesdeTXT&&) = delete;

    /// Copies the model table and appends one record per line, `CantidadLineas` lines,
    /// advancing the screen's progress bar. False with `error` (Spanish, upper case) when the
    /// model table or the text file cannot be read, the file no longer has the lines its check
    /// found, a line holds a value its table field cannot take ("NO SE PUEDE CONVERTIR LA
    /// LÍNEA n DEL ARCHIVO X: " and the reason, naming the field), or the table cannot be
    /// written; the temporary table is then removed.
    bool Llenar(Pantalla& pantalla, std::string& error);

    /// The records saved by `Llenar`.
    [[nodiscard]] std::uint64_t Grabados() const { return grabados_; }

    /// Gives the filled table its final name, replacing the earlier table. False with `error`
    /// when the rename fails (the earlier table then stays).
    bool Confirmar(std::string& error);

    [[nodiscard]] const std::filesystem::path& Destino() const { return destino_; }

private:
    void Quitar();
    [[nodiscard]] std::string NoSePuedeGrabar() const;

    const DisenoTXT& diseno_;
    std::filesystem::path destino_;
    std::filesystem::path temporal_;
    std::uint64_t grabados_ = 0;
    bool pendiente_ = false;  ///< a temporary table exists on disk
};

}  // namespace teso

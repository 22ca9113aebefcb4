#pragma once

#include "common/Valor.h"
#include "data/CampoDbf.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace teso {

class Latido;

/// A dBase III/IV table opened read-only and mapped into memory.
///
/// This is the project's own reader, not shapelib's: the table layer serves a SQLite virtual
/// table and in-memory index orders over files of several hundred thousand records, where
/// every field of every record is read; a mapped file makes that a memory walk instead of one
/// seek and read per record. The reader also refuses, before anything is read, a header that
/// promises more records than the file holds or hides whole records past its count, a field
/// array without its terminator or a
/// record length that does not match the fields, with a Spanish description naming the file.
///
/// Values: blank fields read as null; C fields without their trailing blanks, converted to
/// Windows-1252 when the header's language driver names DOS code page 437 or 850, or names
/// none and the text shows DOS 850 (`JuegoCaracteresDbf`, which also refuses a table whose
/// character set cannot be told); N and F fields as doubles (a field that is not a number
/// reads as null); D fields as dates (an invalid date reads as null); L fields as the text
/// "T" or "F".
///
/// Pages of the mapping that were read stay in the process's memory until it lets them go;
/// a run that walks tables of hundreds of megabytes would count them all. Once a thousand
/// records visited reach over a couple of megabytes of the file, the reader lets the pages of
/// that stretch go: the next read maps a page again from the system's file cache, so a
/// sequential walk keeps a few megabytes of a table, and a walk in any order at most the pages
/// of the thousand records visited since. The bytes read never change: the
/// mapping is read-only. A walk in an order of its own reads whole records from the file instead
/// (`CopiarRegistro`), which the reader keeps open for that.
class ArchivoDbf {
public:
    ~ArchivoDbf();
    ArchivoDbf(const ArchivoDbf&) = delete;
    ArchivoDbf& operator=(const ArchivoDbf&) = delete;

    /// Opens and checks a table; nullptr with `error` set to a Spanish description when the
    /// file cannot be read or is not a sound dBase table.
    static std::unique_ptr<ArchivoDbf> Abrir(const std::filesystem::path& ruta, std::string& error);

    /// What tells one state of a file from another: a file written to, or replaced, since it
    /// was opened has another.
    struct Identidad {
        std::uint64_t dispositivo = 0;
        std::uint64_t nodo = 0;
        std::int64_t tamano = 0;
        std::int64_t segundos = 0;      ///< of the last change
        std::int64_t nanosegundos = 0;  ///< of the last change
        bool operator==(const Identidad&) const = default;
    };

    [[nodiscard]] const std::filesystem::path& Ruta() const { return ruta_; }
    /// The file's identity when it was opened.
    [[nodiscard]] const Identidad& IdentidadArchivo() const { return identidad_; }
    [[nodiscard]] const std::vector<CampoDbf>& Campos() const { return campos_; }
    /// Index of the field of that name (exact, as stored in upper case), or -1.
    [[nodiscard]] int IndiceCampo(std::string_view nombre) const;

    /// The record count of the header: every record of the file, marked ones included.
    [[nodiscard]] std::uint32_t CantidadRegistros() const { return cantidad_; }
    /// Whether record `registro` (0-based) carries the deletion mark.
    [[nodiscard]] bool Borrado(std::uint32_t registro) const;
    /// Puts in `registros` every record without the deletion mark, in file order. The marks are
    /// read from the mapping a megabyte at a time, each megabyte's pages let go once read (a
    /// table of millions of records never has them all in memory), giving `latido` (when
    /// there is one) a chance after each megabyte.
    void ListarVigentes(std::vector<std::uint32_t>& registros, Latido* latido) const;
    /// The value of a field of a record (0-based both).
    [[nodiscard]] Valor Leer(std::uint32_t registro, std::size_t campo) const;
    /// Whether a number (N, F) or date (D) field of a record holds something that does not
    /// read as its type, so that `Leer` gives null for a value that is not blank. A zero date
    /// ("00000000", which some writers leave for no date) counts as blank.
    [[nodiscard]] bool Ilegible(std::uint32_t registro, std::size_t campo) const;
    /// The raw bytes of a field of a record. Here, not in the source file: stage 1 asks for
    /// every field of every record, often several times.
    [[nodiscard]] std::string_view Crudo(std::uint32_t registro, std::size_t campo) const {
        Visitar(registro);
        const CampoDbf& c = campos_[campo];
        const std::size_t inicio = InicioRegistro(registro) + static_cast<std::size_t>(c.desplazamiento);
        return {reinterpret_cast<const char*>(datos_ + inicio), static_cast<std::size_t>(c.ancho)};
    }

    /// Copies the bytes of a whole record from the file, without touching the mapping: for
    /// records visited in an order of their own (an index), whose pages would otherwise each
    /// come into memory for one record. The file is read in blocks of the reader's own: small
    /// where the walk jumps about, up to 64 KB while it takes most of each block, so an
    /// index that follows the file, or keeps near records together, costs one read for many
    /// records; the last few blocks are kept, for a walk that goes along several parts of the
    /// file at once. `siguientes`, when given, are the records the walk visits next: where it
    /// jumps about, a read takes this record and those of them around it, and no more (a
    /// person's rows, kept together in the file, come in one read of their own bytes). False
    /// when the record cannot be read.
    bool CopiarRegistro(std::uint32_t registro, std::string& destino,
                        std::span<const std::uint32_t> siguientes = {}) const;
    /// Gives `alLeer(i, bytes)` the bytes of each record `registros[i]` (ascending, repeats
    /// allowed, each below the count), in that order, without touching the mapping: for the
    /// records of a batch of rows whose order is no order of the file. Records near each other
    /// come from one read of the file, which takes the bytes between them too while they are
    /// fewer than another call to the system would cost (up to a megabyte a read), so a batch
    /// that holds one record of every few pages costs a read per megabyte, not per record. A
    /// record the file cannot give any more comes from the mapping.
    void LeerEnOrden(const std::vector<std::uint32_t>& registros,
                     const std::function<void(std::size_t, std::string_view)>& alLeer) const;
    /// The bytes of a field within a record's bytes (from `CopiarRegistro`).
    [[nodiscard]] std::string_view CampoEn(std::string_view registro, std::size_t campo) const;
    /// `Leer` and `Ilegible` on a field's stored bytes.
    [[nodiscard]] Valor Decodificar(std::string_view crudo, std::size_t campo) const;
    [[nodiscard]] bool IlegibleEn(std::string_view crudo, std::size_t campo) const;
    /// The DOS code page the header names (437, 850) or 1252.
    [[nodiscard]] int CodePage() const { return codePage_; }

    /// Reads a stored number field the way the table layer does; nullopt when blank or not a
    /// number.
    static std::optional<double> NumeroCrudo(std::string_view crudo) {
        double numero = 0;
        if (LeerNumero(crudo, numero)) return numero;
        return std::nullopt;
    }
    /// `NumeroCrudo` as a flag and the number apart (`numero` is left as it was when the flag
    /// is false), for the readers of every record: an optional put together inside the
    /// reading costs the processor a stall each field.
    static bool LeerNumero(std::string_view crudo, double& numero);
    /// A stored text field without its trailing blanks, before any code-page conversion (what
    /// `Leer` gives for a table of code page 1252); empty for a blank field.
    static std::string_view TextoCrudo(std::string_view crudo);
    /// Stored bytes without the blanks (spaces and NULs) around them: what a number or a date
    /// field is read from.
    static std::string_view SinBlancos(std::string_view crudo);

private:
    ArchivoDbf() = default;
    /// Notes a visit to record `registro`; every `kVisitasPorLiberacion` records that reach
    /// over `kBytesPorLiberacion` of the file or more, lets their pages go (a walk along the
    /// file does it once every few megabytes, one that jumps about every thousand records).
    void Visitar(std::uint32_t registro) const {
        if (registro == ultimoVisitado_) return;
        ultimoVisitado_ = registro;
        primeroVisitado_ = std::min(primeroVisitado_, registro);
        ultimoAlcanzado_ = std::max(ultimoAlcanzado_, registro);
        if (++visitas_ >= kVisitasPorLiberacion &&
            static_cast<std::size_t>(ultimoAlcanzado_ - primeroVisitado_) * largoRegistro_ >= kBytesPorLiberacion)
            LiberarVisitadas();
    }
    /// Lets go the pages of the whole file.
    void LiberarPaginas() const { Soltar(0, tamano_); }
    /// Lets go the pages of the records visited since the last time, and those the system may
    /// have brought in around them.
    void LiberarVisitadas() const;
    /// Lets go the pages of bytes `desde` (a page's start) to `hasta` of the mapping, and starts
    /// counting the visits again.
    void Soltar(std::size_t desde, std::size_t hasta) const;
    /// The first and last of `registro` and the records of `siguientes` near it (within a
    /// small block on either side), looking at the first of them only.
    [[nodiscard]] std::pair<std::uint32_t, std::uint32_t> Vecinos(std::uint32_t registro,
                                                                  std::span<const std::uint32_t> siguientes) const;
    /// Where record `registro` starts in the file.
    [[nodiscard]] std::size_t InicioRegistro(std::uint32_t registro) const {
        return largoEncabezado_ + static_cast<std::size_t>(registro) * largoRegistro_;
    }

    static constexpr std::uint32_t kVisitasPorLiberacion = 1024;
    static constexpr std::size_t kBytesPorLiberacion = 2U << 20U;
    static constexpr std::size_t kBloqueMinimo = 4 * 1024;
    static constexpr std::size_t kBloqueMaximo = 64 * 1024;
    static constexpr std::size_t kBloques = 8;

    std::filesystem::path ruta_;
    const unsigned char* datos_ = nullptr;
    int descriptor_ = -1;
    std::size_t tamano_ = 0;
    Identidad identidad_;
    std::size_t largoEncabezado_ = 0;
    std::size_t largoRegistro_ = 0;
    std::uint32_t cantidad_ = 0;
    int codePage_ = 1252;
    std::vector<CampoDbf> campos_;
    mutable std::uint32_t ultimoVisitado_ = std::numeric_limits<std::uint32_t>::max();
    mutable std::uint32_t visitas_ = 0;
    mutable std::uint32_t primeroVisitado_ = std::numeric_limits<std::uint32_t>::max();  ///< since the last release
    mutable std::uint32_t ultimoAlcanzado_ = 0;                                          ///< since the last release
    /// A block of records read by `CopiarRegistro`.
    struct Bloque {
        std::vector<char> datos;
        std::size_t inicio = 0;       ///< offset of the block in the file
        std::size_t usados = 0;       ///< records taken from it
        std::size_t alcance = 0;      ///< bytes of a whole block there: how much of it the walk took is judged by these
        std::uint64_t ultimoUso = 0;  ///< when a record was last taken from it
    };
    /// The blocks last read: a walk that follows a few runs of the file at once (a text order
    /// that keeps each initial's records in file order) keeps a block for each.
    mutable std::array<Bloque, kBloques> bloques_{};
    mutable std::size_t bloqueTamano_ = kBloqueMinimo;
    mutable std::uint64_t usos_ = 0;
};

}  // namespace teso

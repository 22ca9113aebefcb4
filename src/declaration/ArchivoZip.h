#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct zip;
using zip_t = struct zip;

namespace teso {

/// How the entries of an archive are encrypted.
enum class CifradoZip {
    /// The traditional ZIP password encryption (PKWARE), which every unzip tool opens: the
    /// receiving side is not ours to choose, and the password rule is the program's own.
    Tradicional,
    /// AES-256 (WinZip AE-2): 7-Zip and bsdtar open it; Info-ZIP unzip and Python do not.
    Aes256,
};

/// A sending archive (".ZIP") written in process with libzip. Every entry is stored under
/// its bare file name (no folders) and encrypted under the archive password (traditional
/// ZIP encryption unless AES-256 is chosen); the archive comment carries the version
/// trailer of the transfer.
///
/// Writes never touch the archive in place: the new archive is written to a temporary file
/// in the same folder and renamed over the old one only after libzip has closed it
/// successfully, so a full disk, a folder that refuses new files or an unreadable input
/// leaves the archive exactly as it was (and no temporary file behind).
///
/// Failures are reported by result: false or nullopt, with the reason in Spanish in
/// `Error()`. Nothing is thrown out of this class.
class ArchivoZip {
public:
    /// The archive at `ruta`, whose new entries will be encrypted by `cifrado`; nothing is
    /// opened yet.
    explicit ArchivoZip(std::filesystem::path ruta, CifradoZip cifrado = CifradoZip::Tradicional);

    [[nodiscard]] const std::filesystem::path& Ruta() const { return ruta_; }

    /// Creates the archive with `archivos` (in order), replacing any file of that name.
    /// Two files whose names differ only in letter case make one entry, the later one.
    /// False when the list is empty, a file is missing, the password is empty or the
    /// archive cannot be written; a file that stood there before is then unchanged.
    bool Crear(const std::vector<std::filesystem::path>& archivos, std::string_view clave);

    /// Adds `archivos` to the existing archive with the password `clave`; an entry whose
    /// name equals a file's name regardless of letter case is replaced (and takes the
    /// file's spelling). Other entries and the archive comment are kept. False when the
    /// archive is missing or not a readable ZIP, a file is missing, the password is empty
    /// or the archive cannot be written; the archive is then unchanged. An empty list
    /// changes nothing and succeeds.
    bool Agregar(const std::vector<std::filesystem::path>& archivos, std::string_view clave);

    /// The entry names in the archive's order, as stored; nullopt when the archive is
    /// missing, not a ZIP, truncated or inconsistent.
    std::optional<std::vector<std::string>> Entradas();

    /// Tests the whole archive with the password `clave`: every entry is encrypted, decrypts
    /// and matches its CRC. False, with the entry and the problem in `Error()`, when one does
    /// not or the archive cannot be read.
    bool Probar(std::string_view clave);

    /// The archive comment ("" when there is none); nullopt when the archive cannot be read.
    std::optional<std::string> Comentario();

    /// Replaces the archive comment (ASCII or UTF-8, up to 65535 bytes; the entries stay as
    /// they are). False when the archive cannot be read or written, or the comment is not
    /// acceptable; the archive is then unchanged.
    bool PonerComentario(std::string_view comentario);

    /// The reason of the last failure, in Spanish (Windows-1252); empty after a success.
    [[nodiscard]] const std::string& Error() const { return error_; }

private:
    bool Escribir(bool desdeCero, const std::vector<std::filesystem::path>& archivos, std::string_view clave,
                  const std::optional<std::string>& comentario);
    bool FallarCon(std::string error);
    /// Opens the archive for reading and hands it to `lectura`; nullopt (and `Error`) when
    /// it cannot be read.
    template <typename Lectura>
    auto Leer(Lectura lectura) -> std::optional<decltype(lectura(std::declval<zip_t*>()))>;

    std::filesystem::path ruta_;
    CifradoZip cifrado_;
    std::string error_;
};

}  // namespace teso

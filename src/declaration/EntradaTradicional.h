#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct zip;
using zip_t = struct zip;
struct zip_source;
using zip_source_t = struct zip_source;

namespace teso {

/// The entries of one archive that are encrypted the traditional PKWARE way, their data made
/// here for libzip to copy as it is: the file deflated at the archive's level and encrypted
/// under the entry's password. libzip encrypts that method with two calls to zlib per byte;
/// the keys are updated here from zlib's CRC table instead, which takes about a seventh off the
/// work of packing a payroll's final tables. The data of every entry can be made ahead, each
/// entry a megabyte block at a time on several threads (`Preparar`): libzip writes the entries
/// one after the other.
///
/// An entry carries what libzip would give it (deflate "fast", the file's time and Unix
/// mode), deflated with zlib's default memory level, which is quicker than libzip's; the
/// 12-byte encryption header ends in the top byte of the file's CRC, the check byte of an
/// entry without a data descriptor, which is how libzip writes an entry it copies. The file
/// is read twice (once for its CRC, then to deflate it). Each block is deflated after the 32 KB
/// before it, as its dictionary, and ends at a sync point (an empty stored block) but the last:
/// one deflate stream, as every reader takes it, a few bytes longer a megabyte than a single
/// deflation. The entry's data is written to a file named after `prefijo`, removed when the
/// entry goes; a file written to since it was added (another size or time) fails the archive
/// instead of storing data that may not match its CRC.
class EntradasTradicionales {
public:
    class Entrada;

    /// Entries whose data goes to files named `prefijo` followed by a dot and a number.
    explicit EntradasTradicionales(std::filesystem::path prefijo);
    ~EntradasTradicionales();
    EntradasTradicionales(const EntradasTradicionales&) = delete;
    EntradasTradicionales& operator=(const EntradasTradicionales&) = delete;

    /// A libzip source for `archivo` (owned by `zip` until it is added), or nullptr when the
    /// file cannot be examined; `error` then holds libzip's error code.
    zip_source_t* Crear(zip_t* zip, const std::filesystem::path& archivo, const std::string& clave, int& error);

    /// Makes the data of every entry not made yet, one entry after another, the blocks of each
    /// on up to `hilos` threads at once. An entry that cannot be made fails the archive when
    /// libzip reads it, with the reason; an entry not made here is made when libzip reads it.
    void Preparar(unsigned hilos);

private:
    std::filesystem::path prefijo_;
    std::vector<std::shared_ptr<Entrada>> entradas_;
};

}  // namespace teso

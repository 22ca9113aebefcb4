#pragma once

#include <filesystem>
#include <string>

struct zip;
using zip_t = struct zip;
struct zip_source;
using zip_source_t = struct zip_source;

namespace teso {

/// The data of an archive entry as the archive stores it, made here for libzip to copy as it
/// is: the file deflated at the archive's level and encrypted with the traditional PKWARE
/// method under `clave`. libzip encrypts that method with two calls to zlib per byte; the keys
/// are updated here from zlib's CRC table instead, which takes about a seventh off the work of
/// packing a payroll's final tables.
///
/// The entry carries what libzip would give it (deflate "fast", the file's time and Unix
/// mode), deflated with zlib's default memory level, which is quicker than libzip's; the 12-byte encryption header ends in the top byte of the file's CRC, the check
/// byte of an entry without a data descriptor, which is how libzip writes an entry it copies.
/// The file is read twice when libzip reads the source (once for its CRC, then to deflate
/// it); a file written to since it was examined (another size or time) fails the archive
/// instead of storing data that may not match its CRC.
class EntradaTradicional {
public:
    /// A libzip source for `archivo` (owned by `zip` until it is added), or nullptr when the
    /// file cannot be examined; `error` then holds libzip's error code.
    static zip_source_t* Crear(zip_t* zip, const std::filesystem::path& archivo, const std::string& clave, int& error);
};

}  // namespace teso

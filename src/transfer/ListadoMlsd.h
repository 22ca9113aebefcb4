#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teso {

/// One file of a server folder as a listing (MLSD or LIST) describes it.
struct ArchivoRemoto {
    std::string nombre;       ///< bytes as the server sent them
    std::int64_t tamano = 0;  ///< the size; 0 when the server gave none
    std::string modificado;   ///< last change as YYYYMMDDHHMMSS[.sss]; may be empty
    /// Whether `modificado` is universal time (MLSD and MDTM say so); a LIST date is the
    /// server's own clock, whatever its zone.
    bool horaUtc = true;
};

/// Whether a name from a listing may be used: not empty, not "." or "..", no "/" or "\"
/// or control character (it could lead somewhere else), at most 259 characters.
bool NombreRemotoSeguro(std::string_view nombre);

/// Largest listing accepted from a server (32 MiB, some 400,000 files): a bigger one is
/// refused instead of exhausting memory.
inline constexpr std::size_t kLargoMaximoListado = 32U * 1024U * 1024U;

/// Whether a listing body is within kLargoMaximoListado; otherwise false with the message
/// for the user in `error` (emptied when it is).
bool ListadoDeLargoAdmisible(std::string_view cuerpo, std::string& error);

/// Reads the body of an MLSD answer: one entry per line (CR LF or LF), the facts
/// "name=value;" up to the first blank, then the name (which may hold blanks and ";").
/// Only files are returned (type "file", or no type fact); folders and the "cdir"/"pdir"
/// entries are left out. A name that could lead somewhere else ("." or "..", a "/" or "\",
/// a control character) or that is longer than 259 characters is never returned: the
/// entry is skipped. Returns nullopt, with the reason in Spanish in `error`, when a
/// non-empty line is not of that form or the body exceeds kLargoMaximoListado.
std::optional<std::vector<ArchivoRemoto>> LeerListadoMlsd(std::string_view cuerpo, std::string& error);

}  // namespace teso

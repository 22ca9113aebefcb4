/*
 * Matches file names against wildcard patterns and lists the files of a folder that match.
 * CoincidePatron cuts a pattern at each ";" and tries every non-empty piece with CoincideUno until
 * one matches. ArchivosQueCoinciden reads the folder once, keeps the regular files whose names
 * pass CoincidePatron, and then sorts them by their upper-case form. Errors from the file system
 * end the listing instead of throwing.
 */
#include "common/Patrones.h"

#include "common/Texto.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace teso {

namespace {

/// One pattern without ";": iterative wildcard match that backtracks to the last "*" only,
/// so long names cost no more than name length × pattern length.
bool CoincideUno(std::string_view nombre, std::string_view patron) {
    // Without this shortcut, the pattern's dot would need a dot in the name, so "*.*" would reject
    // "ABC".
    if (patron == "*.*") return true;
    std::size_t n = 0;
    std::size_t p = 0;
    // estrella is the position of the last "*" seen; retorno is where that star's stretch of the
    // name currently ends.
    std::size_t estrella = std::string_view::npos;
    std::size_t retorno = 0;
    while (n < nombre.size()) {
        if (p < patron.size() && patron[p] == '*') {
            estrella = p++;
            retorno = n;
        } else if (p < patron.size() &&
                   (patron[p] == '?' || texto::Mayuscula(patron[p]) == texto::Mayuscula(nombre[n]))) {
            ++p;
            ++n;
        } else if (estrella != std::string_view::npos) {
            p = estrella + 1;
            n = ++retorno;
        } else {
            return false;
        }
    }
    while (p < patron.size() && patron[p] == '*') ++p;
    return p == patron.size();
}

}  // namespace

bool CoincidePatron(std::string_view nombre, std::string_view patron) {
    std::size_t inicio = 0;
    // With `<=`, an empty pattern or one ending in ";" still yields its empty last piece, which is
    // skipped. This makes "" match nothing.
    while (inicio <= patron.size()) {
        const auto fin = patron.find(';', inicio);
        const auto uno = patron.substr(inicio, fin == std::string_view::npos ? std::string_view::npos : fin - inicio);
        if (!uno.empty() && CoincideUno(nombre, uno)) return true;
        if (fin == std::string_view::npos) break;
        inicio = fin + 1;
    }
    return false;
}

std::vector<std::string> ArchivosQueCoinciden(const std::string& carpeta, std::string_view patron) {
    std::vector<std::string> nombres;
    std::error_code error;
    // The error_code forms are used so that a missing or unreadable folder gives an empty list
    // rather than an exception.
    std::filesystem::directory_iterator it(carpeta, error);
    if (error) return nombres;
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        // A read error partway through keeps the names gathered so far, still sorted below.
        if (error) break;
        std::error_code errorTipo;
        if (!it->is_regular_file(errorTipo)) continue;
        std::string nombre = it->path().filename().string();
        if (CoincidePatron(nombre, patron)) nombres.push_back(std::move(nombre));
    }
    // Names that differ only in case are ordered by their raw bytes, so "A.DBF" comes before
    // "a.dbf" and the order is fixed.
    std::sort(nombres.begin(), nombres.end(), [](const std::string& a, const std::string& b) {
        const std::string ma = texto::Mayusculas(a);
        const std::string mb = texto::Mayusculas(b);
        return ma != mb ? ma < mb : a < b;
    });
    return nombres;
}

}  // namespace teso

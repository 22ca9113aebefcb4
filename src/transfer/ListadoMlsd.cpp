/*
 * Checks names taken from server listings and turns an MLSD reply body into the plain files it
 * names. LeerListadoMlsd first bounds the body with ListadoDeLargoAdmisible. It then splits each
 * line at its first blank and hands the facts to LeerHechos. An entry is kept only when it is a
 * file whose name passes NombreRemotoSeguro.
 */
#include "transfer/ListadoMlsd.h"

#include "common/Partes.h"
#include "common/Texto.h"

#include <charconv>

namespace teso {
namespace {

/// The longest name a found-file record holds (260 characters with the terminating NUL).
constexpr std::size_t kLargoMaximoNombre = 259;

}  // namespace

bool NombreRemotoSeguro(std::string_view nombre) {
    // Together with the loop below, a name is refused for any byte below 0x20 (CR, LF, tab, NUL)
    // or for DEL; bytes of 0x80 and above pass, so 8-bit names survive.
    if (nombre.empty() || nombre.size() > kLargoMaximoNombre || nombre == "." || nombre == "..") return false;
    for (const char c : nombre) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

namespace {

/// Reads the facts of one line into `archivo`; false when they are not "name=value;" pairs.
bool LeerHechos(std::string_view hechos, ArchivoRemoto& archivo, bool& esArchivo) {
    // Starts true so an entry with no TYPE fact counts as a file; a TYPE such as "dir", "cdir" or
    // "pdir" turns it false.
    esArchivo = true;
    for (const std::string_view hecho : Partes(hechos, ';')) {
        // A trailing ";" or a doubled ";;" yields empty parts, which are skipped rather than
        // refused.
        if (hecho.empty()) continue;
        const auto igual = hecho.find('=');
        if (igual == std::string_view::npos || igual == 0) return false;
        // Fact names compare without regard to case ("Type", "type"); facts other than TYPE, SIZE
        // and MODIFY are ignored.
        const std::string nombre = texto::Mayusculas(hecho.substr(0, igual));
        const std::string_view valor = hecho.substr(igual + 1);
        if (nombre == "TYPE") {
            esArchivo = texto::IgualesSinMayusculas(valor, "file");
        } else if (nombre == "SIZE") {
            std::int64_t tamano = 0;
            const auto [ptr, ec] = std::from_chars(valor.data(), valor.data() + valor.size(), tamano);
            // The whole value must be digits that fit int64: "12a", "-5" or an overflow make the
            // whole line invalid.
            if (ec != std::errc() || ptr != valor.data() + valor.size() || tamano < 0) return false;
            archivo.tamano = tamano;
        } else if (nombre == "MODIFY") {
            // MODIFY is stored as the server sent it, without any check of its form.
            archivo.modificado = std::string(valor);
        }
    }
    return true;
}

}  // namespace

bool ListadoDeLargoAdmisible(std::string_view cuerpo, std::string& error) {
    error.clear();
    if (cuerpo.size() <= kLargoMaximoListado) return true;
    error = T("EL SERVIDOR ENVIÓ UNA LISTA DE ARCHIVOS DEMASIADO GRANDE");
    return false;
}

std::optional<std::vector<ArchivoRemoto>> LeerListadoMlsd(std::string_view cuerpo, std::string& error) {
    if (!ListadoDeLargoAdmisible(cuerpo, error)) return std::nullopt;
    std::vector<ArchivoRemoto> archivos;
    long numero = 0;
    for (const std::string_view linea : Lineas(cuerpo)) {
        // Counted before empty lines are skipped, so the number in the error is the server's own
        // line number, blank lines included.
        ++numero;
        if (linea.empty()) continue;
        const auto blanco = linea.find(' ');
        ArchivoRemoto archivo;
        bool esArchivo = true;
        // Example: "type=file;size=1234; A B.ZIP" has its first blank at index 20, so the facts
        // are "type=file;size=1234;" and the name is "A B.ZIP"; a line with no blank at all is
        // refused.
        if (blanco == std::string_view::npos || !LeerHechos(linea.substr(0, blanco), archivo, esArchivo)) {
            error = T("EL SERVIDOR ENVIÓ UNA LISTA DE ARCHIVOS NO VÁLIDA (LÍNEA ") + std::to_string(numero) + ")";
            return std::nullopt;
        }
        archivo.nombre = std::string(linea.substr(blanco + 1));
        if (esArchivo && NombreRemotoSeguro(archivo.nombre)) archivos.push_back(std::move(archivo));
    }
    return archivos;
}

}  // namespace teso

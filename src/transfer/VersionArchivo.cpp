/*
 * Builds, writes and checks the version trailer. CifrarVersion scrambles the version tag one
 * character at a time, and LineaVersion wraps that result between the two markers and CR LF pairs.
 * GrabarVersion stores the line as the ZIP archive's comment through ArchivoZip. ArchivoVersionOk
 * reads the tail of a file back and looks for the scrambled tag in it.
 */
#include "transfer/VersionArchivo.h"

#include "common/Texto.h"
#include "declaration/ArchivoZip.h"

#include <fstream>
#include <iterator>

namespace teso {
namespace {

// Position = character code - kDesplazamiento; position 1 is the alphabet's first
// character. With 47 the alphabet stands for the codes 48 ("0") to 93 ("]").
constexpr int kDesplazamiento = 47;
constexpr std::string_view kAlfabeto = "Q7mZ2xK9pW4vB8nR3tY6cH5jL0fD1gS%kA#uE+wP@rN=hM";
static_assert(kAlfabeto.size() == 46);
// These lengths are fixed at compile time, and the trailer's layout depends on them.
static_assert(kMarcaInicioVersion.size() == 12 && kMarcaFinVersion.size() == 5);

// '~' is not among the 46 characters of kAlfabeto, so an out-of-range input can never look like a
// scrambled one.
constexpr char kFueraDeAlfabeto = '~';

/// The trailer line is read from this many bytes before the end of the file.
constexpr std::streamoff kLargoFinal = 31;

}  // namespace

std::string CifrarVersion(std::string_view texto) {
    std::string cifrado;
    for (const char c : texto) {
        if (c == ' ') continue;
        // Upper-casing first makes 'a' and 'A' give the same output. For example, '0' (48) gives
        // position 1 and ']' (93) gives position 46, the alphabet's last.
        const int posicion = static_cast<unsigned char>(texto::Mayuscula(c)) - kDesplazamiento;
        const bool dentro = posicion >= 1 && posicion <= static_cast<int>(kAlfabeto.size());
        cifrado += dentro ? kAlfabeto[static_cast<std::size_t>(posicion - 1)] : kFueraDeAlfabeto;
    }
    return cifrado;
}

std::string LineaVersion() {
    return "\r\n" + std::string(kMarcaInicioVersion) + CifrarVersion(kEtiquetaVersion) + std::string(kMarcaFinVersion) +
           "\r\n";
}

bool ArchivoVersionOk(const std::filesystem::path& archivo) {
    std::ifstream entrada(archivo, std::ios::binary);
    if (!entrada) return false;
    entrada.seekg(0, std::ios::end);
    const std::streamoff largo = entrada.tellg();
    // A file under 31 bytes cannot hold the marked line, and this check also keeps the seek from
    // going before the file's start.
    if (largo < kLargoFinal) return false;
    entrada.seekg(largo - kLargoFinal);
    const std::string final((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    // When the tail has no CR LF, find returns npos and substr keeps the whole tail.
    const std::string_view linea = std::string_view(final).substr(0, final.find("\r\n"));
    return texto::Contiene(linea, CifrarVersion(kEtiquetaVersion));
}

bool GrabarVersion(const std::filesystem::path& archivoZip, std::string& error) {
    ArchivoZip zip(archivoZip);
    if (zip.PonerComentario(LineaVersion())) return true;
    error = zip.Error();
    return false;
}

}  // namespace teso

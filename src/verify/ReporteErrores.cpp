/*
 * Writes the error report as fixed-length lines through the atomic file: each text is cut or
 * padded to 80 characters, then a style code and CR LF are added. Record lines are counted per
 * section and capped, with one closing line for those left out. A finished report written apart
 * can be appended, but only when its size is a whole number of lines.
 */
#include "verify/ReporteErrores.h"

#include "common/Texto.h"

#include <fstream>
#include <sstream>

namespace teso {

namespace {
constexpr std::size_t kAnchoTexto = 80;

const char* Codigo(Estilo estilo) {
    switch (estilo) {
        case Estilo::Cursiva: return "1001";
        case Estilo::Negrita: return "1010";
        case Estilo::Normal: break;
    }
    return "1000";
}
}  // namespace

std::string ReporteErrores::FormarLinea(std::string_view texto, Estilo estilo) {
    // substr keeps at most 80 characters and append pads a shorter text with spaces, so an empty
    // text becomes 80 spaces and every line ends up 86 bytes.
    std::string linea(texto.substr(0, kAnchoTexto));
    linea.append(kAnchoTexto - linea.size(), ' ');
    linea += Codigo(estilo);
    linea += "\r\n";
    return linea;
}

void ReporteErrores::Linea(std::string_view texto, Estilo estilo) { archivo_.Escribir(FormarLinea(texto, estilo)); }

void ReporteErrores::LineaRegistro(std::string_view texto) {
    // The count rises on every call, written or not: with the cap at 1000, calls 1 to 1000 are
    // written and the 1001st on are only counted.
    if (lineasRegistro_++ < kLineasRegistroMaximas) Linea(texto);
}

bool ReporteErrores::Anexar(const std::filesystem::path& ruta) {
    std::ifstream entrada(ruta, std::ios::binary);
    std::ostringstream bytes;
    bytes << entrada.rdbuf();
    // A failed open fails here; a size that is not a multiple of one 86-byte line is refused
    // whole. An empty file passes and appends nothing.
    if (!entrada || bytes.str().size() % FormarLinea("", Estilo::Normal).size() != 0) return false;
    archivo_.Escribir(bytes.str());
    return true;
}

void ReporteErrores::FinRegistros() {
    // The count is cleared before the early return, so the next section starts from zero; for
    // example, 3500 record lines give 2500 omitted.
    const long omitidas = lineasRegistro_ - kLineasRegistroMaximas;
    lineasRegistro_ = 0;
    if (omitidas <= 0) return;
    Linea("  ... y " + std::to_string(omitidas) + T(" errores más de esta tabla, no listados (se listan ") +
              std::to_string(kLineasRegistroMaximas) + ")",
          Estilo::Negrita);
}

}  // namespace teso

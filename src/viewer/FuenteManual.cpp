/*
 * Converts the UTF-8 manual source, line by line, into fixed 99-byte records. Comment lines are
 * dropped, and a leading style mark chooses the four-digit style code. The text is re-encoded to
 * Windows-1252 and its length is checked. Lines shaped like a heading are checked against the
 * expected topic number through TemasManual. The first bad line stops the conversion with an error
 * naming that line; records appended before it remain in registros.
 */
#include "viewer/FuenteManual.h"

#include "common/Texto.h"
#include "viewer/LineaVisor.h"
#include "viewer/TemasManual.h"

#include <array>
#include <cctype>

namespace teso {

namespace {

struct Marca {
    std::string_view marca;
    std::string_view codigo;
};

// Read by LineaVisor as size, bold and italic digits: "1010" is 10 points bold, "1001" 10 points
// italic, kComun 10 points plain.
constexpr std::array<Marca, 3> kMarcas = {{{"{T}", "1010"}, {"{N}", "1010"}, {"{C}", "1001"}}};
constexpr std::string_view kComun = "1000";
// 99 - 6 = 93 characters of text.
constexpr std::size_t kAnchoTexto = FuenteManual::kLargoRegistro - 6;

// Any number in the first two characters followed by ")": what the viewer would take for a
// heading if its number happened to come next.
bool FormaDeEncabezado(std::string_view linea) {
    // " 3)" and "12)" match; "3) " and "a1)" do not.
    if (linea.size() < 3 || linea[2] != ')') return false;
    const auto digito = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    return (linea[0] == ' ' || digito(linea[0])) && digito(linea[1]);
}

std::string Ubicacion(int numeroLinea) { return "linea " + std::to_string(numeroLinea) + ": "; }

}  // namespace

bool FuenteManual::Convertir(std::string_view fuente, std::string& registros, std::string& error) {
    registros.clear();
    int numeroLinea = 0;
    int siguienteTema = 1;
    while (!fuente.empty()) {
        const std::size_t fin = fuente.find('\n');
        std::string_view linea = fuente.substr(0, fin);
        // A last line without a newline is still converted, and a final newline adds no empty
        // record: "a\n\nb" gives three records, the middle one blank.
        fuente.remove_prefix(fin == std::string_view::npos ? fuente.size() : fin + 1);
        ++numeroLinea;
        // Sources saved with CR LF line ends convert the same as those saved with LF.
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        // Only a "#" in the first column marks a note; it is checked before any mark, so "{T}#" is
        // a line of text.
        if (!linea.empty() && linea.front() == '#') continue;

        std::string_view codigo = kComun;
        const bool titulo = linea.starts_with(kMarcas[0].marca);
        // Marks are tried once each, in the order T, N, C: "{T}{C}" strips both and keeps the
        // italic code, while "{C}{T}" leaves "{T}" and fails as unknown.
        for (const Marca& marca : kMarcas) {
            if (linea.starts_with(marca.marca)) {
                codigo = marca.codigo;
                linea.remove_prefix(marca.marca.size());
            }
        }
        if (linea.starts_with("{")) {
            error = Ubicacion(numeroLinea) + "marca de estilo desconocida";
            return false;
        }
        if (linea.find('\t') != std::string_view::npos) {
            error = Ubicacion(numeroLinea) + "tabulador (usar espacios)";
            return false;
        }
        const std::string texto = texto::DesdeUtf8(linea);
        // The text is converted back to UTF-8; a mismatch means some character has no Windows-1252
        // form.
        if (texto::AUtf8(texto) != linea) {
            error = Ubicacion(numeroLinea) + "caracter sin forma en Windows-1252";
            return false;
        }
        // The width is measured after conversion, so an accented letter counts as one character.
        if (texto.size() > kAnchoTexto) {
            error = Ubicacion(numeroLinea) + "mas de " + std::to_string(kAnchoTexto) + " caracteres";
            return false;
        }
        if (FormaDeEncabezado(texto)) {
            // A heading-shaped line fails if it is not the next topic in order, or if it lacks
            // {T}.
            if (!TemasManual::EsEncabezado(texto, siguienteTema) || !titulo) {
                error =
                    Ubicacion(numeroLinea) + "se esperaba el tema " + std::to_string(siguienteTema) + " marcado {T}";
                return false;
            }
            ++siguienteTema;
        }
        registros += LineaVisor::FormarRegistro(texto, codigo, kLargoRegistro);
    }
    // Reached when the source held no topic heading at all, an empty source included.
    if (siguienteTema == 1) {
        error = "el manual no tiene temas";
        return false;
    }
    return true;
}

}  // namespace teso

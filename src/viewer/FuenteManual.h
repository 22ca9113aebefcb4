#pragma once

#include <string>
#include <string_view>

namespace teso {

/// The user manual "AYUDA_D2003.HLP" from its readable source. The source is UTF-8 text, one
/// manual line per source line, optionally led by a style mark:
///   "{T}" a topic heading, "{N}" bold (both 10 points bold: a line of the viewer is 240
///   twips high, so a larger letter would be cut), "{C}" italic;
///   no mark: plain 10 points. Lines beginning with "#" are notes for the writer, left out.
/// Every topic heading (" 1) ...", " 2) ...", in order) must carry "{T}", and every line
/// shaped like a heading must be the next topic, so the viewer's topic list finds exactly
/// the topics written.
class FuenteManual {
public:
    /// Record length of the manual file: 93 characters of text, the style code, CR LF.
    static constexpr int kLargoRegistro = 99;
    static constexpr const char* kNombreArchivo = "AYUDA_D2003.HLP";

    /// The records of the manual (Windows-1252). False, with `error` naming the source line,
    /// for a line longer than 93 characters, a character without a Windows-1252 form, a tab,
    /// an unknown mark or a topic heading out of order.
    static bool Convertir(std::string_view fuente, std::string& registros, std::string& error);
};

}  // namespace teso

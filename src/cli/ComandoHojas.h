#pragma once

#include <filesystem>
#include <string>

namespace teso::cli {

/// `tesodj pdf REPORTE.DJ [--salida ARCHIVO.pdf] [--papel A4|Legal]`: every sheet of the
/// declaration, one page each, into a PDF (by default IMPRESIONES/<reporte>.pdf in the program
/// folder; A4 unless told). REPORTE.DJ is a path or a name in REPORTES_OK. Prints the PDF's
/// path. Exit status 1 when the report is refused (missing, damaged, another version), 3 for
/// a wrong paper or a file that cannot be written.
int ComandoPdf(const std::filesystem::path& programa, const std::string& reporte, const std::string& salida,
               const std::string& papel);

/// `tesodj png REPORTE.DJ --hoja N --salida ARCHIVO.png`: sheet N as a PNG image. Exit
/// status 1 when the report is refused or has no sheet N, 3 for missing options or a file that
/// cannot be written.
int ComandoPng(const std::filesystem::path& programa, const std::string& reporte, const std::string& hoja,
               const std::string& salida);

}  // namespace teso::cli

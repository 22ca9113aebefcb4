#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace teso::prueba {

/// Writes the four input tables of `origen` (DATOSEMP, AFILIADO, REVISTA, SALARIO) as the
/// fixed-width text files DATOSEMP.TXT, AFILIADO.TXT, REVISTA.TXT and SALARIO.TXT into
/// `destino`, one line per record without deletion mark, with the layouts the conversion
/// reads (SALARIO in the variant of `codigoEmpleador`): texts left-aligned and cut to their
/// columns, numbers as zero-padded digits with their decimals implied ("-" in front of a
/// negative one), dates as dd/mm/yyyy and blank when null. Each line ends with `finDeLinea`.
/// Files are written as a stream, record by record. False with `error` when a table cannot be
/// read or a file cannot be written. Shared by the tests and the benchmark of the conversion.
bool ExportarTxt(const std::filesystem::path& origen, const std::filesystem::path& destino,
                 std::string_view codigoEmpleador, std::string& error, std::string_view finDeLinea = "\r\n");

}  // namespace teso::prueba

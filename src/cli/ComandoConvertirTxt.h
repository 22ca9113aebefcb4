#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace teso::cli {

/// `tesodj convertir-txt CARPETA [ARCHIVO.TXT ...]`: checks the line widths of the named text
/// files of CARPETA (the four of the system that are present when none is named) and converts
/// them into the tables of TABLAS_TRANSFER, answering the confirmations yes. Prints the tables
/// written, one per line, and returns 0; prints the check report and returns 1 when a file
/// failed the check; returns 2 without the employer file, without the folder or without any
/// file to convert; 3 for a name that is not one of the four text files or a conversion that
/// could not finish (its message on standard error).
int ComandoConvertirTxt(const std::filesystem::path& programa, const std::string& carpeta,
                        const std::vector<std::string>& archivos);

}  // namespace teso::cli

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace teso::ruta_tabla {

/// The name of a table as the engine knows it: upper case, without the ".DBF" extension
/// ("salario.dbf" and "SALARIO" both give "SALARIO").
std::string NombreTabla(std::string_view nombre);

/// The file of a table in a folder, found without regard to letter case (a folder copied from
/// another system may hold "salario.dbf"); nullopt when there is none.
std::optional<std::filesystem::path> Buscar(const std::filesystem::path& carpeta, std::string_view nombre);

/// The file of a table to create: the existing one whatever its letter case, otherwise the
/// upper-case name with ".DBF".
std::filesystem::path ParaCrear(const std::filesystem::path& carpeta, std::string_view nombre);

/// A folder path as the callers give it ("c:\datos\" style or POSIX, with or without a
/// trailing separator) turned into a path of this system.
std::filesystem::path Carpeta(std::string_view texto);

}  // namespace teso::ruta_tabla

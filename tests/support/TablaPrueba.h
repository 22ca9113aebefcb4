#pragma once

#include "common/Valor.h"
#include "data/CampoDbf.h"

#include <cstdint>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace teso::prueba {

/// A record of a fixture table: field name -> value (fields not named stay blank).
using Fila = std::map<std::string, Valor>;

/// Writes a real dBase table with the given fields and records; records whose index is in
/// `borrados` carry the deletion mark. Fails the test on error.
void CrearTabla(const std::filesystem::path& ruta, const std::vector<CampoDbf>& campos, const std::vector<Fila>& filas,
                const std::vector<int>& borrados = {});

/// Writes one of the four input tables ("DATOSEMP", "AFILIADO", "REVISTA", "SALARIO") with
/// the fields of its layout (SALARIO in the M or P variant) into a folder.
void CrearTablaEntrada(const std::filesystem::path& carpeta, const std::string& tabla, const std::vector<Fila>& filas,
                       bool varianteM = false, const std::vector<int>& borrados = {});

/// Overwrites the stored bytes of one field of record `registro` (0-based, file order) with
/// `crudo`, right-aligned in the field's width: how a test puts into a table what no writer of
/// ours would write ("***", letters in a number, 30 February). Fails the test on error.
void CambiarCrudo(const std::filesystem::path& ruta, std::uint32_t registro, const std::string& campo,
                  const std::string& crudo);

/// The records of a table without deletion mark, read back as name -> value.
std::vector<Fila> LeerTabla(const std::filesystem::path& ruta);

}  // namespace teso::prueba

#pragma once

#include "common/Valor.h"
#include "data/CampoDbf.h"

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

/// The records of a table without deletion mark, read back as name -> value.
std::vector<Fila> LeerTabla(const std::filesystem::path& ruta);

}  // namespace teso::prueba

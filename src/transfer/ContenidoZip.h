#pragma once

#include "common/Dialogos.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace teso {

/// Compares the entries of an archive (`items`) with the names expected in it. When the
/// number of items is not `n`: shows "LA CANTIDAD DE ARCHIVOS DEL ZIP NO ES LA CORRECTA"
/// and returns "NO". Otherwise an item stands for an expected name when, trimmed and in
/// upper case, it contains the name or is contained in it (so "DEMFINAL" shown without
/// extension satisfies "DEMFINAL.DBF"); each expected name without an item is listed,
/// followed by CR, and the list is shown after "NO SE ENCONTRARON EN EL ARCHIVO ZIP :" and
/// two CR. Messages carry the critical icon and the title " ERROR". Returns the list,
/// empty when every expected name was found.
std::string ArchivosFaltantes(const std::vector<std::string>& esperados, const std::vector<std::string>& items,
                              std::size_t n, Dialogos& dialogos);

/// Whether the archive holds exactly the seven files of a declaration: "DEMFINAL.DBF",
/// "AFIFINAL.DBF", "REVFINAL.DBF", "SALFINAL.DBF", the report and its two companions
/// (ArchivosFaltantes with n = 7). An archive that is missing, not a ZIP, truncated or
/// damaged shows "NO SE PUEDE LEER EL ARCHIVO ZIP :", two CR and the reason with the
/// archive's name, as "NO ES UN ARCHIVO ZIP: X.ZIP" (critical icon, title " ERROR").
/// False after any message.
bool ZipContenidoOk(const std::filesystem::path& rutaZip, std::string_view reporte, std::string_view companion1,
                    std::string_view companion2, Dialogos& dialogos);

}  // namespace teso

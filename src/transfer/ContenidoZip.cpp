/*
 * Checks an archive's entry list against the names a declaration needs. ZipContenidoOk builds the
 * expected list from kTablasFinales plus the report and companions, reads the entries, and hands
 * both to ArchivosFaltantes. ArchivosFaltantes shows any message itself.
 */
#include "transfer/ContenidoZip.h"

#include "common/TablasFinales.h"
#include "common/Texto.h"
#include "declaration/ArchivoZip.h"

namespace teso {
namespace {

// Must agree with the number of names ZipContenidoOk puts in esperados.
constexpr std::size_t kArchivosDeclaracion = 7;

// Containment either way: item " demfinal " becomes "DEMFINAL", which is contained in
// "DEMFINAL.DBF".
bool Coinciden(std::string_view item, std::string_view esperado) {
    const std::string nombre = texto::Mayusculas(texto::Recortar(item));
    const std::string buscado = texto::Mayusculas(esperado);
    return texto::Contiene(nombre, buscado) || texto::Contiene(buscado, nombre);
}

}  // namespace

std::string ArchivosFaltantes(const std::vector<std::string>& esperados, const std::vector<std::string>& items,
                              std::size_t n, Dialogos& dialogos) {
    // The count is checked first; "NO" is non-empty, so callers testing empty() see a failure.
    if (items.size() != n) {
        dialogos.mensaje("LA CANTIDAD DE ARCHIVOS DEL ZIP NO ES LA CORRECTA", " ERROR", Icono::Critico);
        return "NO";
    }
    std::string faltantes;
    for (const auto& esperado : esperados) {
        bool hallado = false;
        // Items are not consumed, so one item may stand for several expected names.
        for (const auto& item : items) {
            if (Coinciden(item, esperado)) {
                hallado = true;
                break;
            }
        }
        if (!hallado) faltantes += esperado + "\r";
    }
    if (!faltantes.empty())
        dialogos.mensaje("NO SE ENCONTRARON EN EL ARCHIVO ZIP :\r\r" + faltantes, " ERROR", Icono::Critico);
    return faltantes;
}

bool ZipContenidoOk(const std::filesystem::path& rutaZip, std::string_view reporte, std::string_view companion1,
                    std::string_view companion2, Dialogos& dialogos) {
    std::vector<std::string> esperados(kTablasFinales.begin(), kTablasFinales.end());
    esperados.insert(esperados.end(), {std::string(reporte), std::string(companion1), std::string(companion2)});
    ArchivoZip zip(rutaZip);
    const auto items = zip.Entradas();
    // An unreadable archive is reported here; ArchivosFaltantes is never reached.
    if (!items) {
        dialogos.mensaje("NO SE PUEDE LEER EL ARCHIVO ZIP :\r\r" + zip.Error(), " ERROR", Icono::Critico);
        return false;
    }
    return ArchivosFaltantes(esperados, *items, kArchivosDeclaracion, dialogos).empty();
}

}  // namespace teso

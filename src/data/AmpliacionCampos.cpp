/*
 * Reads the field list of the table to widen and matches each of its number fields with a number
 * field of the source table. Width and decimals grow to the larger of the two, and the table is
 * recreated from the adjusted list only when some field changed.
 */
#include "data/AmpliacionCampos.h"

#include "data/ArchivoDbf.h"
#include "data/EscritorDbf.h"

#include <algorithm>
#include <vector>

namespace teso {

namespace {

bool EsNumero(const CampoDbf& campo) { return campo.tipo == 'N' || campo.tipo == 'F'; }

/// Digits before the decimal point that a number field holds (the sign takes one of them).
int Enteros(const CampoDbf& campo) { return campo.ancho - campo.decimales - (campo.decimales > 0 ? 1 : 0); }

}  // namespace

bool AmpliacionCampos::Ampliar(const std::filesystem::path& tabla, const std::filesystem::path& fuente,
                               const std::map<std::string, std::string>& nombresFuente, std::string& error) {
    std::vector<CampoDbf> campos;
    {
        const auto destino = ArchivoDbf::Abrir(tabla, error);
        if (!destino) return false;
        campos = destino->Campos();
    }
    const auto origen = ArchivoDbf::Abrir(fuente, error);
    if (!origen) return false;

    bool cambia = false;
    for (auto& campo : campos) {
        if (!EsNumero(campo)) continue;
        const auto otro = nombresFuente.find(campo.nombre);
        // A field without an entry in `nombresFuente` looks for a source field of its own name.
        const int indice = origen->IndiceCampo(otro == nombresFuente.end() ? campo.nombre : otro->second);
        if (indice < 0) continue;
        const CampoDbf& desde = origen->Campos()[static_cast<std::size_t>(indice)];
        if (!EsNumero(desde)) continue;
        // Example: N 8,2 (5 whole digits) against N 10,0 (10 whole digits) gives 2 decimals, 10
        // whole digits and width 10 + 2 + 1 = 13.
        const int decimales = std::max(campo.decimales, desde.decimales);
        const int enteros = std::max(Enteros(campo), Enteros(desde));
        const int ancho = enteros + decimales + (decimales > 0 ? 1 : 0);
        if (ancho == campo.ancho && decimales == campo.decimales) continue;
        campo.ancho = ancho;
        campo.decimales = decimales;
        cambia = true;
    }
    // With no change the file is left as it is; otherwise `Crear` writes the table anew from the
    // adjusted field list.
    return !cambia || EscritorDbf::Crear(tabla, campos, error);
}

}  // namespace teso

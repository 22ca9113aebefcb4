/*
 * Copies the rows of a join of two tables straight into a destination file. Each destination field
 * is first matched to a source field of the same kind. Then each undeleted record of the first
 * table gives one row per paired record of the second table, or a single row when it has no pair.
 * Each row is built as the destination's stored bytes and passed to `AltasDirectas`, whose
 * `Terminar` gives the outcome and the count.
 */
#include "data/CopiaConUnion.h"

#include "common/Latido.h"
#include "data/AltasDirectas.h"
#include "data/ArchivoDbf.h"
#include "data/CampoDirecto.h"
#include "data/EscritorDbf.h"
#include "data/UnionArchivos.h"
#include "data/ValorMotor.h"

#include <memory>
#include <optional>
#include <vector>

namespace teso {

namespace {

/// Where one field of the destination takes its value from.
struct Origen {
    const ArchivoDbf* archivo = nullptr;  ///< nullptr: the field stays blank
    std::size_t campo = 0;
    // Set for every field a column names, in the same assignment that sets `archivo`, so it is
    // present whenever `archivo` is not null.
    std::optional<CampoDirecto> directo;
};

}  // namespace

std::optional<ResultadoMotor> CopiaConUnion::Ejecutar(const CopiaConUnionSql& copia, const Rutas& rutas, Latido& latido,
                                                      long& afectados) {
    // Zeroed first, so a nullopt return leaves no count behind.
    afectados = 0;
    std::string error;
    const auto modelo = ArchivoDbf::Abrir(rutas.destino, error);
    // The joined tables are opened only when the destination opens; either failure gives nullopt
    // before anything is written.
    auto tablas = modelo ? UnionArchivos::Abrir(copia, rutas.principal, rutas.secundaria, latido) : nullptr;
    if (!tablas) return std::nullopt;
    const ArchivoDbf& principal = tablas->Principal();
    const ArchivoDbf& secundaria = tablas->Secundaria();
    const std::vector<CampoDbf>& destinos = modelo->Campos();
    std::vector<Origen> origenes(destinos.size());
    for (const auto& columna : copia.columnas) {
        const int destino = modelo->IndiceCampo(columna.campo);
        if (destino < 0) return std::nullopt;
        const ArchivoDbf& fuente = columna.deSecundaria ? secundaria : principal;
        // A field is copied only into a field of the same kind, where the engine would store
        // the value unchanged.
        const auto d = static_cast<std::size_t>(destino);
        const int campo = UnionArchivos::CampoDeClase(fuente, columna.campo, destinos[d].tipo);
        if (campo < 0) return std::nullopt;
        const auto c = static_cast<std::size_t>(campo);
        origenes[d] = {&fuente, c, CampoDirecto(fuente.Campos()[c], fuente.CodePage(), destinos[d])};
    }

    AltasDirectas altas(rutas.destino);
    std::string bytes;
    ValorMotor valor;
    // A null `deSecundaria` means the record has no pair, so the second table's fields get blanks
    // of their width.
    const auto agregar = [&](std::uint32_t registro, const std::uint32_t* deSecundaria) {
        bytes.clear();
        for (std::size_t j = 0; j < origenes.size(); ++j) {
            const Origen& origen = origenes[j];
            const bool secundario = origen.archivo == &secundaria;
            if (origen.archivo == nullptr || (secundario && deSecundaria == nullptr)) {
                bytes.append(static_cast<std::size_t>(destinos[j].ancho), ' ');
                continue;
            }
            const std::string_view crudo = origen.archivo->Crudo(secundario ? *deSecundaria : registro, origen.campo);
            // Bytes `Agregar` cannot copy are decoded and formatted by the destination field's
            // rules; a formatting error ends the copy through `Fallar`.
            if (origen.directo->Agregar(crudo, bytes)) continue;
            valor.Decodificar(*origen.archivo, crudo, origen.campo);
            if (!FormatearCampoDbf(destinos[j], valor.ParaEscribir(), bytes, error)) return altas.Fallar(error);
        }
        return altas.AgregarFormado(bytes);
    };
    for (std::uint32_t r = 0; r < principal.CantidadRegistros(); ++r) {
        if ((r & 0xFFFU) == 0) latido.TalVez();
        if (principal.Borrado(r)) continue;
        const std::vector<std::uint32_t>& pares = tablas->Pares(r);
        bool ok = true;
        // A record with three pairs gives three rows that repeat its own fields; a record with
        // none gives one row.
        if (pares.empty()) ok = agregar(r, nullptr);
        for (std::size_t k = 0; ok && k < pares.size(); ++k) ok = agregar(r, &pares[k]);
        if (!ok) break;
    }
    return altas.Terminar(afectados);
}

}  // namespace teso

/*
 * Builds a dBase table from a checked text file under a temporary name and swaps it in on
 * confirmation. `Llenar` copies the model table to `temporal_`, maps each layout field to a table
 * column, then reads exactly `CantidadLineas` lines and appends one converted record per line.
 * `pendiente_` records that `temporal_` may exist on disk; `Quitar`, the failure path and the
 * destructor delete it, while `Confirmar` renames it over `destino_`.
 */
#include "txtcapture/TablaDesdeTXT.h"

#include "common/AvanzarBarra.h"
#include "common/Texto.h"
#include "data/EscritorDbf.h"
#include "txtcapture/ConversionTXT.h"
#include "txtcapture/LectorLineasTXT.h"

#include <memory>
#include <vector>

namespace teso {

TablaDesdeTXT::TablaDesdeTXT(const DisenoTXT& diseno, std::filesystem::path destino)
    : diseno_(diseno), destino_(std::move(destino)) {
    // "SALARIO.DBF" becomes "SALARIO.DBF.tmp" in the same folder as the target.
    temporal_ = destino_;
    temporal_ += ".tmp";
}

// Clearing `pendiente_` on the source means only one destructor removes the temporary file.
// `diseno_` is a reference, so the layout must outlive both objects.
TablaDesdeTXT::TablaDesdeTXT(TablaDesdeTXT&& otra) noexcept
    : diseno_(otra.diseno_),
      destino_(std::move(otra.destino_)),
      temporal_(std::move(otra.temporal_)),
      grabados_(otra.grabados_),
      pendiente_(otra.pendiente_) {
    otra.pendiente_ = false;
}

TablaDesdeTXT::~TablaDesdeTXT() { Quitar(); }

std::string TablaDesdeTXT::NoSePuedeGrabar() const {
    return "NO SE PUEDE GRABAR LA TABLA " + destino_.filename().string() + " EN TABLAS_TRANSFER";
}

void TablaDesdeTXT::Quitar() {
    if (!pendiente_) return;
    // The error_code overload keeps a failed removal from throwing, which matters because the
    // destructor calls this.
    std::error_code ec;
    std::filesystem::remove(temporal_, ec);
    pendiente_ = false;
}

bool TablaDesdeTXT::Llenar(Pantalla& pantalla, std::string& error) {
    grabados_ = 0;
    const std::string& archivo = diseno_.ArchivoTXT();
    const std::string modelo = diseno_.OrigenDBF().filename().string();
    std::unique_ptr<EscritorDbf> tabla;
    // Any failure drops the table being built (closed before it is removed) and keeps the
    // earlier one.
    const auto fallar = [&](std::string texto) {
        if (tabla) tabla->Descartar();
        Quitar();
        error = std::move(texto);
        return false;
    };

    std::error_code ec;
    // Set before the copy, because a failed copy may leave a partial file that `fallar` must
    // remove.
    pendiente_ = true;
    std::filesystem::copy_file(diseno_.OrigenDBF(), temporal_, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return fallar("NO SE PUEDE COPIAR LA TABLA MODELO " + modelo + " A TABLAS_TRANSFER");
    std::string motivo;
    tabla = EscritorDbf::Abrir(temporal_, motivo);
    if (!tabla) return fallar("NO SE PUEDE ABRIR LA TABLA MODELO " + modelo + ": " + motivo);
    // Where each layout field goes in the table's records.
    const auto campos = diseno_.Campos();
    // `destinoCampo[i]` is the table column of `campos[i]`; a negative `IndiceCampo` means the
    // model lacks that name.
    std::vector<std::size_t> destinoCampo;
    for (const auto& campo : campos) {
        const int indice = tabla->IndiceCampo(campo.nombre);
        if (indice < 0) return fallar("LA TABLA MODELO " + modelo + " NO TIENE EL CAMPO " + std::string(campo.nombre));
        destinoCampo.push_back(static_cast<std::size_t>(indice));
    }

    LectorLineasTXT lector(diseno_.RutaTXT());
    if (!lector.Abierto()) return fallar("NO SE PUEDE LEER EL ARCHIVO " + archivo);
    const std::uint64_t total = diseno_.CantidadLineas();
    // Sized to all the table's columns. Columns that no layout field maps to keep their initial
    // value in every record, while mapped columns are overwritten on each line.
    std::vector<Valor> valores(tabla->Campos().size());
    std::string linea;
    std::uint64_t largo = 0;
    AvanceBarra avance(static_cast<long>(total), pantalla);
    for (std::uint64_t n = 1; n <= total; ++n) {
        avance.Avanzar(static_cast<long>(n));
        // `Leer` caps `linea` at `Longitud`. A line of another length, or running out of lines
        // before `total`, means the file changed since its check; lines after `total` are never
        // read.
        if (!lector.Leer(linea, largo, diseno_.Longitud()) || largo != diseno_.Longitud())
            return fallar(lector.Fallo() ? "NO SE PUEDE LEER EL ARCHIVO " + archivo
                                         : "EL ARCHIVO " + archivo + T(" CAMBIÓ DESPUÉS DE SU VERIFICACIÓN (LÍNEA ") +
                                               std::to_string(n) + ")");
        for (std::size_t i = 0; i < campos.size(); ++i)
            valores[destinoCampo[i]] = conversion_txt::ValorCampo(campos[i], linea);
        // Comparing the count before and after tells a record taken but not written apart from a
        // value the writer rejected.
        const auto antes = tabla->Agregados();
        if (!tabla->Agregar(valores, motivo)) {
            // The record was taken but could not be written: the table is incomplete.
            if (tabla->Agregados() != antes) return fallar(NoSePuedeGrabar());
            // A value that does not fit its field: leaving the line out would lose an agent's
            // data unseen, so the file is not converted.
            std::string mensaje = T("NO SE PUEDE CONVERTIR LA LÍNEA ");
            mensaje.append(std::to_string(n)).append(" DEL ARCHIVO ").append(archivo).append(": ").append(motivo);
            return fallar(mensaje);
        }
        ++grabados_;
    }
    // The result is kept before `reset` so the writer is released before `fallar` removes the
    // file.
    const bool cerrada = tabla->Cerrar(motivo);
    tabla.reset();
    if (!cerrada) return fallar(NoSePuedeGrabar());
    return true;
}

bool TablaDesdeTXT::Confirmar(std::string& error) {
    if (!pendiente_) {
        error = "LA TABLA " + destino_.filename().string() + " NO FUE GENERADA";
        return false;
    }
    std::error_code ec;
    // On failure the temporary table is removed and the earlier `destino_` stays untouched.
    std::filesystem::rename(temporal_, destino_, ec);
    if (ec) {
        error = "NO SE PUEDE REEMPLAZAR LA TABLA " + destino_.filename().string();
        Quitar();
        return false;
    }
    pendiente_ = false;
    return true;
}

}  // namespace teso

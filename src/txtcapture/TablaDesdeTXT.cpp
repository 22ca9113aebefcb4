#include "txtcapture/TablaDesdeTXT.h"

#include "common/AvanzarBarra.h"
#include "common/Texto.h"
#include "data/EscritorDbf.h"
#include "txtcapture/ConversionTXT.h"
#include "txtcapture/LectorLineasTXT.h"

#include <vector>

namespace teso {

TablaDesdeTXT::TablaDesdeTXT(const DisenoTXT& diseno, std::filesystem::path destino)
    : diseno_(diseno), destino_(std::move(destino)) {
    temporal_ = destino_;
    temporal_ += ".tmp";
}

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
    std::error_code ec;
    std::filesystem::remove(temporal_, ec);
    pendiente_ = false;
}

bool TablaDesdeTXT::Llenar(Pantalla& pantalla, std::string& error) {
    grabados_ = 0;
    const std::string& archivo = diseno_.ArchivoTXT();
    std::error_code ec;
    pendiente_ = true;
    std::filesystem::copy_file(diseno_.OrigenDBF(), temporal_, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        error = "NO SE PUEDE COPIAR LA TABLA MODELO " + diseno_.OrigenDBF().filename().string() + " A TABLAS_TRANSFER";
        Quitar();
        return false;
    }
    std::string motivo;
    auto tabla = EscritorDbf::Abrir(temporal_, motivo);
    if (!tabla) {
        error = "NO SE PUEDE ABRIR LA TABLA MODELO " + diseno_.OrigenDBF().filename().string() + ": " + motivo;
        Quitar();
        return false;
    }
    // Where each layout field goes in the table's records.
    const auto& campos = diseno_.Campos();
    std::vector<int> destinoCampo;
    for (const auto& campo : campos) {
        const int indice = tabla->IndiceCampo(campo.nombre);
        if (indice < 0) {
            error = "LA TABLA MODELO " + diseno_.OrigenDBF().filename().string() + " NO TIENE EL CAMPO " + campo.nombre;
            tabla->Descartar();
            Quitar();
            return false;
        }
        destinoCampo.push_back(indice);
    }

    LectorLineasTXT lector(diseno_.RutaTXT());
    if (!lector.Abierto()) {
        error = "NO SE PUEDE LEER EL ARCHIVO " + archivo;
        tabla->Descartar();
        Quitar();
        return false;
    }
    const std::uint64_t total = diseno_.CantidadLineas();
    std::vector<Valor> valores(tabla->Campos().size());
    std::string linea;
    std::uint64_t largo = 0;
    for (std::uint64_t n = 1; n <= total; ++n) {
        AvanzarBarra(static_cast<long>(n), static_cast<long>(total), pantalla);
        if (!lector.Leer(linea, largo, diseno_.Longitud()) || largo != diseno_.Longitud()) {
            error = lector.Fallo() ? "NO SE PUEDE LEER EL ARCHIVO " + archivo
                                   : "EL ARCHIVO " + archivo + T(" CAMBIÓ DESPUÉS DE SU VERIFICACIÓN (LÍNEA ") +
                                         std::to_string(n) + ")";
            tabla->Descartar();
            Quitar();
            return false;
        }
        for (std::size_t i = 0; i < campos.size(); ++i)
            valores[static_cast<std::size_t>(destinoCampo[i])] = conversion_txt::ValorCampo(campos[i], linea);
        const auto antes = tabla->Agregados();
        if (tabla->Agregar(valores, motivo)) {
            ++grabados_;
        } else if (tabla->Agregados() != antes) {
            // The record was taken but could not be written: the table is incomplete.
            error = NoSePuedeGrabar();
            tabla->Descartar();
            Quitar();
            return false;
        }
        // Otherwise a value did not fit its field: that line is left out, and the summary
        // shows fewer records transferred than lines read.
    }
    if (!tabla->Cerrar(motivo)) {
        error = NoSePuedeGrabar();
        Quitar();
        return false;
    }
    return true;
}

bool TablaDesdeTXT::Confirmar(std::string& error) {
    if (!pendiente_) {
        error = "LA TABLA " + destino_.filename().string() + " NO FUE GENERADA";
        return false;
    }
    std::error_code ec;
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

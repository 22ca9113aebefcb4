/*
 * A stage-2 check that looks each row of SALTRANS.DBF up in a second table. `Tabla` opens the
 * lookup table with its index in the program's work folder and returns SALTRANS.DBF for the driver
 * to walk. `ImprimirErrores` builds a key from the row's `clave_` fields and reports the row when
 * `Buscar` misses, and `Resumen` closes the lookup table.
 */
#include "verify/ChequeoBusqueda.h"

namespace teso {

ChequeoBusqueda::ChequeoBusqueda(PresentacionChequeo presentacion, const CarpetaPrograma& programa, Dialogos& dialogos,
                                 std::string tablaBusqueda, std::string indice, std::vector<std::string> clave)
    : ChequeoEtapa2(presentacion),
      programa_(programa),
      dialogos_(dialogos),
      tablaBusqueda_(std::move(tablaBusqueda)),
      indice_(std::move(indice)),
      clave_(std::move(clave)) {}

std::string ChequeoBusqueda::Tabla(const std::string& /*carpetaDatos*/) {
    busqueda_ = std::make_unique<Apertura>(dialogos_);
    busqueda_->AlEsperar(LatidoPedido());
    busqueda_->BaseDBF(programa_.Trabajo().string());
    busqueda_->TablaDBF(tablaBusqueda_);
    busqueda_->Indice(indice_);
    // The lookup is dropped so `ImprimirErrores` reports nothing. `FallaPreparacion` then tells
    // `Hacer` that the empty result proves nothing.
    if (!busqueda_->Apertura_Ok()) {
        MarcarFallaPreparacion();
        busqueda_.reset();
    }
    return "SALTRANS.DBF";
}

void ChequeoBusqueda::ImprimirErrores(const Registros& r, ReporteErrores& libre) {
    // With no lookup table, or an empty one, no row becomes a finding.
    if (!busqueda_ || busqueda_->reg()->AlFinal()) return;
    Registros& tabla = *busqueda_->reg();
    const auto marca = tabla.Marca();
    claves_.clear();
    for (const auto& campo : clave_) claves_.push_back(r.Campo(campo));
    if (!tabla.Buscar(claves_)) {
        Informar(libre, Linea(r));
        // After a miss the table returns to its marked position; after a hit it stays on the found
        // record.
        tabla.IrA(marca);
    }
}

bool ChequeoBusqueda::Resumen(ReporteErrores& libre) {
    const bool ok = ChequeoEtapa2::Resumen(libre);
    busqueda_.reset();
    return ok;
}

}  // namespace teso

#include "verify/TablasTransEnFondo.h"

#include "common/PasoEnFondo.h"
#include "verify/CrearTablasTrans.h"

namespace teso {

TablasTransEnFondo::TablasTransEnFondo(const CarpetaPrograma& programa, std::string carpetaDatos)
    : programa_(programa), carpetaDatos_(std::move(carpetaDatos)) {
    const auto empezar = [this](CrearTablasTrans::Parte parte, bool& hecha) {
        // Stage 1's checks go first: the run waits for them and for these at the same point.
        return std::make_unique<PasoEnFondo>(
            [this, parte, &hecha](Pantalla& pantalla, Dialogos& dialogos) {
                hecha = CrearTablasTrans(programa_, dialogos).Generar(carpetaDatos_, pantalla, parte);
            },
            PasoEnFondo::Prioridad::Baja);
    };
    pasoConteos_ = empezar(CrearTablasTrans::Parte::Conteos, conteos_);
    pasoAportes_ = empezar(CrearTablasTrans::Parte::Aportes, aportes_);
}

TablasTransEnFondo::~TablasTransEnFondo() { Descartar(); }

bool TablasTransEnFondo::Esperar(Pantalla& pantalla, Dialogos& dialogos) {
    if (!pasoConteos_ || !pasoAportes_) return false;
    pasoConteos_->Esperar(pantalla, dialogos);
    pasoConteos_.reset();
    // Made one after the other, the contributions' statement would not have been made after
    // a failed count: what it says is not said.
    if (!conteos_) {
        Descartar();
        return false;
    }
    pasoAportes_->Esperar(pantalla, dialogos);
    pasoAportes_.reset();
    return aportes_ &&
           CrearTablasTrans(programa_, dialogos).Generar(carpetaDatos_, pantalla, CrearTablasTrans::Parte::Indices);
}

void TablasTransEnFondo::Descartar() {
    for (auto* paso : {&pasoConteos_, &pasoAportes_}) {
        if (*paso) (*paso)->Descartar();
        paso->reset();
    }
}

}  // namespace teso

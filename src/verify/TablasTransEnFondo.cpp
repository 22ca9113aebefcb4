#include "verify/TablasTransEnFondo.h"

#include "common/PasoEnFondo.h"

namespace teso {

TablasTransEnFondo::TablasTransEnFondo(const CarpetaPrograma& programa, std::string carpetaDatos)
    : programa_(programa), carpetaDatos_(std::move(carpetaDatos)) {
    for (std::size_t i = 0; i < kPartes.size(); ++i) {
        // Stage 1's checks go first: the run waits for them and for these at the same point.
        pasos_[i] = std::make_unique<PasoEnFondo>(
            [this, i](Pantalla& pantalla, Dialogos& dialogos) {
                hechas_[i] = CrearTablasTrans(programa_, dialogos).Generar(carpetaDatos_, pantalla, kPartes[i]);
            },
            PasoEnFondo::Prioridad::Baja);
    }
}

TablasTransEnFondo::~TablasTransEnFondo() { Descartar(); }

bool TablasTransEnFondo::Esperar(Pantalla& pantalla, Dialogos& dialogos) {
    for (std::size_t i = 0; i < kPartes.size(); ++i) {
        if (!pasos_[i]) return false;
        pasos_[i]->Esperar(pantalla, dialogos);
        pasos_[i].reset();
        // Made one after the other, the statements after a failed one would not have been
        // made: what they say is not said.
        if (!hechas_[i]) {
            Descartar();
            return false;
        }
    }
    return CrearTablasTrans(programa_, dialogos).Generar(carpetaDatos_, pantalla, CrearTablasTrans::Parte::Indices);
}

void TablasTransEnFondo::Descartar() {
    for (auto& paso : pasos_) {
        if (paso) paso->Descartar();
        paso.reset();
    }
}

}  // namespace teso

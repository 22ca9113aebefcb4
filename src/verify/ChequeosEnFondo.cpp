/*
 * Runs the stage-2 checks from `desde` on through a `PasoEnFondo` and records in `secciones_`
 * which of them finished a section file, and whether it was clean. The constructor starts the
 * work; the background lambda fills `secciones_` by reference, and `Tomar` reads it only after
 * waiting once for that work to end. `Descartar`, also called by the destructor, stops the work
 * before it deletes the recorded files and clears the list.
 */
#include "verify/ChequeosEnFondo.h"

#include "common/Pantalla.h"
#include "common/PasoEnFondo.h"
#include "data/Apertura.h"
#include "verify/Colec_SAR.h"
#include "verify/DialogosCallados.h"
#include "verify/ReporteErrores.h"

#include <exception>
#include <system_error>

namespace teso {

namespace {

/// The checks themselves: the section of each one made to its end, in `secciones`.
void Chequear(const CarpetaPrograma& programa, const std::string& carpetaDatos, std::size_t desde,
              std::vector<std::optional<ChequeosEnFondo::Seccion>>& secciones, Pantalla& pantalla) {
    DialogosCallados callados;
    auto chequeos = Colec_SAR::Chequeos(programa, callados);
    // Sized to every check, not only those from `desde`, so an entry's index is the check's
    // position in the stage; entries before `desde` stay nullopt.
    secciones.assign(chequeos.size(), std::nullopt);
    // One base on the working folder serves every check, and its waits beat the screen so progress
    // keeps showing.
    Apertura base(callados);
    base.AlEsperar([&pantalla] { pantalla.Latir(); });
    base.BaseDBF(programa.Trabajo().string());
    for (std::size_t i = desde; i < chequeos.size() && !pantalla.DetencionPedida(); ++i) {
        ChequeoEtapa2& chequeo = *chequeos[i];
        pantalla.Leyenda(chequeo.MjePantalla());
        chequeo.AlEsperar([&pantalla] { pantalla.Latir(); });
        // The file is named after the check's 1-based number: index 4 writes "CHEQUEO5.SEC".
        const auto ruta = programa.Trabajo() / ChequeosEnFondo::NombreSeccion(i);
        ReporteErrores seccion(ruta);
        // A section file that cannot be opened leaves the entry nullopt, so the run makes that
        // check itself.
        if (!seccion.Abierto()) continue;
        const ChequeoEtapa2::Hecho hecho = chequeo.Hacer(base, carpetaDatos, seccion, pantalla);
        // A stop ends every later check too; their entries stay nullopt.
        if (hecho.detenido) break;
        // Recorded only when the engine did not fail and the file closed well.
        if (!hecho.fallaMotor && seccion.Cerrar()) secciones[i] = ChequeosEnFondo::Seccion{ruta, hecho.limpio};
    }
    base.CerrarBase();
}

}  // namespace

std::string ChequeosEnFondo::NombreSeccion(std::size_t indice) {
    return "CHEQUEO" + std::to_string(indice + 1) + ".SEC";
}

ChequeosEnFondo::ChequeosEnFondo(const CarpetaPrograma& programa, std::string carpetaDatos, std::size_t desde)
    : desde_(desde) {
    // `programa` and `secciones_` are captured by reference, so this object must outlive the work;
    // the destructor's `Descartar` stops it first.
    paso_ = std::make_unique<PasoEnFondo>([&programa, carpetaDatos = std::move(carpetaDatos), desde,
                                           &secciones = secciones_](Pantalla& pantalla, Dialogos& /*dialogos*/) {
        try {
            Chequear(programa, carpetaDatos, desde, secciones, pantalla);
        } catch (const std::exception&) {
            // The check that was being made left no section: the run makes it itself.
        }
    });
}

ChequeosEnFondo::~ChequeosEnFondo() { Descartar(); }

void ChequeosEnFondo::BorrarSecciones() {
    for (const auto& seccion : secciones_) {
        std::error_code ec;
        // The `error_code` overload keeps a missing file from throwing.
        if (seccion) std::filesystem::remove(seccion->ruta, ec);
    }
    secciones_.clear();
}

std::optional<ChequeosEnFondo::Seccion> ChequeosEnFondo::Tomar(std::size_t indice, Pantalla& pantalla,
                                                               Dialogos& dialogos) {
    if (indice < desde_) return std::nullopt;
    // Waits only on the first call; resetting `paso_` sends later calls straight to the lookup.
    if (paso_) {
        paso_->Esperar(pantalla, dialogos);
        paso_.reset();
    }
    // Also nullopt after `Descartar` cleared the list.
    if (indice >= secciones_.size()) return std::nullopt;
    return secciones_[indice];
}

void ChequeosEnFondo::Descartar() {
    if (paso_) paso_->Descartar();
    paso_.reset();
    BorrarSecciones();
}

}  // namespace teso

/*
 * Wraps one table writer so that additions stop at the first failure: each addition checks the
 * kept error first, and `Terminar` either closes the writer and counts its records or discards
 * everything written.
 */
#include "data/AltasDirectas.h"

#include "data/ErroresMotor.h"
#include "data/EscritorDbf.h"

namespace teso {

AltasDirectas::AltasDirectas(const std::filesystem::path& destino) : escritor_(EscritorDbf::Abrir(destino, error_)) {}

AltasDirectas::~AltasDirectas() {
    if (escritor_) escritor_->Descartar();
}

std::size_t AltasDirectas::CantidadCampos() const { return escritor_ ? escritor_->Campos().size() : 0; }

bool AltasDirectas::Agregar(const std::vector<Valor>& fila) {
    return escritor_ && error_.empty() && escritor_->Agregar(fila, error_);
}

bool AltasDirectas::AgregarFormado(std::string_view campos) {
    return escritor_ && error_.empty() && escritor_->AgregarFormado(campos, error_);
}

bool AltasDirectas::Fallar(std::string error) {
    // Only the first failure is kept, so a later one cannot hide its cause.
    if (error_.empty()) error_ = std::move(error);
    return false;
}

ResultadoMotor AltasDirectas::Terminar(long& afectados) {
    afectados = 0;
    if (escritor_ && error_.empty() && escritor_->Cerrar(error_)) {
        afectados = static_cast<long>(escritor_->Agregados());
        escritor_.reset();
        return {};
    }
    // The writer failed or a failure was kept: its records are dropped, and the first error kept
    // is reported.
    if (escritor_) escritor_->Descartar();
    escritor_.reset();
    return {kErrEscritura, error_};
}

}  // namespace teso

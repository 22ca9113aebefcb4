#pragma once

#include "data/Apertura.h"

#include <functional>
#include <memory>
#include <string>

namespace teso {

class Dialogos;

/// Reads the first `SALARIO` record of the data folder to learn the liquidated period and the
/// liquidation number, and refuses tables whose first record is incomplete or describes
/// anything but the one declaration the system produces (2002/12, "O", "A", number above 0).
class VerifZorvel {
public:
    /// `marcas`, when given, is the run's memory of deletion marks (see `Apertura::CompartirMarcas`).
    explicit VerifZorvel(Dialogos& dialogos, std::shared_ptr<MarcasBorrado> marcas = nullptr)
        : dialogos_(dialogos), marcas_(std::move(marcas)) {}

    /// Opens the data folder; `latido`, when given, is called now and then while a large
    /// table is opened (the window that waits repaints).
    void Carpeta(const std::string& dato, std::function<void()> latido = {});
    /// The detection: fills `Mensaje` with the problem found, or the values of `dato`.
    void CompletarSA();
    /// What the detection read (empty before a successful `CompletarSA`).
    struct Datos {
        std::string mes;                ///< the period's month, "00"
        std::string anio;               ///< the period's year, "0000"
        std::string tipoDeclaracion;    ///< `TIPDJUR`
        std::string tipoLiquidacion;    ///< `TIPOLIQ`
        std::string numeroLiquidacion;  ///< `NUMLIQ` as the table holds it, at any length
    };
    [[nodiscard]] const Datos& dato() const { return datos_; }
    /// Shows `Mensaje` (critical icon, " ERROR") when there is one; true when there is none.
    bool Datos_Ok();
    [[nodiscard]] const std::string& Mensaje() const { return mensaje_; }

private:
    bool TablaAbierta(const std::string& nombre);
    bool PrimerRegistroOk();

    Dialogos& dialogos_;
    std::shared_ptr<MarcasBorrado> marcas_;
    std::unique_ptr<Apertura> baseCarpeta_;
    Datos datos_;
    std::string mensaje_;
};

}  // namespace teso

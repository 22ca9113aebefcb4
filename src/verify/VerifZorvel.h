#pragma once

#include "data/Apertura.h"

#include <array>
#include <memory>
#include <string>

namespace teso {

class Dialogos;

/// Reads the first `SALARIO` record of the data folder to learn the liquidated period and the
/// liquidation number, and refuses tables whose first record is incomplete or describes
/// anything but the one declaration the system produces (2002/12, "O", "A", number above 0).
class VerifZorvel {
public:
    explicit VerifZorvel(Dialogos& dialogos) : dialogos_(dialogos) {}

    /// Opens the data folder.
    void Carpeta(const std::string& dato);
    /// The detection: fills `Mensaje` with the problem found, or the values of `dato`.
    void CompletarSA();
    /// Value `indice` (0 to 6): 2 month "00", 3 year "0000", 4 declaration type, 5 liquidation
    /// type, 6 liquidation number; 0 and 1 stay empty.
    [[nodiscard]] const std::string& dato(int indice) const { return datos_.at(static_cast<std::size_t>(indice)); }
    /// Shows `Mensaje` (critical icon, " ERROR") when there is one; true when there is none.
    bool Datos_Ok();
    [[nodiscard]] const std::string& Mensaje() const { return mensaje_; }

private:
    bool TablaAbierta(const std::string& nombre);
    bool PrimerRegistroOk();

    Dialogos& dialogos_;
    std::unique_ptr<Apertura> baseCarpeta_;
    std::array<std::string, 7> datos_;
    std::string mensaje_;
};

}  // namespace teso

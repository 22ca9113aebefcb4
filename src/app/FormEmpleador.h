#pragma once

#include "common/CarpetaPrograma.h"

#include <QWidget>

#include <array>

namespace teso {
class Dialogos;
}

namespace teso::app {

class CajaTexto;

/// `EMPLEADOR`: the employer registered on the workstation. "Confirmar" validates with the
/// core's rules, writes `EMPLEADOR.TXT` and hands the new values to the main screen.
class FormEmpleador : public QWidget {
    Q_OBJECT
public:
    FormEmpleador(const CarpetaPrograma& programa, Dialogos& dialogos, QWidget* padre = nullptr);

    /// Fills the boxes from the employer file when there is one.
    void Cargar();
    /// "Confirmar": false when the data were refused (the form stays open).
    bool Confirmar();
    [[nodiscard]] CajaTexto* Caja(int indice) const { return cajas_.at(static_cast<std::size_t>(indice)); }

signals:
    /// The employer was saved: code, name and CUIT as typed (Windows-1252).
    void confirmado(const std::string& codigo, const std::string& nombre, const std::string& cuit);
    /// The form closed, saved or not.
    void cerrado();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    CarpetaPrograma programa_;
    Dialogos& dialogos_;
    std::array<CajaTexto*, 6> cajas_{};
};

}  // namespace teso::app

#pragma once

#include <QLineEdit>

#include <string>

namespace teso::app {

/// A text box of the system's forms: Enter moves on as Tab does; keys may be turned to upper
/// case and filtered to a set of characters (backspace always passes), as the core's key
/// filters decide.
class CajaTexto : public QLineEdit {
    Q_OBJECT
public:
    explicit CajaTexto(QWidget* padre = nullptr) : QLineEdit(padre) {}

    /// Only these Windows-1252 characters pass (all pass when empty).
    void Permitidos(std::string caracteres) { permitidos_ = std::move(caracteres); }
    /// Every key typed becomes its upper-case character.
    void Mayusculas(bool activo) { mayusculas_ = activo; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    std::string permitidos_;
    bool mayusculas_ = false;
};

}  // namespace teso::app

/*
 * Turns each typed character into its Windows-1252 code, lets the upper-case and allowed-character
 * filters change it, and inserts what remains; Enter moves the focus on.
 */
#include "app/CajaTexto.h"

#include "app/TextoQt.h"
#include "common/Teclas.h"

#include <QKeyEvent>

namespace teso::app {

void CajaTexto::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        // Enter is consumed here, so the base line edit never sees it.
        focusNextChild();
        return;
    }
    const QString texto = evento->text();
    // Navigation and editing keys other than characters pass untouched.
    if (texto.isEmpty() || evento->key() == Qt::Key_Backspace || texto.at(0).category() == QChar::Other_Control) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    const std::string caracter = W(texto.left(1));
    int codigo = caracter.empty() ? 0 : static_cast<unsigned char>(caracter[0]);
    // A character lost in the round trip through W and Q becomes code 0, the value the check below
    // drops.
    if (texto.left(1) != Q(caracter)) codigo = 0;  // outside Windows-1252
    if (mayusculas_) TeclaMayuscula(codigo);
    if (!permitidos_.empty()) FiltrarTecla(permitidos_, codigo, ".");
    if (codigo == 0) return;
    insert(Q(std::string(1, static_cast<char>(codigo))));
}

}  // namespace teso::app

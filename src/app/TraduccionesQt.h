#pragma once

#include <QTranslator>

#include <memory>
#include <vector>

namespace teso::app {

/// Qt's own Spanish texts (the buttons of standard dialogs, the context menus of text boxes
/// and scroll bars) and the fixed Argentine locale for every widget. Qt speaks English unless
/// its translation is loaded, and the program must not show a word of English.
class TraduccionesQt {
public:
    /// Loads `qtbase_es` from Qt's translations folder (Debian: qt6-translations-l10n) and
    /// installs it in the running application. False when the file cannot be found or read;
    /// the program then runs with Qt's English texts.
    bool Cargar();

private:
    std::vector<std::unique_ptr<QTranslator>> traductores_;
};

}  // namespace teso::app

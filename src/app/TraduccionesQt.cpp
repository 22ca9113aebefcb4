/*
 * Makes Argentine Spanish Qt's default locale, then loads Qt's qtbase translation for that locale
 * and installs it. The locale stays set even when loading or installing fails.
 */
#include "app/TraduccionesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace teso::app {

bool TraduccionesQt::Cargar() {
    const QLocale argentina(QLocale::Spanish, QLocale::Argentina);
    QLocale::setDefault(argentina);
    auto traductor = std::make_unique<QTranslator>();
    // "qtbase_es" also serves "es_AR": QTranslator tries the language without its country.
    if (!traductor->load(argentina, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (!QCoreApplication::installTranslator(traductor.get())) return false;
    // An installed QTranslator must stay alive while it is in use, so ownership moves into
    // traductores_ and is kept there.
    traductores_.push_back(std::move(traductor));
    return true;
}

}  // namespace teso::app

#pragma once

#include "common/Texto.h"

#include <QString>

#include <string>

namespace teso::app {

/// The edge between the core's Windows-1252 text and Qt's Unicode strings.
inline QString Q(const std::string& windows1252) { return QString::fromStdString(texto::AUtf8(windows1252)); }

/// A Qt string as the core keeps text (Windows-1252; characters outside it become "?").
inline std::string W(const QString& texto) { return texto::DesdeUtf8(texto.toStdString()); }

}  // namespace teso::app

#pragma once

#include "common/CarpetaPrograma.h"

#include <string>
#include <string_view>

namespace teso {

/// The text "De Interes para envíos WEB" puts on the clipboard: the full path of the archive
/// `archivo` of ENVIOS, for pasting into the file chooser of the institute's web page. The
/// folder is written "envios" in lower case where the file system reaches ENVIOS by that
/// name; where letter case matters it keeps the name the folder has, so the pasted path
/// always opens the archive. Cannot fail.
std::string TextoEnvioWeb(const CarpetaPrograma& programa, std::string_view archivo);

}  // namespace teso

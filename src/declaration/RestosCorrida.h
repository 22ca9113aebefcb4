#pragma once

#include "common/CarpetaPrograma.h"

namespace teso {

/// Removes what a run that was killed left behind: completes an interrupted publication of
/// its outputs, empties the working folder and deletes the temporary files (".tmp" names) of
/// the working folders. Every front end calls it when it starts. It does nothing while
/// another process holds the run's lock, so the files of a live run are never touched.
/// Returns true when it ran. Never throws.
bool LimpiarRestosCorrida(const CarpetaPrograma& programa);

}  // namespace teso

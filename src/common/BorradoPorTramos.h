#pragma once

#include <filesystem>
#include <functional>

namespace teso {

/// Removes a file the program wrote for itself and nobody else reads, giving `latir` its
/// chance between steps: the file system frees a large file's blocks in one call otherwise (a
/// tenth of a second for a work table of a million agents), during which the waiting window
/// would not repaint. The file is shortened from its end a few tens of megabytes at a time and
/// then removed. A file with other names (hard links) is only removed, its data left to them.
/// Only for such files: a reader that has the file mapped would lose the pages cut off.
/// False when the file is still there (it was never there counts as removed).
bool BorrarPorTramos(const std::filesystem::path& ruta, const std::function<void()>& latir);

}  // namespace teso

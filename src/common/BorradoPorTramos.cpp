#include "common/BorradoPorTramos.h"

#include "common/Descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace teso {

namespace {

/// How much the file is shortened at a time. Freeing 16 MB of a file already on disk takes
/// about 10 ms, and several times that while the disk is busy writing the run's other files;
/// parts four times as large can keep the window from repainting for 150-220 ms at the end of
/// a run of a million agents.
constexpr off_t kTramo = off_t{16} << 20U;

void Acortar(const std::filesystem::path& ruta, const std::function<void()>& latir) {
    const Descriptor archivo(::open(ruta.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat estado {};
    if (archivo.get() < 0 || ::fstat(archivo.get(), &estado) != 0 || !S_ISREG(estado.st_mode) || estado.st_nlink != 1)
        return;
    for (off_t tamano = estado.st_size; tamano > kTramo;) {
        tamano -= kTramo;
        if (::ftruncate(archivo.get(), tamano) != 0) return;
        if (latir) latir();
    }
}

}  // namespace

bool BorrarPorTramos(const std::filesystem::path& ruta, const std::function<void()>& latir) {
    Acortar(ruta, latir);
    std::error_code ec;
    std::filesystem::remove(ruta, ec);
    return !ec;
}

}  // namespace teso

#include "common/CandadoCorrida.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

namespace teso {

CandadoCorrida::CandadoCorrida(const std::filesystem::path& carpetaPrograma) {
    const auto ruta = carpetaPrograma / "CORRIDA.LCK";
    const int descriptor = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) return;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ocupado_ = errno == EWOULDBLOCK;
        ::close(descriptor);
        return;
    }
    descriptor_ = descriptor;
}

CandadoCorrida::~CandadoCorrida() {
    // Closing the descriptor releases the lock; the file stays for the next run.
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace teso

#include "common/ArchivoAtomico.h"

#include <sys/stat.h>
#include "common/CausaSistema.h"

#include <cerrno>

namespace teso {

void ArchivoAtomico::Fallar(int numeroError) {
    if (ok_ || numeroError_ == 0) numeroError_ = numeroError;
    ok_ = false;
}

ArchivoAtomico::ArchivoAtomico(std::filesystem::path ruta) : ruta_(std::move(ruta)) {
    temporal_ = ruta_;
    temporal_ += ".tmp";
    archivo_ = std::fopen(temporal_.c_str(), "wb");
    ok_ = archivo_ != nullptr;
    if (!ok_) {
        numeroError_ = errno;
        return;
    }
    // A report of a large payroll runs to hundreds of megabytes: written a few pages at a time.
    bufer_.resize(kBufer);
    std::setvbuf(archivo_, bufer_.data(), _IOFBF, bufer_.size());
}

ArchivoAtomico::~ArchivoAtomico() { Descartar(); }

bool ArchivoAtomico::SoloDelDueno() { return archivo_ != nullptr && fchmod(fileno(archivo_), S_IRUSR | S_IWUSR) == 0; }

void ArchivoAtomico::Escribir(std::string_view bytes) {
    if (archivo_ == nullptr) return;
    if (!ok_) return;  // the first failure says it all; a full disk is not written again
    if (std::fwrite(bytes.data(), 1, bytes.size(), archivo_) != bytes.size()) Fallar(errno);
}

bool ArchivoAtomico::Confirmar() {
    if (archivo_ == nullptr) return false;
    // Buffered bytes reach the disk at the close: a full disk may only show here.
    if (std::fclose(archivo_) != 0) Fallar(errno);
    archivo_ = nullptr;
    std::error_code ec;
    if (ok_) std::filesystem::rename(temporal_, ruta_, ec);
    if (ec) Fallar(ec.value());
    if (!ok_) std::filesystem::remove(temporal_, ec);
    return ok_;
}

void ArchivoAtomico::Descartar() {
    if (archivo_ == nullptr) return;
    std::fclose(archivo_);
    archivo_ = nullptr;
    std::error_code ec;
    std::filesystem::remove(temporal_, ec);
}

std::string ArchivoAtomico::Causa() const { return CausaSistema(numeroError_); }

}  // namespace teso

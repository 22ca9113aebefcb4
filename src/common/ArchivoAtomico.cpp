#include "common/ArchivoAtomico.h"

#include <sys/stat.h>

namespace teso {

ArchivoAtomico::ArchivoAtomico(std::filesystem::path ruta) : ruta_(std::move(ruta)) {
    temporal_ = ruta_;
    temporal_ += ".tmp";
    archivo_ = std::fopen(temporal_.c_str(), "wb");
    ok_ = archivo_ != nullptr;
}

ArchivoAtomico::~ArchivoAtomico() { Descartar(); }

bool ArchivoAtomico::SoloDelDueno() { return archivo_ != nullptr && fchmod(fileno(archivo_), S_IRUSR | S_IWUSR) == 0; }

void ArchivoAtomico::Escribir(std::string_view bytes) {
    if (archivo_ == nullptr) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), archivo_) != bytes.size()) ok_ = false;
}

bool ArchivoAtomico::Confirmar() {
    if (archivo_ == nullptr) return false;
    const bool cerrado = std::fclose(archivo_) == 0;
    archivo_ = nullptr;
    std::error_code ec;
    if (ok_ && cerrado) std::filesystem::rename(temporal_, ruta_, ec);
    ok_ = ok_ && cerrado && !ec;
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

}  // namespace teso

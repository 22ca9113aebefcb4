/*
 * Implements the buffered line reader. `Disponible` refills the 65536-byte buffer only when
 * `posicion_` has reached `cantidad_`. `Leer` scans each buffered run for CR, copying at most
 * `maximo` characters while counting the full length.
 */
#include "txtcapture/LectorLineasTXT.h"

#include <algorithm>
#include <cstring>

namespace teso {

namespace {
constexpr std::size_t kBuffer = 1 << 16;
constexpr char kCR = '\r';
constexpr char kLF = '\n';
}  // namespace

LectorLineasTXT::LectorLineasTXT(const std::filesystem::path& ruta)
    : archivo_(std::fopen(ruta.c_str(), "rb")), buffer_(kBuffer) {}

bool LectorLineasTXT::Disponible() {
    if (posicion_ < cantidad_) return true;
    // Once `fin_` or `fallo_` is set, no further fread is tried, so `AlFinal` stays true after an
    // end or a failure.
    if (!archivo_ || fin_ || fallo_) return false;
    posicion_ = 0;
    cantidad_ = std::fread(buffer_.data(), 1, buffer_.size(), archivo_.get());
    if (cantidad_ == 0) {
        if (std::ferror(archivo_.get()) != 0) fallo_ = true;
        fin_ = true;
        return false;
    }
    return true;
}

bool LectorLineasTXT::AlFinal() { return !Disponible(); }

bool LectorLineasTXT::Leer(std::string& linea, std::uint64_t& largo, std::size_t maximo) {
    linea.clear();
    largo = 0;
    if (!Disponible()) return false;
    for (;;) {
        const char* inicio = buffer_.data() + posicion_;
        const std::size_t resto = cantidad_ - posicion_;
        const auto* cr = static_cast<const char*>(std::memchr(inicio, kCR, resto));
        const std::size_t tramo = cr != nullptr ? static_cast<std::size_t>(cr - inicio) : resto;
        // After `linea` holds `maximo` characters the rest is only counted in `largo`, so an
        // over-long line costs no more memory.
        if (linea.size() < maximo) linea.append(inicio, std::min(tramo, maximo - linea.size()));
        largo += tramo;
        posicion_ += tramo;
        if (cr != nullptr) {
            ++posicion_;
            // The LF of a CR LF may lie in the next buffer.
            if (Disponible() && buffer_[posicion_] == kLF) ++posicion_;
            return !fallo_;
        }
        if (!Disponible()) return !fallo_;
    }
}

}  // namespace teso

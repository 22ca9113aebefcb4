#include "preview/LineasReporte.h"

#include "common/LineaCodificada.h"

#include <cstdio>
#include <cstring>

namespace teso {

LineasReporte::LineasReporte(const std::filesystem::path& ruta)
    : archivo_(std::fopen(ruta.c_str(), "rb")), lectura_(kLargoMaximo + 3) {}

LineasReporte::Resultado LineasReporte::Siguiente(std::string& plana) {
    if (!archivo_) return Resultado::Fin;
    inicio_ = posicion_;
    // One read of at most the longest line plus its CR LF: a longer line, or one holding a
    // NUL byte, is not a line of the system.
    if (std::fgets(lectura_.data(), static_cast<int>(lectura_.size()), archivo_.get()) == nullptr)
        return Resultado::Fin;
    ++numero_;
    const std::size_t largo = std::strlen(lectura_.data());
    posicion_ += static_cast<std::int64_t>(largo);
    codificada_.assign(lectura_.data(), largo);
    if (!codificada_.empty() && codificada_.back() == '\n') {
        codificada_.pop_back();
    } else if (!std::feof(archivo_.get())) {
        return Resultado::Danada;
    }
    if (!codificada_.empty() && codificada_.back() == '\r') codificada_.pop_back();
    auto decodificada = DecodificarLinea(codificada_);
    if (!decodificada) return Resultado::Danada;
    plana = std::move(*decodificada);
    return Resultado::Linea;
}

bool LineasReporte::IrA(std::int64_t inicio, long numero) {
    if (!archivo_ || std::fseek(archivo_.get(), static_cast<long>(inicio), SEEK_SET) != 0) return false;
    posicion_ = inicio;
    numero_ = numero - 1;
    return true;
}

}  // namespace teso

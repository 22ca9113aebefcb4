#include "common/LectorLineasCodificadas.h"

#include "common/LineaCodificada.h"
#include "common/Texto.h"

#include <cstdio>
#include <cstring>

namespace teso {

LectorLineasCodificadas::LectorLineasCodificadas(const std::filesystem::path& ruta)
    : archivo_(std::fopen(ruta.c_str(), "rb")), lectura_(kLargoMaximo + 3) {}

LectorLineasCodificadas::Resultado LectorLineasCodificadas::Danar(Dano motivo) {
    motivo_ = motivo;
    return Resultado::Danada;
}

LectorLineasCodificadas::Resultado LectorLineasCodificadas::Siguiente(std::string& plana) {
    motivo_ = Dano::Ninguno;
    sinFin_ = false;
    if (!archivo_) return Resultado::Fin;
    inicio_ = posicion_;
    // One read of at most the longest line plus its CR LF: a longer line, or one holding a
    // NUL byte, is not a line of the system.
    if (std::fgets(lectura_.data(), static_cast<int>(lectura_.size()), archivo_.get()) == nullptr) {
        if (std::ferror(archivo_.get())) {
            ++numero_;
            return Danar(Dano::Lectura);
        }
        return Resultado::Fin;
    }
    ++numero_;
    const std::size_t largo = std::strlen(lectura_.data());
    posicion_ += static_cast<std::int64_t>(largo);
    codificada_.assign(lectura_.data(), largo);
    if (!codificada_.empty() && codificada_.back() == '\n') {
        codificada_.pop_back();
    } else if (std::ferror(archivo_.get())) {
        return Danar(Dano::Lectura);
    } else if (!std::feof(archivo_.get())) {
        return Danar(largo + 1 < lectura_.size() ? Dano::NoCodificada : Dano::Larga);
    } else {
        // Digits up to the end of the file: an encoded line cut short. Anything else is just
        // not an encoded line.
        sinFin_ = codificada_.find_first_not_of("0123456789\r") == std::string::npos;
    }
    if (!codificada_.empty() && codificada_.back() == '\r') codificada_.pop_back();
    auto decodificada = DecodificarLinea(codificada_);
    if (!decodificada) return Danar(Dano::NoCodificada);
    plana = std::move(*decodificada);
    return Resultado::Linea;
}

bool LectorLineasCodificadas::IrA(std::int64_t inicio, long numero) {
    if (!archivo_ || std::fseek(archivo_.get(), static_cast<long>(inicio), SEEK_SET) != 0) return false;
    posicion_ = inicio;
    numero_ = numero - 1;
    return true;
}

std::string LectorLineasCodificadas::DescribirDano() const {
    const std::string donde = T("LA LÍNEA ") + std::to_string(numero_) + " (BYTE " + std::to_string(inicio_ + 1) + ")";
    switch (motivo_) {
        case Dano::Ninguno: return "";
        case Dano::NoCodificada: return donde + " NO SE PUEDE DECODIFICAR";
        case Dano::Larga: return donde + T(" ES MÁS LARGA QUE CUALQUIER LÍNEA DEL SISTEMA");
        case Dano::Lectura: return T("NO SE PUDO LEER EL DISCO EN ") + donde;
    }
    return "";
}

}  // namespace teso

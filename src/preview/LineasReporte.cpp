#include "preview/LineasReporte.h"

#include "common/LineaCodificada.h"

#include <cstdio>

namespace teso {

LineasReporte::LineasReporte(const std::filesystem::path& ruta) : archivo_(std::fopen(ruta.c_str(), "rb")) {}

LineasReporte::Resultado LineasReporte::Siguiente(std::string& plana) {
    if (!archivo_) return Resultado::Fin;
    codificada_.clear();
    inicio_ = posicion_;
    int c = 0;
    bool leido = false;
    while ((c = getc_unlocked(archivo_.get())) != EOF) {
        ++posicion_;
        leido = true;
        if (c == '\n') break;
        if (codificada_.size() >= kLargoMaximo) {
            ++numero_;
            return Resultado::Danada;
        }
        codificada_.push_back(static_cast<char>(c));
    }
    if (!leido) return Resultado::Fin;
    ++numero_;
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

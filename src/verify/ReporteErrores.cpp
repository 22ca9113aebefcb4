#include "verify/ReporteErrores.h"

namespace teso {

namespace {
constexpr std::size_t kAnchoTexto = 80;

const char* Codigo(Estilo estilo) {
    switch (estilo) {
        case Estilo::Cursiva: return "1001";
        case Estilo::Negrita: return "1010";
        case Estilo::Normal: break;
    }
    return "1000";
}
}  // namespace

ReporteErrores::ReporteErrores(std::filesystem::path ruta) : ruta_(std::move(ruta)) {
    temporal_ = ruta_;
    temporal_ += ".parcial";
    archivo_ = std::fopen(temporal_.c_str(), "wb");
    ok_ = archivo_ != nullptr;
}

ReporteErrores::~ReporteErrores() { Descartar(); }

std::string ReporteErrores::FormarLinea(std::string_view texto, Estilo estilo) {
    std::string linea(texto.substr(0, kAnchoTexto));
    linea.append(kAnchoTexto - linea.size(), ' ');
    linea += Codigo(estilo);
    linea += "\r\n";
    return linea;
}

void ReporteErrores::Linea(std::string_view texto, Estilo estilo) {
    if (archivo_ == nullptr) return;
    const std::string linea = FormarLinea(texto, estilo);
    if (std::fwrite(linea.data(), 1, linea.size(), archivo_) != linea.size()) ok_ = false;
}

bool ReporteErrores::Cerrar() {
    if (archivo_ == nullptr) return false;
    const bool cerrado = std::fclose(archivo_) == 0;
    archivo_ = nullptr;
    std::error_code ec;
    if (ok_ && cerrado) std::filesystem::rename(temporal_, ruta_, ec);
    ok_ = ok_ && cerrado && !ec;
    if (!ok_) std::filesystem::remove(temporal_, ec);
    return ok_;
}

void ReporteErrores::Descartar() {
    if (archivo_ != nullptr) {
        std::fclose(archivo_);
        archivo_ = nullptr;
        std::error_code ec;
        std::filesystem::remove(temporal_, ec);
    }
}

}  // namespace teso

/*
 * Stores detail rows in a temporary binary file and replays them in the same order. Anotar encodes
 * each row into pendiente_ and writes the buffer out in batches. Terminar flushes, rewinds and
 * resets the person tracking, and Leer then decodes rows through Tomar, which refills the same
 * buffer from the file. A row is a head byte, the raw bytes of the amount, and then the concept,
 * description and person as length-prefixed texts, each only when present.
 */
#include "declaration/RenglonesDetalle.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace teso {

namespace {

// The first byte of a row: its heading plus one (0: none) and what follows the amount.
constexpr unsigned kMascaraRubro = 0x0FU;
constexpr unsigned kConDescripcion = 0x10U;
constexpr unsigned kPersonaNueva = 0x20U;
/// A text length that does not fit in a byte follows it in four.
constexpr unsigned char kLargoExtenso = 0xFFU;
// 1 << 20 is 1048576 bytes: the size of a write batch and the least amount read per refill.
constexpr std::size_t kTandaBytes = 1U << 20U;

}  // namespace

RenglonesDetalle::RenglonesDetalle(std::filesystem::path ruta) : ruta_(std::move(ruta)) {
    // "w+b" creates or truncates the file, and the one handle serves both the writing and the
    // later reading.
    archivo_ = std::fopen(ruta_.c_str(), "w+b");
    ok_ = archivo_ != nullptr;
}

RenglonesDetalle::~RenglonesDetalle() {
    // A file that never opened leaves nothing to remove.
    if (archivo_ == nullptr) return;
    std::fclose(archivo_);
    std::error_code ec;
    std::filesystem::remove(ruta_, ec);
}

bool RenglonesDetalle::PideDescripcion(int rubro, const std::string& concepto) const {
    // Rows in no heading never ask for a description; otherwise only the first time a (heading,
    // concept) pair is met asks.
    return rubro >= 0 && !conDescripcion_.contains({rubro, concepto});
}

void RenglonesDetalle::Anotar(int rubro, const std::string& concepto, const std::string& descripcion, double importe,
                              const std::string& persona) {
    // After any failed write nothing more is kept, so the file never has a gap in the middle.
    if (!ok_) return;
    const bool describe = PideDescripcion(rubro, concepto);
    if (describe) conDescripcion_.emplace(rubro, concepto);
    // The key is stored only on the first row and where it differs from the previous row's: rows
    // of A, A, B store it on the first and third.
    const bool personaNueva = !hayPersona_ || persona != ultimaPersona_;
    if (personaNueva) {
        ultimaPersona_ = persona;
        hayPersona_ = true;
    }
    // Heading 2 with a first concept and a new person gives 3 | 0x10 | 0x20 = 0x33.
    unsigned cabeza = rubro >= 0 ? static_cast<unsigned>(rubro + 1) & kMascaraRubro : 0U;
    if (describe) cabeza |= kConDescripcion;
    if (personaNueva) cabeza |= kPersonaNueva;
    pendiente_.push_back(static_cast<char>(cabeza));
    // The amount is copied as raw bytes; only this same object reads it back.
    char bytes[sizeof importe];
    std::memcpy(bytes, &importe, sizeof importe);
    pendiente_.append(bytes, sizeof bytes);
    if (rubro >= 0) Poner(concepto);
    if (describe) Poner(descripcion);
    if (personaNueva) Poner(persona);
    if (pendiente_.size() >= kTandaBytes) ok_ = Volcar();
}

void RenglonesDetalle::Poner(const std::string& texto) {
    // Lengths below 255 take one byte. A length of 255 or more takes the marker 0xFF and then four
    // bytes.
    if (texto.size() < kLargoExtenso) {
        pendiente_.push_back(static_cast<char>(texto.size()));
    } else {
        pendiente_.push_back(static_cast<char>(kLargoExtenso));
        const auto largo = static_cast<std::uint32_t>(texto.size());
        char bytes[sizeof largo];
        std::memcpy(bytes, &largo, sizeof largo);
        pendiente_.append(bytes, sizeof bytes);
    }
    pendiente_.append(texto);
}

bool RenglonesDetalle::Volcar() {
    const bool escrito = std::fwrite(pendiente_.data(), 1, pendiente_.size(), archivo_) == pendiente_.size();
    // The buffer is cleared even after a short write; the failure is reported through the result.
    pendiente_.clear();
    return escrito;
}

bool RenglonesDetalle::Terminar() {
    // The buffered rows must be written and flushed before the rewind. hayPersona_ restarts
    // because reading rebuilds the person key from the file.
    if (ok_) ok_ = Volcar() && std::fflush(archivo_) == 0 && std::fseek(archivo_, 0, SEEK_SET) == 0;
    pendiente_.clear();
    leido_ = 0;
    hayPersona_ = false;
    return ok_;
}

bool RenglonesDetalle::Tomar(void* destino, std::size_t cuantos) {
    // When fewer unread bytes than cuantos remain, the taken bytes are dropped and at least a
    // batch, or cuantos if larger, is appended from the file. Still falling short after that means
    // the file has ended.
    if (pendiente_.size() - leido_ < cuantos) {
        pendiente_.erase(0, leido_);
        leido_ = 0;
        const std::size_t antes = pendiente_.size();
        pendiente_.resize(antes + std::max(kTandaBytes, cuantos));
        const std::size_t leidos = std::fread(pendiente_.data() + antes, 1, pendiente_.size() - antes, archivo_);
        pendiente_.resize(antes + leidos);
        if (pendiente_.size() < cuantos) return false;
    }
    std::memcpy(destino, pendiente_.data() + leido_, cuantos);
    leido_ += cuantos;
    return true;
}

bool RenglonesDetalle::TomarTexto(std::string& texto) {
    unsigned char corto = 0;
    if (!Tomar(&corto, 1)) return false;
    std::uint32_t largo = corto;
    if (corto == kLargoExtenso && !Tomar(&largo, sizeof largo)) return false;
    texto.resize(largo);
    // An empty text needs no further read.
    return largo == 0 || Tomar(texto.data(), largo);
}

bool RenglonesDetalle::Leer(Renglon& renglon) {
    if (!ok_ || archivo_ == nullptr) return false;
    unsigned char cabeza = 0;
    if (!Tomar(&cabeza, 1) || !Tomar(&renglon.importe, sizeof renglon.importe)) return false;
    // The low four bits less one give back the heading. A head of 0 yields -1, and then no concept
    // follows.
    renglon.rubro = static_cast<int>(cabeza & kMascaraRubro) - 1;
    renglon.concepto.clear();
    renglon.descripcion.clear();
    if (renglon.rubro >= 0 && !TomarTexto(renglon.concepto)) return false;
    if ((cabeza & kConDescripcion) != 0U && !TomarTexto(renglon.descripcion)) return false;
    if ((cabeza & kPersonaNueva) != 0U) {
        if (!TomarTexto(ultimaPersona_)) return false;
        hayPersona_ = true;
    }
    // A row that comes before any person key is refused.
    if (!hayPersona_) return false;
    renglon.persona = ultimaPersona_;
    return true;
}

}  // namespace teso

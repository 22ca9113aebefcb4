/*
 * Gives the viewer block-wise access to a fixed-length record file. Abrir checks the path, the
 * length and readability, and keeps the open stream and the size measured at that moment. Total
 * and Exacto derive the record layout from that remembered size. Recorrer seeks to record
 * boundaries and reads up to 1024 records per read into one reused buffer, handing out views into
 * it. Vigente compares the size now on disk with the remembered one.
 */
#include "viewer/ArchivoRegistros.h"

#include <algorithm>
#include <system_error>

namespace teso {

namespace {

// Records read per disk read during a walk: large enough that a search over a big report is
// a few hundred reads, small enough to keep memory flat whatever the file's size.
constexpr std::int64_t kRegistrosPorBloque = 1024;

}  // namespace

ArchivoRegistros::ArchivoRegistros(std::filesystem::path ruta, int largo, std::uintmax_t tamano, std::ifstream archivo)
    : ruta_(std::move(ruta)), largo_(largo), tamano_(tamano), archivo_(std::move(archivo)) {}

std::optional<ArchivoRegistros> ArchivoRegistros::Abrir(const std::filesystem::path& ruta, int largo,
                                                        FalloApertura& fallo) {
    std::error_code ec;
    // Existence is tested first, so a missing file reports NoExiste even with a bad length.
    if (!std::filesystem::exists(ruta, ec)) {
        fallo = FalloApertura::NoExiste;
        return std::nullopt;
    }
    if (largo < kLargoMinimo) {
        fallo = FalloApertura::LargoInvalido;
        return std::nullopt;
    }
    const std::uintmax_t tamano = std::filesystem::file_size(ruta, ec);
    std::ifstream archivo;
    // Each step runs only if the previous one left ec clear, so a directory or an unreadable size
    // ends as NoLegible.
    if (!ec && std::filesystem::is_regular_file(ruta, ec) && !ec) archivo.open(ruta, std::ios::binary);
    if (ec || !archivo.is_open()) {
        fallo = FalloApertura::NoLegible;
        return std::nullopt;
    }
    return ArchivoRegistros(ruta, largo, tamano, std::move(archivo));
}

std::string ArchivoRegistros::MensajeFallo(FalloApertura fallo, const std::string& nombre) {
    switch (fallo) {
        case FalloApertura::NoExiste: return "NO SE ENCONTRO EL ARCHIVO " + nombre;
        case FalloApertura::NoLegible: return "NO SE PUDO LEER EL ARCHIVO " + nombre;
        case FalloApertura::LargoInvalido: break;
    }
    // Reached for LargoInvalido.
    return "EL ARCHIVO " + nombre + " NO TIENE EL FORMATO DE UN REPORTE";
}

std::string ArchivoRegistros::MensajeNoDisponible(const std::string& nombre) {
    return "EL ARCHIVO " + nombre + " FUE BORRADO O MODIFICADO MIENTRAS SE LO CONSULTABA. SE CIERRA EL VISOR";
}

std::int64_t ArchivoRegistros::Total() const {
    const auto largo = static_cast<std::uintmax_t>(largo_);
    // Rounds up: 250 bytes with L = 99 gives (250 + 98) / 99 = 3 records, the last of 52 bytes; 0
    // bytes gives 0.
    return static_cast<std::int64_t>((tamano_ + largo - 1) / largo);
}

bool ArchivoRegistros::Recorrer(std::int64_t desde, std::int64_t hasta,
                                const std::function<bool(std::int64_t, std::string_view)>& cada) {
    const auto largo = static_cast<std::int64_t>(largo_);
    const auto tamano = static_cast<std::int64_t>(tamano_);
    // hasta is clipped to the file and a negative desde starts at 0; when desde reaches hasta,
    // cada is never called and the result is true.
    hasta = std::min(hasta, Total());
    for (std::int64_t k = std::max<std::int64_t>(desde, 0); k < hasta;) {
        const std::int64_t cuantos = std::min(kRegistrosPorBloque, hasta - k);
        const std::int64_t inicio = k * largo;
        // The last block stops at the end of the file: with size 250 and L = 99, a walk from 0
        // reads 250 bytes, not 297.
        const std::int64_t esperados = std::min(cuantos * largo, tamano - inicio);
        bloque_.resize(static_cast<std::size_t>(esperados));
        // Clears the eof or fail state left by an earlier read that reached the end; otherwise the
        // seek and the read would not run.
        archivo_.clear();
        archivo_.seekg(inicio);
        archivo_.read(bloque_.data(), esperados);
        // A short read means the file shrank after it was opened: what was read is still
        // handed out, then the walk reports the failure.
        const auto leidos = static_cast<std::int64_t>(archivo_.gcount());
        const std::string_view datos(bloque_.data(), static_cast<std::size_t>(leidos));
        for (std::int64_t i = 0; i < cuantos; ++i) {
            const std::int64_t desplazamiento = i * largo;
            // Only the last record of a short file is cut: 250 - 198 = 52 bytes for record 2.
            const std::int64_t medida = std::min(largo, esperados - desplazamiento);
            // Bytes the shrunken file no longer has cannot be handed out.
            if (desplazamiento + medida > leidos) return false;
            if (!cada(k + i,
                      datos.substr(static_cast<std::size_t>(desplazamiento), static_cast<std::size_t>(medida)))) {
                // Stopping at the caller's request is not a failure.
                return true;
            }
        }
        k += cuantos;
    }
    return true;
}

bool ArchivoRegistros::Vigente() const {
    std::error_code ec;
    const std::uintmax_t tamano = std::filesystem::file_size(ruta_, ec);
    // Only the size is compared, so a path that is missing or unreadable counts as no longer
    // current.
    return !ec && tamano == tamano_;
}

}  // namespace teso

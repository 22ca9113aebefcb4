#include "declaration/EntradaTradicional.h"

#include <sys/random.h>
#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

namespace teso {
namespace {

/// The three keys of the traditional PKWARE encryption, as its format describes them.
class ClavesTradicionales {
public:
    explicit ClavesTradicionales(std::string_view clave) : tabla_(get_crc_table()) {
        for (const char c : clave) Actualizar(static_cast<std::uint8_t>(c));
    }

    /// Encrypts `n` bytes in place.
    void Cifrar(std::uint8_t* bytes, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint8_t claro = bytes[i];
            const std::uint32_t t = (claves_[2] & 0xFFFFU) | 2U;
            bytes[i] = static_cast<std::uint8_t>(claro ^ static_cast<std::uint8_t>((t * (t ^ 1U)) >> 8U));
            Actualizar(claro);
        }
    }

private:
    [[nodiscard]] std::uint32_t Crc(std::uint32_t crc, std::uint8_t byte) const {
        return static_cast<std::uint32_t>(tabla_[(crc ^ byte) & 0xFFU]) ^ (crc >> 8U);
    }

    void Actualizar(std::uint8_t claro) {
        claves_[0] = Crc(claves_[0], claro);
        claves_[1] = (claves_[1] + (claves_[0] & 0xFFU)) * 134775813U + 1U;
        claves_[2] = Crc(claves_[2], static_cast<std::uint8_t>(claves_[1] >> 24U));
    }

    const z_crc_t* tabla_;
    std::array<std::uint32_t, 3> claves_{0x12345678U, 0x23456789U, 0x34567890U};
};

struct CerrarArchivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Archivo = std::unique_ptr<std::FILE, CerrarArchivo>;

/// A deflate stream that is always ended.
class Deflacion {
public:
    static constexpr int kNivelMemoria = 8;  // zlib's default

    Deflacion() = default;
    ~Deflacion() { Terminar(); }
    Deflacion(const Deflacion&) = delete;
    Deflacion& operator=(const Deflacion&) = delete;

    bool Empezar() {
        Terminar();
        flujo_ = {};
        // Raw deflate at level 1 with the largest window and zlib's own memory level: libzip
        // asks for the largest memory, whose larger hash table made a payroll's final tables
        // take a tenth longer to deflate and came out no smaller.
        activa_ = deflateInit2(&flujo_, 1, Z_DEFLATED, -MAX_WBITS, kNivelMemoria, Z_DEFAULT_STRATEGY) == Z_OK;
        return activa_;
    }
    void Terminar() {
        if (activa_) deflateEnd(&flujo_);
        activa_ = false;
    }
    z_stream& Flujo() { return flujo_; }

private:
    z_stream flujo_{};
    bool activa_ = false;
};

constexpr std::size_t kLargoEncabezado = 12;
constexpr std::size_t kBloqueLectura = 256U * 1024U;

/// What libzip's source callback works on.
class Fuente {
public:
    Fuente(std::filesystem::path ruta, std::string clave, const struct stat& estado)
        : ruta_(std::move(ruta)), clave_(std::move(clave)), estado_(estado) {
        zip_error_init(&error_);
    }
    ~Fuente() { zip_error_fini(&error_); }
    Fuente(const Fuente&) = delete;
    Fuente& operator=(const Fuente&) = delete;

    zip_int64_t Atender(void* datos, zip_uint64_t largo, zip_source_cmd_t orden) {
        switch (orden) {
            case ZIP_SOURCE_OPEN: return Abrir() ? 0 : -1;
            case ZIP_SOURCE_READ: return Leer(static_cast<std::uint8_t*>(datos), largo);
            case ZIP_SOURCE_CLOSE: Cerrar(); return 0;
            case ZIP_SOURCE_STAT: return Estado(datos, largo);
            case ZIP_SOURCE_GET_FILE_ATTRIBUTES: return Atributos(datos, largo);
            case ZIP_SOURCE_ERROR: return zip_error_to_data(&error_, datos, largo);
            case ZIP_SOURCE_FREE: delete this; return 0;
            case ZIP_SOURCE_SUPPORTS:
                return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                      ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                                      ZIP_SOURCE_GET_FILE_ATTRIBUTES, -1);
            default: return Fallar(ZIP_ER_OPNOTSUPP, 0);
        }
    }

private:
    bool Falla(int codigo, int sistema) {
        zip_error_set(&error_, codigo, sistema);
        return false;
    }
    zip_int64_t Fallar(int codigo, int sistema) {
        Falla(codigo, sistema);
        return -1;
    }

    /// Takes the open file's CRC, read from its start, which it is back at after; false when
    /// it cannot be read or no longer has the size it was added with.
    bool Medir() {
        crc_ = static_cast<std::uint32_t>(crc32(0L, Z_NULL, 0));
        std::uint64_t tamano = 0;
        std::size_t n = 0;
        while ((n = std::fread(entrada_.data(), 1, entrada_.size(), archivo_.get())) > 0) {
            crc_ = static_cast<std::uint32_t>(crc32(crc_, entrada_.data(), static_cast<uInt>(n)));
            tamano += n;
        }
        if (std::ferror(archivo_.get()) != 0) return Falla(ZIP_ER_READ, errno);
        if (tamano != Tamano()) return Falla(ZIP_ER_CHANGED, 0);
        if (std::fseek(archivo_.get(), 0, SEEK_SET) != 0) return Falla(ZIP_ER_SEEK, errno);
        return true;
    }

    [[nodiscard]] std::uint64_t Tamano() const { return static_cast<std::uint64_t>(estado_.st_size); }

    bool Abrir() {
        entrada_.resize(kBloqueLectura);
        archivo_.reset(std::fopen(ruta_.c_str(), "rb"));
        if (!archivo_) return Falla(ZIP_ER_OPEN, errno);
        if (!Medir()) return false;
        if (!deflacion_.Empezar()) return Falla(ZIP_ER_ZLIB, 0);
        claves_.emplace(clave_);
        // Eleven random bytes and the check byte, encrypted like the data that follows them.
        if (getrandom(encabezado_.data(), kLargoEncabezado - 1, 0) != static_cast<ssize_t>(kLargoEncabezado - 1))
            return Falla(ZIP_ER_INTERNAL, errno);
        encabezado_[kLargoEncabezado - 1] = static_cast<std::uint8_t>(crc_ >> 24U);
        claves_->Cifrar(encabezado_.data(), kLargoEncabezado);
        enviadosEncabezado_ = 0;
        leidos_ = 0;
        finEntrada_ = false;
        terminada_ = false;
        return true;
    }

    /// Whether the file was written since it was first examined (its size or time changed).
    [[nodiscard]] bool Cambiado() const {
        struct stat ahora {};
        return ::fstat(fileno(archivo_.get()), &ahora) != 0 || ahora.st_size != estado_.st_size ||
               ahora.st_mtim.tv_sec != estado_.st_mtim.tv_sec || ahora.st_mtim.tv_nsec != estado_.st_mtim.tv_nsec;
    }

    void Cerrar() {
        deflacion_.Terminar();
        archivo_.reset();
        claves_.reset();
    }

    zip_int64_t Leer(std::uint8_t* destino, zip_uint64_t largo) {
        std::size_t dados = 0;
        while (dados < largo && enviadosEncabezado_ < kLargoEncabezado)
            destino[dados++] = encabezado_[enviadosEncabezado_++];
        z_stream& flujo = deflacion_.Flujo();
        while (dados < largo && !terminada_) {
            if (flujo.avail_in == 0 && !finEntrada_) {
                const std::size_t n = std::fread(entrada_.data(), 1, entrada_.size(), archivo_.get());
                if (std::ferror(archivo_.get()) != 0) return Fallar(ZIP_ER_READ, errno);
                leidos_ += n;
                finEntrada_ = n == 0;
                flujo.next_in = entrada_.data();
                flujo.avail_in = static_cast<uInt>(n);
            }
            const std::size_t libre = std::min<zip_uint64_t>(largo - dados, 1U << 30U);
            flujo.next_out = destino + dados;
            flujo.avail_out = static_cast<uInt>(libre);
            const int r = deflate(&flujo, finEntrada_ ? Z_FINISH : Z_NO_FLUSH);
            if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR) return Fallar(ZIP_ER_ZLIB, 0);
            const std::size_t hechos = libre - flujo.avail_out;
            claves_->Cifrar(destino + dados, hechos);
            dados += hechos;
            if (r == Z_STREAM_END) {
                terminada_ = true;
                // The data deflated must be the data the CRC was taken of.
                if (leidos_ != Tamano() || Cambiado()) return Fallar(ZIP_ER_CHANGED, 0);
            }
        }
        return static_cast<zip_int64_t>(dados);
    }

    zip_int64_t Estado(void* datos, zip_uint64_t largo) {
        if (largo < sizeof(zip_stat_t)) return Fallar(ZIP_ER_INVAL, 0);
        auto* st = static_cast<zip_stat_t*>(datos);
        zip_stat_init(st);
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
        st->size = Tamano();
        st->mtime = estado_.st_mtime;
        st->comp_method = ZIP_CM_DEFLATE;
        st->encryption_method = ZIP_EM_TRAD_PKWARE;
        if (terminada_) {
            st->valid |= ZIP_STAT_CRC;
            st->crc = crc_;
        }
        return sizeof(zip_stat_t);
    }

    zip_int64_t Atributos(void* datos, zip_uint64_t largo) const {
        if (largo < sizeof(zip_file_attributes_t)) return -1;
        auto* atributos = static_cast<zip_file_attributes_t*>(datos);
        zip_file_attributes_init(atributos);
        atributos->valid = ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES |
                           ZIP_FILE_ATTRIBUTES_GENERAL_PURPOSE_BIT_FLAGS;
        atributos->host_system = ZIP_OPSYS_UNIX;
        atributos->external_file_attributes = static_cast<zip_uint32_t>(estado_.st_mode & 0xFFFFU) << 16U;
        // Bits 1 and 2 of a deflated entry tell its level: "fast" for level 1.
        atributos->general_purpose_bit_flags = 0x0004U;
        atributos->general_purpose_bit_mask = 0x0006U;
        return sizeof(zip_file_attributes_t);
    }

    std::filesystem::path ruta_;
    std::string clave_;
    struct stat estado_;
    zip_error_t error_;
    Archivo archivo_;
    Deflacion deflacion_;
    std::optional<ClavesTradicionales> claves_;
    std::vector<std::uint8_t> entrada_;
    std::array<std::uint8_t, kLargoEncabezado> encabezado_{};
    std::size_t enviadosEncabezado_ = 0;
    std::uint32_t crc_ = 0;
    std::uint64_t leidos_ = 0;
    bool finEntrada_ = false;
    bool terminada_ = false;
};

zip_int64_t Llamada(void* estado, void* datos, zip_uint64_t largo, zip_source_cmd_t orden) {
    return static_cast<Fuente*>(estado)->Atender(datos, largo, orden);
}

}  // namespace

zip_source_t* EntradaTradicional::Crear(zip_t* zip, const std::filesystem::path& archivo, const std::string& clave,
                                        int& error) {
    struct stat estado {};
    if (::stat(archivo.c_str(), &estado) != 0 || !S_ISREG(estado.st_mode)) {
        error = errno == ENOENT ? ZIP_ER_NOENT : ZIP_ER_OPEN;
        return nullptr;
    }
    auto* fuente = new (std::nothrow) Fuente(archivo, clave, estado);
    if (fuente == nullptr) {
        error = ZIP_ER_MEMORY;
        return nullptr;
    }
    zip_source_t* creada = zip_source_function(zip, Llamada, fuente);
    if (creada == nullptr) {
        delete fuente;
        error = ZIP_ER_MEMORY;
    }
    return creada;
}

}  // namespace teso

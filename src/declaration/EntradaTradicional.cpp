#include "declaration/EntradaTradicional.h"

#include <sys/random.h>
#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <future>
#include <memory>
#include <mutex>
#include <new>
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

/// What making an entry's data gave: libzip's error code (and the system's) when it failed.
struct Hecho {
    int codigo = ZIP_ER_OK;
    int sistema = 0;
    std::uint32_t crc = 0;
};

}  // namespace

/// One entry: the file as it was examined when added, and its data as the archive stores it
/// (the encryption header, then the file deflated and encrypted), made once into a file of
/// the archive's folder, which goes with the entry.
class EntradasTradicionales::Entrada {
public:
    Entrada(std::filesystem::path ruta, std::string clave, const struct stat& estado, std::filesystem::path datos)
        : ruta_(std::move(ruta)), clave_(std::move(clave)), estado_(estado), datos_(std::move(datos)) {}
    ~Entrada() {
        std::error_code ec;
        std::filesystem::remove(datos_, ec);
    }
    Entrada(const Entrada&) = delete;
    Entrada& operator=(const Entrada&) = delete;

    /// Makes the data the first time it is asked for, from any thread; what that gave.
    const Hecho& Hacer() {
        std::call_once(una_, [this] {
            hecho_ = Empaquetar();
            hecha_.store(true);
        });
        return hecho_;
    }
    /// Whether the data is made (and `Hacer` would not wait).
    [[nodiscard]] bool Hecha() const { return hecha_.load(); }

    [[nodiscard]] const std::filesystem::path& Datos() const { return datos_; }
    [[nodiscard]] const struct stat& Estado() const { return estado_; }
    [[nodiscard]] std::uint64_t Tamano() const { return static_cast<std::uint64_t>(estado_.st_size); }

private:
    static Hecho Falla(int codigo, int sistema = 0) { return {codigo, sistema, 0}; }

    /// Whether the open file was written since it was first examined (its size or time changed).
    [[nodiscard]] bool Cambiado(std::FILE* archivo) const {
        struct stat ahora {};
        return ::fstat(fileno(archivo), &ahora) != 0 || ahora.st_size != estado_.st_size ||
               ahora.st_mtim.tv_sec != estado_.st_mtim.tv_sec || ahora.st_mtim.tv_nsec != estado_.st_mtim.tv_nsec;
    }

    Hecho Empaquetar() {
        std::vector<std::uint8_t> entrada(kBloqueLectura);
        const Archivo archivo(std::fopen(ruta_.c_str(), "rb"));
        if (!archivo) return Falla(ZIP_ER_OPEN, errno);
        // The encryption header needs the file's CRC: it is read once for it, then deflated.
        auto crc = static_cast<std::uint32_t>(crc32(0L, Z_NULL, 0));
        std::uint64_t leidos = 0;
        std::size_t n = 0;
        while ((n = std::fread(entrada.data(), 1, entrada.size(), archivo.get())) > 0) {
            crc = static_cast<std::uint32_t>(crc32(crc, entrada.data(), static_cast<uInt>(n)));
            leidos += n;
        }
        if (std::ferror(archivo.get()) != 0) return Falla(ZIP_ER_READ, errno);
        if (leidos != Tamano()) return Falla(ZIP_ER_CHANGED);
        if (std::fseek(archivo.get(), 0, SEEK_SET) != 0) return Falla(ZIP_ER_SEEK, errno);

        const Archivo salida(std::fopen(datos_.c_str(), "wb"));
        if (!salida) return Falla(ZIP_ER_TMPOPEN, errno);
        Deflacion deflacion;
        if (!deflacion.Empezar()) return Falla(ZIP_ER_ZLIB);
        ClavesTradicionales claves(clave_);
        // Eleven random bytes and the check byte, encrypted like the data that follows them.
        std::array<std::uint8_t, kLargoEncabezado> encabezado{};
        if (getrandom(encabezado.data(), kLargoEncabezado - 1, 0) != static_cast<ssize_t>(kLargoEncabezado - 1))
            return Falla(ZIP_ER_INTERNAL, errno);
        encabezado[kLargoEncabezado - 1] = static_cast<std::uint8_t>(crc >> 24U);
        claves.Cifrar(encabezado.data(), kLargoEncabezado);
        if (std::fwrite(encabezado.data(), 1, kLargoEncabezado, salida.get()) != kLargoEncabezado)
            return Falla(ZIP_ER_WRITE, errno);

        std::vector<std::uint8_t> cifrado(kBloqueLectura);
        z_stream& flujo = deflacion.Flujo();
        leidos = 0;
        bool finEntrada = false;
        int r = Z_OK;
        while (r != Z_STREAM_END) {
            if (flujo.avail_in == 0 && !finEntrada) {
                n = std::fread(entrada.data(), 1, entrada.size(), archivo.get());
                if (std::ferror(archivo.get()) != 0) return Falla(ZIP_ER_READ, errno);
                leidos += n;
                finEntrada = n == 0;
                flujo.next_in = entrada.data();
                flujo.avail_in = static_cast<uInt>(n);
            }
            flujo.next_out = cifrado.data();
            flujo.avail_out = static_cast<uInt>(cifrado.size());
            r = deflate(&flujo, finEntrada ? Z_FINISH : Z_NO_FLUSH);
            if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR) return Falla(ZIP_ER_ZLIB);
            const std::size_t hechos = cifrado.size() - flujo.avail_out;
            claves.Cifrar(cifrado.data(), hechos);
            if (std::fwrite(cifrado.data(), 1, hechos, salida.get()) != hechos) return Falla(ZIP_ER_WRITE, errno);
        }
        // The data deflated must be the data the CRC was taken of.
        if (leidos != Tamano() || Cambiado(archivo.get())) return Falla(ZIP_ER_CHANGED);
        if (std::fflush(salida.get()) != 0) return Falla(ZIP_ER_WRITE, errno);
        return {ZIP_ER_OK, 0, crc};
    }

    std::filesystem::path ruta_;
    std::string clave_;
    struct stat estado_;
    std::filesystem::path datos_;
    std::once_flag una_;
    Hecho hecho_;
    std::atomic<bool> hecha_{false};
};

namespace {

/// What libzip's source callback works on: the entry's data, copied from its file.
class Fuente {
public:
    explicit Fuente(std::shared_ptr<EntradasTradicionales::Entrada> entrada) : entrada_(std::move(entrada)) {
        zip_error_init(&error_);
    }
    ~Fuente() { zip_error_fini(&error_); }
    Fuente(const Fuente&) = delete;
    Fuente& operator=(const Fuente&) = delete;

    zip_int64_t Atender(void* datos, zip_uint64_t largo, zip_source_cmd_t orden) {
        switch (orden) {
            case ZIP_SOURCE_OPEN: return Abrir();
            case ZIP_SOURCE_READ: return Leer(datos, largo);
            case ZIP_SOURCE_CLOSE: datos_.reset(); return 0;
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
    zip_int64_t Fallar(int codigo, int sistema) {
        zip_error_set(&error_, codigo, sistema);
        return -1;
    }

    zip_int64_t Abrir() {
        // Made now unless it was made ahead.
        const Hecho& hecho = entrada_->Hacer();
        if (hecho.codigo != ZIP_ER_OK) return Fallar(hecho.codigo, hecho.sistema);
        datos_.reset(std::fopen(entrada_->Datos().c_str(), "rb"));
        return datos_ ? 0 : Fallar(ZIP_ER_OPEN, errno);
    }

    zip_int64_t Leer(void* destino, zip_uint64_t largo) {
        const std::size_t n = std::fread(destino, 1, std::min<zip_uint64_t>(largo, 1U << 30U), datos_.get());
        if (std::ferror(datos_.get()) != 0) return Fallar(ZIP_ER_READ, errno);
        return static_cast<zip_int64_t>(n);
    }

    zip_int64_t Estado(void* datos, zip_uint64_t largo) {
        if (largo < sizeof(zip_stat_t)) return Fallar(ZIP_ER_INVAL, 0);
        auto* st = static_cast<zip_stat_t*>(datos);
        zip_stat_init(st);
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
        st->size = entrada_->Tamano();
        st->mtime = entrada_->Estado().st_mtime;
        st->comp_method = ZIP_CM_DEFLATE;
        st->encryption_method = ZIP_EM_TRAD_PKWARE;
        if (entrada_->Hecha() && entrada_->Hacer().codigo == ZIP_ER_OK) {
            st->valid |= ZIP_STAT_CRC;
            st->crc = entrada_->Hacer().crc;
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
        atributos->external_file_attributes = static_cast<zip_uint32_t>(entrada_->Estado().st_mode & 0xFFFFU) << 16U;
        // Bits 1 and 2 of a deflated entry tell its level: "fast" for level 1.
        atributos->general_purpose_bit_flags = 0x0004U;
        atributos->general_purpose_bit_mask = 0x0006U;
        return sizeof(zip_file_attributes_t);
    }

    std::shared_ptr<EntradasTradicionales::Entrada> entrada_;
    zip_error_t error_;
    Archivo datos_;
};

zip_int64_t Llamada(void* estado, void* datos, zip_uint64_t largo, zip_source_cmd_t orden) {
    return static_cast<Fuente*>(estado)->Atender(datos, largo, orden);
}

}  // namespace

EntradasTradicionales::EntradasTradicionales(std::filesystem::path prefijo) : prefijo_(std::move(prefijo)) {}

EntradasTradicionales::~EntradasTradicionales() = default;

zip_source_t* EntradasTradicionales::Crear(zip_t* zip, const std::filesystem::path& archivo, const std::string& clave,
                                           int& error) {
    struct stat estado {};
    if (::stat(archivo.c_str(), &estado) != 0 || !S_ISREG(estado.st_mode)) {
        error = errno == ENOENT ? ZIP_ER_NOENT : ZIP_ER_OPEN;
        return nullptr;
    }
    auto datos = prefijo_;
    datos += "." + std::to_string(entradas_.size() + 1);
    auto entrada = std::make_shared<Entrada>(archivo, clave, estado, std::move(datos));
    auto* fuente = new (std::nothrow) Fuente(entrada);
    if (fuente == nullptr) {
        error = ZIP_ER_MEMORY;
        return nullptr;
    }
    zip_source_t* creada = zip_source_function(zip, Llamada, fuente);
    if (creada == nullptr) {
        delete fuente;
        error = ZIP_ER_MEMORY;
        return nullptr;
    }
    entradas_.push_back(std::move(entrada));
    return creada;
}

void EntradasTradicionales::Preparar(unsigned hilos) {
    // The largest first: the last entries to be made are then the short ones.
    std::vector<Entrada*> orden;
    for (const auto& entrada : entradas_) orden.push_back(entrada.get());
    std::stable_sort(orden.begin(), orden.end(),
                     [](const Entrada* a, const Entrada* b) { return a->Tamano() > b->Tamano(); });
    std::atomic<std::size_t> siguiente{0};
    const auto trabajar = [&orden, &siguiente] {
        for (std::size_t i = siguiente++; i < orden.size(); i = siguiente++) orden[i]->Hacer();
    };
    std::vector<std::future<void>> otros;
    for (unsigned h = 1; h < std::max(1U, hilos) && h < orden.size(); ++h)
        otros.push_back(std::async(std::launch::async, trabajar));
    trabajar();
    for (auto& otro : otros) otro.get();
}

}  // namespace teso

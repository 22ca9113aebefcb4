#include "declaration/EntradaTradicional.h"

#include "common/Descriptor.h"

#include <sys/random.h>
#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <future>
#include <memory>
#include <mutex>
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
    /// Ready for a new stream with the same settings.
    bool Reiniciar() { return activa_ ? deflateReset(&flujo_) == Z_OK : Empezar(); }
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
/// An entry is read, and deflated, a block at a time: the blocks of one entry are deflated on
/// every core at once, each after the last 32 KB of the block before as its dictionary, so the
/// data is what one stream would make but for a sync point between blocks.
constexpr std::size_t kBloque = 1U << 20U;
constexpr std::size_t kDiccionario = 32U * 1024U;

/// Reads exactly `n` bytes at `posicion`; false when the file has fewer or cannot be read
/// (`errno` tells which: 0 for fewer).
bool LeerEn(int descriptor, std::uint8_t* destino, std::size_t n, std::uint64_t posicion) {
    while (n > 0) {
        const ssize_t leidos = ::pread(descriptor, destino, n, static_cast<off_t>(posicion));
        if (leidos < 0 && errno == EINTR) continue;
        if (leidos <= 0) {
            if (leidos == 0) errno = 0;
            return false;
        }
        destino += leidos;
        n -= static_cast<std::size_t>(leidos);
        posicion += static_cast<std::uint64_t>(leidos);
    }
    return true;
}

/// Runs `trabajar` on the calling thread and on up to `hilos` - 1 more, and waits for all.
template <class Trabajo>
void EnHilos(unsigned hilos, std::size_t tareas, const Trabajo& trabajar) {
    std::vector<std::future<void>> otros;
    for (unsigned h = 1; h < std::max(1U, hilos) && h < tareas; ++h)
        otros.push_back(std::async(std::launch::async, trabajar));
    trabajar();
    for (auto& otro : otros) otro.get();
}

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

    /// Makes the data the first time it is asked for, from any thread, on up to `hilos`
    /// threads at once; what that gave.
    const Hecho& Hacer(unsigned hilos = 1) {
        std::call_once(una_, [this, hilos] {
            hecho_ = Empaquetar(hilos);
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

    /// The first failure of the threads that make the data, and the order of its blocks.
    struct Reparto {
        std::mutex mutex;
        std::condition_variable avance;
        std::size_t siguiente = 0;  ///< the next block to take
        std::size_t escritos = 0;   ///< blocks written, all those before this one
        std::optional<Hecho> falla;

        void Fallar(int codigo, int sistema = 0) {
            const std::lock_guard<std::mutex> guardia(mutex);
            if (!falla) falla = Falla(codigo, sistema);
            avance.notify_all();
        }
    };

    [[nodiscard]] std::size_t Bloques() const { return std::max<std::uint64_t>(1, (Tamano() + kBloque - 1) / kBloque); }
    [[nodiscard]] static std::uint64_t InicioDe(std::size_t bloque) { return std::uint64_t{bloque} * kBloque; }
    [[nodiscard]] std::size_t LargoDe(std::size_t bloque) const {
        return static_cast<std::size_t>(std::min<std::uint64_t>(kBloque, Tamano() - InicioDe(bloque)));
    }

    /// Whether the open file was written since it was first examined (its size or time changed).
    [[nodiscard]] bool Cambiado(int descriptor) const {
        struct stat ahora {};
        return ::fstat(descriptor, &ahora) != 0 || ahora.st_size != estado_.st_size ||
               ahora.st_mtim.tv_sec != estado_.st_mtim.tv_sec || ahora.st_mtim.tv_nsec != estado_.st_mtim.tv_nsec;
    }

    /// The CRC of the file's first `Tamano()` bytes, its blocks read on up to `hilos` threads.
    std::optional<std::uint32_t> Crc(int descriptor, unsigned hilos, Reparto& reparto) const {
        const std::size_t bloques = Bloques();
        std::vector<uLong> crcs(bloques);
        std::atomic<std::size_t> siguiente{0};
        EnHilos(hilos, bloques, [&] {
            std::vector<std::uint8_t> bloque(std::min<std::uint64_t>(kBloque, Tamano()));
            for (std::size_t k = siguiente++; k < bloques; k = siguiente++) {
                if (!LeerEn(descriptor, bloque.data(), LargoDe(k), InicioDe(k)))
                    return reparto.Fallar(errno == 0 ? ZIP_ER_CHANGED : ZIP_ER_READ, errno);
                crcs[k] = crc32(crc32(0L, Z_NULL, 0), bloque.data(), static_cast<uInt>(LargoDe(k)));
            }
        });
        if (reparto.falla) return std::nullopt;
        uLong crc = crcs[0];
        for (std::size_t k = 1; k < bloques; ++k) crc = crc32_combine(crc, crcs[k], static_cast<z_off_t>(LargoDe(k)));
        return static_cast<std::uint32_t>(crc);
    }

    /// Deflates block `bloque` of the file, read into `entrada` after its dictionary, into
    /// `salida`: up to a sync point, or to the end of the stream for the last block.
    bool Deflar(int descriptor, std::size_t bloque, Deflacion& deflacion, std::vector<std::uint8_t>& entrada,
                std::vector<std::uint8_t>& salida, Reparto& reparto) const {
        const std::size_t previo = bloque == 0 ? 0 : kDiccionario;
        entrada.resize(previo + LargoDe(bloque));
        if (!LeerEn(descriptor, entrada.data(), entrada.size(), InicioDe(bloque) - previo)) {
            reparto.Fallar(errno == 0 ? ZIP_ER_CHANGED : ZIP_ER_READ, errno);
            return false;
        }
        z_stream& flujo = deflacion.Flujo();
        if (!deflacion.Reiniciar() ||
            (previo > 0 && deflateSetDictionary(&flujo, entrada.data(), static_cast<uInt>(previo)) != Z_OK)) {
            reparto.Fallar(ZIP_ER_ZLIB);
            return false;
        }
        const bool ultimo = bloque + 1 == Bloques();
        flujo.next_in = entrada.data() + previo;
        flujo.avail_in = static_cast<uInt>(LargoDe(bloque));
        salida.resize(deflateBound(&flujo, LargoDe(bloque)) + 16);
        std::size_t hechos = 0;
        for (;;) {
            flujo.next_out = salida.data() + hechos;
            flujo.avail_out = static_cast<uInt>(salida.size() - hechos);
            const int r = deflate(&flujo, ultimo ? Z_FINISH : Z_SYNC_FLUSH);
            hechos = salida.size() - flujo.avail_out;
            if (r == Z_STREAM_END || (!ultimo && r == Z_OK && flujo.avail_in == 0 && flujo.avail_out > 0)) break;
            if ((r != Z_OK && r != Z_BUF_ERROR) || flujo.avail_out > 0) {
                reparto.Fallar(ZIP_ER_ZLIB);
                return false;
            }
            salida.resize(salida.size() * 2);  // a flush that did not fit goes on in more room
        }
        salida.resize(hechos);
        return true;
    }

    Hecho Empaquetar(unsigned hilos) {
        const Descriptor archivo(::open(ruta_.c_str(), O_RDONLY | O_CLOEXEC));
        if (archivo.get() < 0) return Falla(ZIP_ER_OPEN, errno);
        // The encryption header needs the file's CRC: it is read once for it, then deflated.
        Reparto reparto;
        const auto crc = Crc(archivo.get(), hilos, reparto);
        if (!crc) return *reparto.falla;

        const Archivo salida(std::fopen(datos_.c_str(), "wb"));
        if (!salida) return Falla(ZIP_ER_TMPOPEN, errno);
        ClavesTradicionales claves(clave_);
        // Eleven random bytes and the check byte, encrypted like the data that follows them.
        std::array<std::uint8_t, kLargoEncabezado> encabezado{};
        if (getrandom(encabezado.data(), kLargoEncabezado - 1, 0) != static_cast<ssize_t>(kLargoEncabezado - 1))
            return Falla(ZIP_ER_INTERNAL, errno);
        encabezado[kLargoEncabezado - 1] = static_cast<std::uint8_t>(*crc >> 24U);
        claves.Cifrar(encabezado.data(), kLargoEncabezado);
        if (std::fwrite(encabezado.data(), 1, kLargoEncabezado, salida.get()) != kLargoEncabezado)
            return Falla(ZIP_ER_WRITE, errno);

        // The blocks are deflated in any order and encrypted and written in theirs, by whichever
        // thread finishes the one that comes next; a thread takes no block too far ahead of the
        // writing, so the blocks waiting stay a few.
        const std::size_t bloques = Bloques();
        const std::size_t adelanto = 2 * std::max(1U, hilos);
        std::vector<std::vector<std::uint8_t>> listos(bloques);
        std::vector<bool> hechos(bloques, false);
        EnHilos(hilos, bloques, [&] {
            Deflacion deflacion;
            std::vector<std::uint8_t> entrada;
            std::vector<std::uint8_t> deflado;
            for (;;) {
                std::size_t k = 0;
                {
                    std::unique_lock<std::mutex> guardia(reparto.mutex);
                    reparto.avance.wait(guardia, [&] {
                        return reparto.falla || reparto.siguiente >= bloques ||
                               reparto.siguiente < reparto.escritos + adelanto;
                    });
                    if (reparto.falla || reparto.siguiente >= bloques) return;
                    k = reparto.siguiente++;
                }
                if (!Deflar(archivo.get(), k, deflacion, entrada, deflado, reparto)) return;
                const std::lock_guard<std::mutex> guardia(reparto.mutex);
                listos[k].swap(deflado);
                hechos[k] = true;
                for (std::size_t& e = reparto.escritos; e < bloques && hechos[e] && !reparto.falla; ++e) {
                    claves.Cifrar(listos[e].data(), listos[e].size());
                    if (std::fwrite(listos[e].data(), 1, listos[e].size(), salida.get()) != listos[e].size()) {
                        if (!reparto.falla) reparto.falla = Falla(ZIP_ER_WRITE, errno);
                        break;
                    }
                    std::vector<std::uint8_t>().swap(listos[e]);
                }
                reparto.avance.notify_all();
            }
        });
        if (reparto.falla) return *reparto.falla;
        // The data deflated must be the data the CRC was taken of.
        if (Cambiado(archivo.get())) return Falla(ZIP_ER_CHANGED);
        if (std::fflush(salida.get()) != 0) return Falla(ZIP_ER_WRITE, errno);
        return {ZIP_ER_OK, 0, *crc};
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
    // One entry after another, each on every thread: the blocks of the largest keep all of
    // them busy to its end.
    for (const auto& entrada : entradas_) entrada->Hacer(hilos);
}

}  // namespace teso

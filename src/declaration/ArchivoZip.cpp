/*
 * Reads and writes encrypted ZIP archives through libzip. Every write goes through Escribir: it
 * checks the inputs, picks a free temporary name beside the archive, and for Agregar or
 * PonerComentario copies the old archive there. It then opens that file with libzip, adds each
 * file as an entry, sets the comment, closes, and renames the result over the archive. Temporal
 * removes the temporary file on every exit except the final rename. Reads go through the Leer
 * template, which opens the archive read-only with consistency checks and passes the handle to a
 * lambda. Each public call ends with `error_` either cleared or set through FallarCon, and
 * exceptions become the insufficient-memory reason.
 */
#include "declaration/ArchivoZip.h"

#include "common/Texto.h"
#include "declaration/EntradaTradicional.h"

#include <zip.h>

#include <cerrno>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <random>
#include <system_error>
#include <thread>

namespace teso {
namespace {

namespace fs = std::filesystem;

// zip_discard frees an archive without writing it. This is what happens on every early return, so
// a half-built archive is dropped; the successful path closes it and releases the pointer.
struct DescartarZip {
    void operator()(zip_t* zip) const { zip_discard(zip); }
};
using ZipAbierto = std::unique_ptr<zip_t, DescartarZip>;

// Frees a source that libzip has not taken. After a successful add or replace the pointer is
// released, so the source is not freed twice.
struct LiberarFuente {
    void operator()(zip_source_t* fuente) const { zip_source_free(fuente); }
};
using Fuente = std::unique_ptr<zip_source_t, LiberarFuente>;

/// A libzip error structure that is always released.
class ErrorZip {
public:
    ErrorZip() { zip_error_init(&error_); }
    explicit ErrorZip(int codigo) { zip_error_init_with_code(&error_, codigo); }
    ~ErrorZip() { zip_error_fini(&error_); }
    ErrorZip(const ErrorZip&) = delete;
    ErrorZip& operator=(const ErrorZip&) = delete;
    zip_error_t* get() { return &error_; }
    // The libzip code left by a failed zip_source_file_create.
    [[nodiscard]] int Codigo() const { return zip_error_code_zip(&error_); }

private:
    zip_error_t error_;
};

/// The reason of a libzip failure in the system's words.
std::string Motivo(int codigoZip) {
    switch (codigoZip) {
        case ZIP_ER_NOZIP: return "NO ES UN ARCHIVO ZIP";
        case ZIP_ER_INCONS: return T("EL ARCHIVO ZIP ESTÁ DAÑADO");
        case ZIP_ER_EOF: return T("EL ARCHIVO ZIP ESTÁ INCOMPLETO");
        case ZIP_ER_NOENT: return "EL ARCHIVO NO EXISTE";
        case ZIP_ER_OPEN: return "NO SE PUEDE ABRIR EL ARCHIVO";
        case ZIP_ER_READ: return "ERROR DE LECTURA";
        case ZIP_ER_WRITE: return T("ERROR DE GRABACIÓN");
        case ZIP_ER_TMPOPEN: return "NO SE PUEDE CREAR EL ARCHIVO TEMPORAL";
        case ZIP_ER_RENAME: return "NO SE PUEDE RENOMBRAR EL ARCHIVO TEMPORAL";
        case ZIP_ER_CLOSE: return "NO SE PUEDE CERRAR EL ARCHIVO";
        case ZIP_ER_SEEK:
        case ZIP_ER_TELL: return T("ERROR DE POSICIÓN EN EL ARCHIVO");
        case ZIP_ER_MEMORY: return "MEMORIA INSUFICIENTE";
        case ZIP_ER_ENCRNOTSUPP: return "CIFRADO NO DISPONIBLE";
        case ZIP_ER_NOPASSWD:
        case ZIP_ER_WRONGPASSWD: return "CLAVE INCORRECTA";
        case ZIP_ER_INVAL: return T("DATO NO VÁLIDO");
        case ZIP_ER_CRC: return T("CONTENIDO DAÑADO (NO COINCIDE EL CRC)");
        case ZIP_ER_COMPRESSED_DATA: return T("CONTENIDO DAÑADO (DATOS COMPRIMIDOS NO VÁLIDOS)");
        // An unlisted code is shown by its number, e.g. 99 gives "ERROR DE ZIP 99".
        default: return "ERROR DE ZIP " + std::to_string(codigoZip);
    }
}

/// The reason of a failure of an open archive, with the operating system's cause when it
/// is one the user can act on.
std::string Motivo(zip_t* zip) {
    zip_error_t* error = zip_get_error(zip);
    std::string motivo = Motivo(zip_error_code_zip(error));
    // The operating system's cause is added only when libzip recorded an errno. Any other errno,
    // or none, leaves the libzip reason alone.
    if (zip_error_system_type(error) == ZIP_ET_SYS) {
        switch (zip_error_code_system(error)) {
            case ENOSPC: motivo += " (DISCO LLENO)"; break;
            case EFBIG: motivo += T(" (EL ARCHIVO EXCEDE EL TAMAÑO PERMITIDO)"); break;
            case EACCES:
            case EPERM:
            case EROFS: motivo += " (SIN PERMISO DE ESCRITURA)"; break;
            default: break;
        }
    }
    return motivo;
}

/// Opens an existing archive for reading; empty with the reason in `error` on failure.
ZipAbierto AbrirLectura(const fs::path& ruta, std::string& error) {
    int codigo = 0;
    // ZIP_CHECKCONS has libzip check the archive's consistency at open, so a damaged archive fails
    // here instead of partway through a read.
    ZipAbierto zip(zip_open(ruta.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo));
    if (!zip) error = Motivo(codigo);
    return zip;
}

/// A file name in the archive's folder that does not exist yet, for the new archive.
fs::path NombreTemporal(const fs::path& destino) {
    // A random 32-bit suffix is tried until no file has that name. A failed existence check counts
    // as taken, and the loop simply draws again.
    std::random_device azar;
    std::uniform_int_distribution<std::uint32_t> numero;
    for (;;) {
        auto candidato = destino;
        candidato += ".tmp" + std::to_string(numero(azar));
        std::error_code ec;
        if (!fs::exists(candidato, ec) && !ec) return candidato;
    }
}

/// Removes the temporary archive unless it was renamed over the real one.
class Temporal {
public:
    explicit Temporal(fs::path ruta) : ruta_(std::move(ruta)) {}
    // Runs on every way out of Escribir, exceptions included, deleting the copy or the partly
    // written file. Entregado is called only after the rename succeeds.
    ~Temporal() {
        if (pendiente_) {
            std::error_code ec;
            fs::remove(ruta_, ec);
        }
    }
    Temporal(const Temporal&) = delete;
    Temporal& operator=(const Temporal&) = delete;
    [[nodiscard]] const fs::path& Ruta() const { return ruta_; }
    void Entregado() { pendiente_ = false; }

private:
    fs::path ruta_;
    bool pendiente_ = true;
};

/// Adds one file as an encrypted entry under its bare name, replacing an entry of the same
/// name regardless of case. False with the reason in `error`.
bool AgregarEntrada(zip_t* zip, const fs::path& archivo, const std::string& clave, CifradoZip cifrado,
                    EntradasTradicionales& tradicionales, std::string& error) {
    // Only the last path component is used, so entries carry no folders.
    const std::string nombre = archivo.filename().string();
    // Traditional encryption is done by the entry's own source, which libzip then copies.
    const bool tradicional = cifrado == CifradoZip::Tradicional;
    Fuente fuente;
    if (tradicional) {
        int codigo = ZIP_ER_OK;
        fuente.reset(tradicionales.Crear(zip, archivo, clave, codigo));
        if (!fuente) {
            error = Motivo(codigo) + ": " + nombre;
            return false;
        }
    } else {
        ErrorZip errorFuente;
        // Offset 0 and length -1 make the source the whole file.
        fuente.reset(zip_source_file_create(archivo.c_str(), 0, -1, errorFuente.get()));
        if (!fuente) {
            error = Motivo(errorFuente.Codigo()) + ": " + nombre;
            return false;
        }
    }

    // The case-blind lookup lets a file named "DATOS.TXT" find an existing entry "datos.txt" and
    // replace it instead of adding a second entry.
    zip_int64_t indice = zip_name_locate(zip, nombre.c_str(), ZIP_FL_NOCASE);
    if (indice >= 0) {
        const auto entrada = static_cast<zip_uint64_t>(indice);
        // When the replace fails, `fuente` still owns the source and frees it on return.
        if (zip_file_replace(zip, entrada, fuente.get(), 0) < 0) {
            error = Motivo(zip) + ": " + nombre;
            return false;
        }
        (void)fuente.release();  // the archive owns it now
        const char* anterior = zip_get_name(zip, entrada, ZIP_FL_ENC_RAW);
        // After the replace the entry keeps its old spelling, so it is renamed to the file's
        // spelling when the two differ.
        if (anterior != nullptr && nombre != anterior && zip_file_rename(zip, entrada, nombre.c_str(), 0) < 0) {
            error = Motivo(zip) + ": " + nombre;
            return false;
        }
    } else {
        // The lookup just above found no entry of this name, so the add does not clash with one.
        indice = zip_file_add(zip, nombre.c_str(), fuente.get(), 0);
        if (indice < 0) {
            error = Motivo(zip) + ": " + nombre;
            return false;
        }
        (void)fuente.release();
    }

    // The fastest deflate level: final tables of a large payroll are tens of megabytes of
    // mostly blanks, which compress well at any level, and the clerk waits for it.
    if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(indice), ZIP_CM_DEFLATE, 1) < 0 ||
        zip_file_set_encryption(zip, static_cast<zip_uint64_t>(indice),
                                tradicional ? ZIP_EM_TRAD_PKWARE : ZIP_EM_AES_256,
                                tradicional ? nullptr : clave.c_str()) < 0) {
        error = Motivo(zip) + ": " + nombre;
        return false;
    }
    return true;
}

}  // namespace

ArchivoZip::ArchivoZip(std::filesystem::path ruta, CifradoZip cifrado) : ruta_(std::move(ruta)), cifrado_(cifrado) {}

// Returns false so that callers can end with `return FallarCon(...)`.
bool ArchivoZip::FallarCon(std::string error) {
    error_ = std::move(error);
    return false;
}

bool ArchivoZip::Crear(const std::vector<std::filesystem::path>& archivos, std::string_view clave) {
    // An empty list fails here, whereas Agregar accepts it as a success that changes nothing.
    if (archivos.empty()) return FallarCon("NO HAY ARCHIVOS PARA COMPRIMIR");
    return Escribir(true, archivos, clave, std::nullopt);
}

bool ArchivoZip::Agregar(const std::vector<std::filesystem::path>& archivos, std::string_view clave) {
    if (archivos.empty()) {
        error_.clear();
        return true;
    }
    return Escribir(false, archivos, clave, std::nullopt);
}

bool ArchivoZip::PonerComentario(std::string_view comentario) {
    // The archive comment's length is a 16-bit field. Checking here also keeps the cast in
    // Escribir from wrapping.
    if (comentario.size() > std::numeric_limits<zip_uint16_t>::max())
        return FallarCon("EL COMENTARIO DEL ARCHIVO ZIP ES DEMASIADO LARGO");
    // No files are passed, so the password check in Escribir does not apply and the empty `clave`
    // is accepted.
    return Escribir(false, {}, {}, std::string(comentario));
}

template <typename Lectura>
auto ArchivoZip::Leer(Lectura lectura) -> std::optional<decltype(lectura(std::declval<zip_t*>()))> {
    try {
        std::string motivo;
        // The handle is read-only and is discarded when the call leaves, so reading never writes
        // the archive.
        const ZipAbierto zip = AbrirLectura(ruta_, motivo);
        if (!zip) {
            FallarCon(motivo + ": " + ruta_.filename().string());
            return std::nullopt;
        }
        auto resultado = lectura(zip.get());
        error_.clear();
        return resultado;
    } catch (const std::exception&) {
        FallarCon(Motivo(ZIP_ER_MEMORY));
        return std::nullopt;
    }
}

std::optional<std::vector<std::string>> ArchivoZip::Entradas() {
    return Leer([](zip_t* zip) {
        std::vector<std::string> nombres;
        const zip_int64_t cantidad = zip_get_num_entries(zip, 0);
        for (zip_int64_t i = 0; i < cantidad; ++i) {
            const char* nombre = zip_get_name(zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
            // A name libzip cannot give becomes "", which keeps each position in the list equal to
            // its entry's index.
            nombres.emplace_back(nombre != nullptr ? nombre : "");
        }
        return nombres;
    });
}

bool ArchivoZip::Probar(std::string_view clave) {
    const std::string claveTexto(clave);
    // The lambda returns "" when every entry passes or the reason otherwise, so nullopt (archive
    // unreadable, reason already set by Leer), a reason, or "" give the three results below.
    const auto motivo = Leer([&claveTexto](zip_t* zip) -> std::string {
        const zip_int64_t cantidad = zip_get_num_entries(zip, 0);
        // One 64 KiB buffer is reused for every entry and its data thrown away: each entry is read
        // to its end so that libzip decrypts all of it and checks its CRC.
        std::vector<char> bloque(64 * 1024);
        for (zip_int64_t i = 0; i < cantidad; ++i) {
            const auto indice = static_cast<zip_uint64_t>(i);
            const char* nombre = zip_get_name(zip, indice, ZIP_FL_ENC_RAW);
            // An entry with no name is reported by its 1-based position, e.g. "3" for the third.
            const std::string entrada = nombre != nullptr ? nombre : std::to_string(i + 1);
            zip_stat_t datos;
            zip_stat_init(&datos);
            if (zip_stat_index(zip, indice, 0, &datos) < 0) return Motivo(zip) + ": " + entrada;
            // An entry fails when libzip cannot tell its encryption method or reports none.
            if ((datos.valid & ZIP_STAT_ENCRYPTION_METHOD) == 0 || datos.encryption_method == ZIP_EM_NONE)
                return T("LA ENTRADA ") + entrada + T(" NO ESTÁ CIFRADA");
            std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> leido(
                zip_fopen_index_encrypted(zip, indice, 0, claveTexto.c_str()), zip_fclose);
            if (!leido) return Motivo(zip) + ": " + entrada;
            while (true) {
                const zip_int64_t n = zip_fread(leido.get(), bloque.data(), bloque.size());
                if (n == 0) break;
                // A read error is taken from the entry's own error, not the archive's.
                if (n < 0) return Motivo(zip_error_code_zip(zip_file_get_error(leido.get()))) + ": " + entrada;
            }
        }
        return {};
    });
    if (!motivo) return false;
    if (!motivo->empty()) return FallarCon(*motivo);
    return true;
}

std::optional<std::string> ArchivoZip::Comentario() {
    return Leer([](zip_t* zip) {
        int largo = 0;
        const char* comentario = zip_get_archive_comment(zip, &largo, ZIP_FL_ENC_RAW);
        // A missing or empty comment both give "".
        if (comentario == nullptr || largo <= 0) return std::string();
        return std::string(comentario, static_cast<std::size_t>(largo));
    });
}

bool ArchivoZip::Escribir(bool desdeCero, const std::vector<std::filesystem::path>& archivos, std::string_view clave,
                          const std::optional<std::string>& comentario) {
    try {
        const std::string nombreZip = ruta_.filename().string();
        // A password is required only when entries are added.
        if (!archivos.empty() && clave.empty()) return FallarCon("FALTA LA CLAVE DEL ARCHIVO ZIP " + nombreZip);
        for (const auto& archivo : archivos) {
            std::error_code ec;
            // Every input is checked before any temporary file exists, so a missing file leaves
            // nothing behind.
            if (!fs::is_regular_file(archivo, ec))
                return FallarCon("NO SE HA ENCONTRADO " + archivo.filename().string());
        }

        Temporal temporal(NombreTemporal(ruta_));
        // ZIP_EXCL makes the open fail if another process took the temporary name after it was
        // chosen.
        int abrir = ZIP_CREATE | ZIP_EXCL;
        if (!desdeCero) {
            std::error_code ec;
            if (!fs::is_regular_file(ruta_, ec)) return FallarCon("NO SE HA ENCONTRADO " + nombreZip);
            // The old archive is never opened for writing: its copy is.
            if (!fs::copy_file(ruta_, temporal.Ruta(), fs::copy_options::none, ec))
                return FallarCon("NO SE PUEDE GRABAR EN LA CARPETA DE " + nombreZip);
            // Without ZIP_CREATE the copy must already be a readable, consistent archive, or the
            // open fails.
            abrir = ZIP_CHECKCONS;
        }

        int codigo = 0;
        ZipAbierto zip(zip_open(temporal.Ruta().c_str(), abrir, &codigo));
        if (!zip) return FallarCon(Motivo(codigo) + ": " + nombreZip);

        const std::string claveTexto(clave);
        std::string motivo;
        EntradasTradicionales tradicionales(temporal.Ruta());
        for (const auto& archivo : archivos)
            if (!AgregarEntrada(zip.get(), archivo, claveTexto, cifrado_, tradicionales, motivo))
                return FallarCon(motivo);
        // The entries' data is made on every core, then copied in order.
        tradicionales.Preparar(std::thread::hardware_concurrency());

        if (comentario &&
            zip_set_archive_comment(zip.get(), comentario->data(), static_cast<zip_uint16_t>(comentario->size())) < 0)
            return FallarCon(Motivo(zip.get()) + ": " + nombreZip);

        // The entries' data is written only at zip_close. On failure the handle is still open:
        // ZipAbierto discards it and Temporal deletes the file, and the reason is read before
        // either happens.
        if (zip_close(zip.get()) < 0) return FallarCon("NO SE PUDO GRABAR " + nombreZip + ": " + Motivo(zip.get()));
        (void)zip.release();  // closed and freed by libzip

        std::error_code ec;
        // The archive is replaced only after the new one closed successfully. If the rename fails,
        // Temporal deletes the new file.
        fs::rename(temporal.Ruta(), ruta_, ec);
        if (ec) return FallarCon("NO SE PUDO REEMPLAZAR " + nombreZip);
        temporal.Entregado();
        error_.clear();
        return true;
    } catch (const std::exception&) {
        // Allocation failures anywhere above, such as in string or vector growth, are reported as
        // insufficient memory.
        return FallarCon(Motivo(ZIP_ER_MEMORY));
    }
}

}  // namespace teso

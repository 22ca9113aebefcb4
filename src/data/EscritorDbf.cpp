/*
 * Writes dBase tables. `Crear` writes a header with zero records followed by the end mark. `Abrir`
 * reads an existing table's fields and count through `ArchivoDbf`, then reopens the file for
 * update. `Agregar` and `AgregarFormado` put each record into the `pendiente_` bytes, and `Volcar`
 * writes these after the records already on disk once they reach 1 MiB. `Cerrar` writes what is
 * pending, the end mark, and the header's date and count. `Descartar` drops all of it without
 * touching the header. The destructor calls `Cerrar` and ignores its error.
 */
#include "data/EscritorDbf.h"

#include "common/CausaSistema.h"

#include "common/Formato.h"
#include "common/Numeros.h"
#include "common/Texto.h"
#include "data/ArchivoDbf.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

namespace teso {

namespace {

/// The message of a failed write of a table (`inicio` is ASCII), with its cause ("EL DISCO
/// ESTÁ LLENO"...).
std::string Falla(const char* inicio, const std::filesystem::path& ruta, int numeroError) {
    // `CausaSistema` turns the errno captured right after the failing call into the cause text.
    return std::string(inicio) + ruta.filename().string() + "': " + CausaSistema(numeroError) + ".";
}

// Each field descriptor takes 32 bytes. The header's own leading block also takes 32, so n fields
// need 32 * (n + 1) bytes plus the 0x0D terminator.
constexpr std::size_t kLargoDescriptor = 32;
constexpr char kFinArchivo = 0x1A;
constexpr unsigned char kControladorWindows = 0x57;

// Little-endian, least significant byte first: 0x01020304 is stored as 04 03 02 01.
void PonerU32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

void PonerU16(unsigned char* p, std::uint16_t v) {
    p[0] = static_cast<unsigned char>(v & 0xFF);
    p[1] = static_cast<unsigned char>(v >> 8);
}

void PonerFechaHoy(unsigned char* p) {
    const Fecha hoy = FechaHora::Ahora().fecha;
    // The year is stored as years since 1900 in a single byte.
    p[0] = static_cast<unsigned char>((hoy.anio - 1900) & 0xFF);
    p[1] = static_cast<unsigned char>(hoy.mes);
    p[2] = static_cast<unsigned char>(hoy.dia);
}

// Checks only the length and the two dashes. The digits are judged by `Fecha::DesdeDbf`, and
// characters after the tenth are ignored.
std::optional<Fecha> FechaIso(std::string_view texto) {
    // "YYYY-MM-DD", the form dates take inside the SQL engine.
    if (texto.size() < 10 || texto[4] != '-' || texto[7] != '-') return std::nullopt;
    std::string ocho;
    ocho.append(texto.substr(0, 4)).append(texto.substr(5, 2)).append(texto.substr(8, 2));
    return Fecha::DesdeDbf(ocho);
}

std::string YaCerrada(const std::filesystem::path& ruta) {
    return T("La tabla '") + ruta.filename().string() + T("' ya fue cerrada.");
}

std::string NoCabe(const CampoDbf& campo, const std::string& valor) {
    return T("El valor '") + valor + T("' no cabe en el campo ") + campo.nombre + " (" + std::to_string(campo.ancho) +
           T(" posiciones).");
}

}  // namespace

bool FormatearNumeroDbf(const CampoDbf& campo, double numero, std::string& destino, std::string& error) {
    if (!std::isfinite(numero)) {
        error =
            T("El valor '") + Valor(numero).ComoTexto() + T("' no es un número para el campo ") + campo.nombre + ".";
        return false;
    }
    const auto ancho = static_cast<std::size_t>(campo.ancho);
    // When there are at least as many decimals as positions, there is no room for the point, so
    // the number is written with no decimals.
    const int decimales = campo.decimales < campo.ancho ? campo.decimales : 0;
    std::array<char, 400> cifras;  // NOLINT(cppcoreguidelines-pro-type-member-init): written before it is read
    const auto [fin, codigo] = numeros::CifrasFijas(cifras.data(), cifras.data() + cifras.size(), numero, decimales);
    // A buffer overflow or conversion error gives length 0, which is refused below like a number
    // too wide. Nothing reaches `destino` in either case.
    const std::size_t largo = codigo == std::errc() ? static_cast<std::size_t>(fin - cifras.data()) : 0;
    if (largo == 0 || largo > ancho) {
        error = NoCabe(campo, formato::NumeroTexto(numero));
        return false;
    }
    // Numbers stand right-aligned in their field.
    destino.append(ancho - largo, ' ').append(cifras.data(), largo);
    return true;
}

bool FormatearCampoDbf(const CampoDbf& campo, const Valor& valor, std::string& destino, std::string& error) {
    const auto ancho = static_cast<std::size_t>(campo.ancho);
    // What the field holds, before its blanks: in `cifras` for a date, the value's own text for
    // a text.
    std::array<char, 8> cifras;  // NOLINT(cppcoreguidelines-pro-type-member-init): written before it is read
    std::string_view texto;
    std::string convertido;
    // A null value blanks the whole field whatever its type, so missing trailing values in
    // `Agregar` end up as blanks.
    if (valor.EsNulo()) {
        destino.append(ancho, ' ');
        return true;
    }
    switch (campo.tipo) {
        case 'N':
        case 'F': {
            std::optional<double> numero;
            if (valor.EsNumero())
                numero = valor.Numero();
            else if (valor.EsTexto())
                numero = ArchivoDbf::NumeroCrudo(valor.Texto());
            if (!numero) {
                error =
                    T("El valor '") + valor.ComoTexto() + T("' no es un número para el campo ") + campo.nombre + ".";
                return false;
            }
            return FormatearNumeroDbf(campo, *numero, destino, error);
        }
        case 'D': {
            std::optional<Fecha> fecha;
            if (valor.EsFecha())
                fecha = valor.FechaValor();
            else if (valor.EsTexto()) {
                // The SQL engine's "YYYY-MM-DD" form is tried first, then the stored "YYYYMMDD"
                // form.
                fecha = FechaIso(valor.Texto());
                if (!fecha) fecha = Fecha::DesdeDbf(valor.Texto());
            }
            if (!fecha || !fecha->Valida()) {
                error =
                    T("El valor '") + valor.ComoTexto() + T("' no es una fecha para el campo ") + campo.nombre + ".";
                return false;
            }
            // "YYYYMMDD": a valid date has a year of four digits at most.
            const auto digitos = [&cifras](std::size_t desde, std::size_t cuantos, int numero) {
                // Writes digits from right to left, so a month of 5 becomes "05" in its two slots.
                for (std::size_t i = desde + cuantos; i-- > desde; numero /= 10)
                    cifras[i] = static_cast<char>('0' + numero % 10);
            };
            digitos(0, 4, fecha->anio);
            digitos(4, 2, fecha->mes);
            digitos(6, 2, fecha->dia);
            texto = {cifras.data(), 8};
            break;
        }
        case 'L':
            // Any nonzero number is true. Text counts as true only if, upper-cased, it is exactly
            // "T", so "S" or "yes" is stored as F.
            texto = (valor.EsNumero() ? valor.Numero() != 0 : texto::Mayusculas(valor.ComoTexto()) == "T") ? "T" : "F";
            break;
        default:
            if (valor.EsTexto()) {
                texto = valor.Texto();
            } else {
                convertido = valor.ComoTexto();
                texto = convertido;
            }
            // Text longer than its field is refused, not cut short.
            if (texto.size() > ancho) {
                error = NoCabe(campo, std::string(texto));
                return false;
            }
            break;
    }
    // Texts and dates stand left-aligned in their field.
    destino.append(texto).append(ancho - texto.size(), ' ');
    return true;
}

// Errors from this close are lost. A caller that must know whether the records reached the file
// calls `Cerrar` itself.
EscritorDbf::~EscritorDbf() {
    if (archivo_ != nullptr) {
        std::string ignorado;
        Cerrar(ignorado);
    }
}

bool EscritorDbf::Crear(const std::filesystem::path& ruta, const std::vector<CampoDbf>& campos, std::string& error) {
    // For example, 6 fields give 32 * 7 + 1 = 225 bytes of header. The record length starts at 1
    // for the deletion flag in front of each record.
    const std::size_t largoEncabezado = kLargoDescriptor * (campos.size() + 1) + 1;
    std::size_t largoRegistro = 1;
    for (const auto& campo : campos) largoRegistro += static_cast<std::size_t>(campo.ancho);
    if (campos.empty() || largoEncabezado > 0xFFFF || largoRegistro > 0xFFFF) {
        error = T("La estructura de la tabla '") + ruta.filename().string() + T("' es inválida.");
        return false;
    }
    std::string bytes(largoEncabezado, '\0');
    auto* p = reinterpret_cast<unsigned char*>(bytes.data());
    // Fixed header positions: byte 0 is the version, bytes 1 to 3 hold the date, bytes 4 to 7 the
    // record count, 8 and 9 the header length, and 10 and 11 the record length.
    p[0] = 0x03;
    PonerFechaHoy(p + 1);
    PonerU32(p + 4, 0);
    PonerU16(p + 8, static_cast<std::uint16_t>(largoEncabezado));
    PonerU16(p + 10, static_cast<std::uint16_t>(largoRegistro));
    p[29] = kControladorWindows;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        unsigned char* d = p + kLargoDescriptor * (i + 1);
        // Names are upper-cased and cut to 10 characters, so the eleventh byte stays zero.
        const std::string nombre = texto::Mayusculas(campos[i].nombre).substr(0, 10);
        // A field name fills up to 11 bytes that are already zero: it needs no terminator of its own.
        std::memcpy(d, nombre.data(), nombre.size());  // NOLINT(bugprone-not-null-terminated-result)
        // Each descriptor holds the type at byte 11, the width at byte 16 and the decimals at byte
        // 17.
        d[11] = static_cast<unsigned char>(campos[i].tipo);
        d[16] = static_cast<unsigned char>(campos[i].ancho);
        d[17] = static_cast<unsigned char>(campos[i].decimales);
    }
    p[largoEncabezado - 1] = 0x0D;
    // With no records, the end mark follows the header terminator directly.
    bytes.push_back(kFinArchivo);

    // "wb" empties any existing file at this path.
    std::FILE* archivo = std::fopen(ruta.c_str(), "wb");
    if (archivo == nullptr) {
        error = Falla("No se puede crear la tabla '", ruta, errno);
        return false;
    }
    const bool escrito = std::fwrite(bytes.data(), 1, bytes.size(), archivo) == bytes.size();
    // The close is checked too, because buffered bytes may only fail to reach the disk when the
    // file is closed.
    const bool cerrado = std::fclose(archivo) == 0;
    if (!escrito || !cerrado) {
        error = Falla("No se puede escribir la tabla '", ruta, errno);
        return false;
    }
    return true;
}

std::unique_ptr<EscritorDbf> EscritorDbf::Abrir(const std::filesystem::path& ruta, std::string& error) {
    std::vector<CampoDbf> campos;
    std::size_t largoEncabezado = 0;
    std::size_t largoRegistro = 0;
    std::uint32_t cantidad = 0;
    {
        // The reader lives in this inner block, so it is gone before the same file is opened for
        // update below.
        auto lector = ArchivoDbf::Abrir(ruta, error);
        if (!lector) return nullptr;
        campos = lector->Campos();
        cantidad = lector->CantidadRegistros();
        largoRegistro = 1;
        for (const auto& campo : campos) largoRegistro += static_cast<std::size_t>(campo.ancho);
        std::FILE* cabecera = std::fopen(ruta.c_str(), "rb");
        std::array<unsigned char, 12> inicio{};
        const bool leido =
            cabecera != nullptr && std::fread(inicio.data(), 1, inicio.size(), cabecera) == inicio.size();
        if (cabecera != nullptr) std::fclose(cabecera);
        if (!leido) {
            error = T("No se puede leer la tabla '") + ruta.filename().string() + "'.";
            return nullptr;
        }
        // The header length comes from the file itself, bytes 8 and 9, so appended records start
        // where the file's own records do.
        largoEncabezado = static_cast<std::size_t>(inicio[8] | (inicio[9] << 8));
    }
    // "r+b" keeps the existing contents. Writes then go to positions chosen with fseek.
    std::FILE* archivo = std::fopen(ruta.c_str(), "r+b");
    if (archivo == nullptr) {
        error = Falla("No se puede escribir en la tabla '", ruta, errno);
        return nullptr;
    }
    std::unique_ptr<EscritorDbf> escritor(new EscritorDbf());
    escritor->ruta_ = ruta;
    escritor->archivo_ = archivo;
    escritor->campos_ = std::move(campos);
    escritor->largoEncabezado_ = largoEncabezado;
    escritor->largoRegistro_ = largoRegistro;
    escritor->cantidadInicial_ = cantidad;
    return escritor;
}

int EscritorDbf::IndiceCampo(std::string_view nombre) const {
    for (std::size_t i = 0; i < campos_.size(); ++i)
        if (texto::IgualesSinMayusculas(campos_[i].nombre, nombre)) return static_cast<int>(i);
    return -1;
}

bool EscritorDbf::Agregar(const std::vector<Valor>& valores, std::string& error, bool borrado) {
    if (archivo_ == nullptr) {
        error = YaCerrada(ruta_);
        return false;
    }
    // Straight into the pending bytes; a value that does not fit takes its record back out.
    const std::size_t inicio = pendiente_.size();
    pendiente_.push_back(borrado ? '*' : ' ');
    static const Valor kNulo;
    for (std::size_t i = 0; i < campos_.size(); ++i) {
        const Valor& valor = i < valores.size() ? valores[i] : kNulo;
        if (!FormatearCampoDbf(campos_[i], valor, pendiente_, error)) {
            pendiente_.resize(inicio);
            return false;
        }
    }
    return Agregado(error);
}

bool EscritorDbf::AgregarFormado(std::string_view campos, std::string& error) {
    if (archivo_ == nullptr) {
        error = YaCerrada(ruta_);
        return false;
    }
    // Only the length is checked: the bytes are appended as they are, with the "not deleted" flag.
    if (campos.size() + 1 != largoRegistro_) {
        error = T("El registro no tiene el largo de los de la tabla '") + ruta_.filename().string() + "'.";
        return false;
    }
    pendiente_.push_back(' ');
    pendiente_.append(campos);
    return Agregado(error);
}

bool EscritorDbf::Agregado(std::string& error) {
    ++agregados_;
    // 1 << 20 is 1,048,576 bytes. Below that, records stay in memory until `Cerrar`.
    if (pendiente_.size() >= (1U << 20)) return Volcar(error);
    return true;
}

bool EscritorDbf::Volcar(std::string& error) {
    if (pendiente_.empty()) return true;
    // Records already on disk from this session are those appended minus those still pending. For
    // example, with 10 appended and 3 pending, 7 are already written.
    const std::uint32_t escritos = agregados_ - static_cast<std::uint32_t>(pendiente_.size() / largoRegistro_);
    // With a 225-byte header, 50-byte records, 100 initial records and 7 written, writing starts
    // at 225 + 107 * 50 = 5575. This overwrites the old end mark.
    const auto posicion = static_cast<long>(largoEncabezado_ + (cantidadInicial_ + escritos) * largoRegistro_);
    if (std::fseek(archivo_, posicion, SEEK_SET) != 0 ||
        std::fwrite(pendiente_.data(), 1, pendiente_.size(), archivo_) != pendiente_.size()) {
        error = Falla("No se puede escribir en la tabla '", ruta_, errno);
        return false;
    }
    pendiente_.clear();
    return true;
}

// Bytes already written by `Volcar` stay in the file, but the header count and end mark are not
// rewritten, so the count still gives the earlier number.
void EscritorDbf::Descartar() {
    if (archivo_ == nullptr) return;
    std::fclose(archivo_);
    archivo_ = nullptr;
    pendiente_.clear();
}

bool EscritorDbf::Cerrar(std::string& error) {
    if (archivo_ == nullptr) return true;
    bool ok = Volcar(error);
    if (ok) {
        std::array<unsigned char, 7> cabecera{};
        PonerFechaHoy(cabecera.data());
        // Seven bytes from offset 1: the three date bytes, then the four-byte count.
        PonerU32(cabecera.data() + 3, cantidadInicial_ + agregados_);
        const auto fin = static_cast<long>(largoEncabezado_ + (cantidadInicial_ + agregados_) * largoRegistro_);
        // The end mark goes right after the last record. Only then is the header updated.
        ok = std::fseek(archivo_, fin, SEEK_SET) == 0 && std::fputc(kFinArchivo, archivo_) != EOF &&
             std::fseek(archivo_, 1, SEEK_SET) == 0 &&
             std::fwrite(cabecera.data(), 1, cabecera.size(), archivo_) == cabecera.size();
        if (!ok) error = Falla("No se puede escribir en la tabla '", ruta_, errno);
    }
    // A failed close is reported only when nothing failed before, so the first error's message is
    // kept.
    if (std::fclose(archivo_) != 0 && ok) {
        ok = false;
        error = Falla("No se puede escribir en la tabla '", ruta_, errno);
    }
    // Cleared even on failure, so a second `Cerrar`, or the destructor, returns true without
    // writing anything.
    archivo_ = nullptr;
    return ok;
}

}  // namespace teso

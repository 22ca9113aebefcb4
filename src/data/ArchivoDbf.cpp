#include "data/ArchivoDbf.h"

#include "data/JuegoCaracteresDbf.h"

#include "common/Latido.h"
#include "common/Texto.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace teso {

namespace {

constexpr std::size_t kLargoDescriptor = 32;
constexpr unsigned char kFinDescriptores = 0x0D;

std::uint32_t LeerU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t LeerU16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

bool VersionConocida(unsigned char version) {
    // dBase III and IV (with or without memo) keep 3 in the low bits; FoxPro's are 0x30-0x32.
    return (version & 0x07) == 0x03 || version == 0x30 || version == 0x31 || version == 0x32;
}

int CodePageDeControlador(unsigned char controlador) {
    switch (controlador) {
        case 0x01: return 437;
        case 0x02: return 850;
        default: return 1252;
    }
}

bool EsBlanco(char c) { return c == ' ' || c == '\0'; }

/// The eight bytes from `c`, as one word.
std::uint64_t Palabra(const char* c) {
    std::uint64_t palabra = 0;
    std::memcpy(&palabra, c, sizeof palabra);
    return palabra;
}

// Bytes of a word read as eight characters, the first one lowest (x86 and ARM alike store
// words that way; a big-endian machine would need the bytes swapped).
static_assert(std::endian::native == std::endian::little);

constexpr std::uint64_t kBytes01 = 0x0101010101010101ULL;

/// How many bytes at the start of `palabra` are zero (8 when all are).
unsigned CerosAlComienzo(std::uint64_t palabra) {
    // The high bit of each byte that is not zero, without a carry from one byte to the next.
    constexpr std::uint64_t kSieteBits = 0x7F * kBytes01;
    const std::uint64_t noCeros = (((palabra & kSieteBits) + kSieteBits) | palabra) & ~kSieteBits;
    return noCeros == 0 ? 8 : static_cast<unsigned>(std::countr_zero(noCeros)) / 8;
}

/// How many of the eight characters in `palabra` are blanks (spaces or NULs) before any other.
unsigned BlancosAlComienzo(std::uint64_t palabra) {
    return CerosAlComienzo(palabra & (0xDF * kBytes01));  // ' ' and NUL differ only in bit 5
}

/// How many of the eight characters in `palabra` are digits before any other.
unsigned CifrasAlComienzo(std::uint64_t palabra) {
    // A digit is 0x30-0x39: its high half is 3, and adding 6 leaves it 3. A carry out of a
    // byte (one from 0xFA up, not a digit) only reaches characters after it.
    constexpr std::uint64_t kAltos = 0xF0 * kBytes01;
    constexpr std::uint64_t kTres = 0x30 * kBytes01;
    return CerosAlComienzo(((palabra & kAltos) ^ kTres) | (((palabra + 0x06 * kBytes01) & kAltos) ^ kTres));
}

/// The number the first `cifras` characters of `palabra` write, all of them digits (1 to 8).
std::uint64_t ValorCifras(std::uint64_t palabra, unsigned cifras) {
    // Each digit's value in its byte (digits borrow nothing), those after the number shifted
    // out and zeros before it; then pairs, fours and the eight put together by multiplying.
    std::uint64_t v = (palabra - 0x30 * kBytes01) << (8 * (8 - cifras));
    v = v * 10 + (v >> 8);
    constexpr std::uint64_t kPares = 0x000000FF000000FFULL;
    v = ((v & kPares) * (100 + (1000000ULL << 32)) + ((v >> 16) & kPares) * (1 + (10000ULL << 32))) >> 32;
    return v & 0xFFFFFFFFULL;
}

/// The common form of a stored number, blanks, an optional sign, "123" or "123.4500" with at
/// most 15 digits once the zeros that end its decimals are left out, then blanks, read in one
/// pass over the field without the general parser. The digits make an integer below 2^53 and
/// the power of ten is exact, so the one division rounds to the same double as reading the
/// decimal text does; zeros among the decimals count only once a digit follows them. False
/// for any other form (and a blank field), which the general parser reads.
bool NumeroComun(std::string_view crudo, double& numero) {
    constexpr std::size_t kDigitosMaximos = 15;
    static constexpr std::array<double, kDigitosMaximos + 1> kPotencias{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const auto digito = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c) - '0'); };
    const char* c = crudo.data();
    const char* const fin = c + crudo.size();
    if (crudo.size() <= 8) {
        // Most fields of the employer's tables are a few figures wide and hold a whole number
        // behind spaces: read at once; anything else takes the way below.
        const char* p = c;
        while (p < fin && *p == ' ') ++p;
        const char* const cifras = p;
        std::uint64_t entero = 0;
        for (; p < fin && digito(*p) < 10; ++p) entero = entero * 10 + digito(*p);
        if (p == fin && p != cifras) {
            numero = static_cast<double>(entero);
            return true;
        }
    }
    // The fields of the work tables are 32 bytes wide, most of them blanks before a number
    // with ten decimals, most of them zeros: both go eight bytes at a time where they can.
    constexpr std::uint64_t kOchoCeros = 0x3030303030303030ULL;
    for (unsigned blancos = 8; blancos == 8 && fin - c >= 8; c += blancos) blancos = BlancosAlComienzo(Palabra(c));
    while (c < fin && EsBlanco(*c)) ++c;
    if (c == fin) return false;
    const bool negativo = *c == '-';
    if (negativo || *c == '+') ++c;
    const char* const inicio = c;
    std::uint64_t entero = 0;
    if (fin - c >= 8) {
        // Up to eight digits at once; a longer whole part goes on one by one below.
        const std::uint64_t palabra = Palabra(c);
        const unsigned cifras = CifrasAlComienzo(palabra);
        if (cifras > 0) entero = ValorCifras(palabra, cifras);
        c += cifras;
    }
    for (; c < fin && digito(*c) < 10; ++c) entero = entero * 10 + digito(*c);
    const auto digitos = static_cast<std::size_t>(c - inicio);
    if (digitos == 0 || digitos > kDigitosMaximos) return false;
    std::size_t decimales = 0;
    if (c < fin && *c == '.') {
        ++c;
        if (c == fin || digito(*c) >= 10) return false;
        std::size_t ceros = 0;  // zeros not yet followed by another digit
        for (; c < fin && digito(*c) < 10; ++c) {
            if (*c == '0') {
                for (; fin - c > 8 && Palabra(c + 1) == kOchoCeros; c += 8) ceros += 8;
                ++ceros;
                continue;
            }
            decimales += ceros + 1;
            if (digitos + decimales > kDigitosMaximos) return false;
            for (; ceros > 0; --ceros) entero *= 10;
            entero = entero * 10 + digito(*c);
        }
    }
    while (c < fin && EsBlanco(*c)) ++c;
    if (c != fin) return false;
    numero = static_cast<double>(entero);
    if (decimales > 0) numero /= kPotencias[decimales];
    if (negativo) numero = -numero;
    return true;
}

std::string Nombre(const std::filesystem::path& ruta) { return ruta.filename().string(); }

}  // namespace

ArchivoDbf::~ArchivoDbf() {
    if (datos_ != nullptr) munmap(const_cast<unsigned char*>(datos_), tamano_);
    if (descriptor_ >= 0) ::close(descriptor_);
}

void ArchivoDbf::LiberarVisitadas() const {
    // A fault maps the pages of the file around the one asked for (64 KB of them by default):
    // a margin well beyond that goes too. Each call makes the other cores drop their copies of
    // the mapping's addresses, which is why it is not done every few pages.
    constexpr std::size_t kMargen = 1U << 20U;
    const auto pagina = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t primero = InicioRegistro(primeroVisitado_);
    const std::size_t desde = (primero > kMargen ? primero - kMargen : 0) / pagina * pagina;
    Soltar(desde, std::min(tamano_, InicioRegistro(ultimoAlcanzado_) + largoRegistro_ + kMargen));
}

void ArchivoDbf::Soltar(std::size_t desde, std::size_t hasta) const {
    visitas_ = 0;
    primeroVisitado_ = std::numeric_limits<std::uint32_t>::max();
    ultimoAlcanzado_ = 0;
    // A private read-only file mapping: dropped pages come back with the same bytes.
    if (hasta > desde) ::madvise(const_cast<unsigned char*>(datos_) + desde, hasta - desde, MADV_DONTNEED);
}

std::unique_ptr<ArchivoDbf> ArchivoDbf::Abrir(const std::filesystem::path& ruta, std::string& error) {
    const std::string nombre = Nombre(ruta);
    const int descriptor = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        error = T("No se puede abrir el archivo '") + nombre + "'.";
        return nullptr;
    }
    struct stat estado {};
    if (::fstat(descriptor, &estado) != 0 || !S_ISREG(estado.st_mode)) {
        ::close(descriptor);
        error = T("'") + nombre + T("' no es un archivo que pueda leerse como tabla.");
        return nullptr;
    }
    const auto tamano = static_cast<std::size_t>(estado.st_size);
    if (tamano == 0) {
        ::close(descriptor);
        error = T("El archivo '") + nombre + T("' está vacío: no es una tabla dBase.");
        return nullptr;
    }
    void* mapa = ::mmap(nullptr, tamano, PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (mapa == MAP_FAILED) {
        ::close(descriptor);
        error = T("No se puede leer el archivo '") + nombre + "'.";
        return nullptr;
    }

    std::unique_ptr<ArchivoDbf> tabla(new ArchivoDbf());
    tabla->ruta_ = ruta;
    tabla->datos_ = static_cast<const unsigned char*>(mapa);
    tabla->descriptor_ = descriptor;  // kept for `CopiarRegistro`
    tabla->tamano_ = tamano;
    tabla->identidad_ = {static_cast<std::uint64_t>(estado.st_dev), static_cast<std::uint64_t>(estado.st_ino),
                         static_cast<std::int64_t>(estado.st_size), static_cast<std::int64_t>(estado.st_mtim.tv_sec),
                         static_cast<std::int64_t>(estado.st_mtim.tv_nsec)};

    const auto falla = [&](const std::string& detalle) {
        error = T("El archivo '") + nombre + T("' no es una tabla dBase válida: ") + detalle;
        return nullptr;
    };

    const unsigned char* d = tabla->datos_;
    if (tamano < kLargoDescriptor + 1) return falla(T("el encabezado está incompleto."));
    if (!VersionConocida(d[0])) return falla(T("su primer byte no identifica una tabla dBase."));

    tabla->cantidad_ = LeerU32(d + 4);
    tabla->largoEncabezado_ = LeerU16(d + 8);
    tabla->largoRegistro_ = LeerU16(d + 10);
    tabla->codePage_ = CodePageDeControlador(d[29]);

    if (tabla->largoEncabezado_ < kLargoDescriptor + 1 || tabla->largoEncabezado_ > tamano)
        return falla(T("el largo del encabezado es inválido."));
    if (tabla->largoRegistro_ < 2) return falla(T("el largo de registro es inválido."));

    std::size_t posicion = kLargoDescriptor;
    bool terminada = false;
    std::size_t desplazamiento = 1;  // after the deletion flag
    while (posicion < tabla->largoEncabezado_) {
        if (d[posicion] == kFinDescriptores) {
            terminada = true;
            break;
        }
        if (posicion + kLargoDescriptor > tabla->largoEncabezado_) break;
        const unsigned char* descriptorCampo = d + posicion;
        CampoDbf campo;
        std::size_t largoNombre = 0;
        while (largoNombre < 11 && descriptorCampo[largoNombre] != 0) ++largoNombre;
        campo.nombre =
            std::string(SinBlancos(std::string_view(reinterpret_cast<const char*>(descriptorCampo), largoNombre)));
        campo.tipo = static_cast<char>(descriptorCampo[11]);
        campo.ancho = descriptorCampo[16];
        campo.decimales = descriptorCampo[17];
        campo.desplazamiento = static_cast<int>(desplazamiento);
        if (campo.ancho == 0 || campo.nombre.empty())
            return falla(T("la descripción del campo ") + std::to_string(tabla->campos_.size() + 1) +
                         T(" es inválida."));
        desplazamiento += static_cast<std::size_t>(campo.ancho);
        tabla->campos_.push_back(std::move(campo));
        posicion += kLargoDescriptor;
    }
    if (!terminada) return falla(T("la lista de campos no tiene su marca de fin."));
    if (tabla->campos_.empty()) return falla(T("no tiene campos."));
    if (desplazamiento != tabla->largoRegistro_) return falla(T("el largo de registro no coincide con sus campos."));

    const auto necesario = static_cast<unsigned long long>(tabla->largoEncabezado_) +
                           static_cast<unsigned long long>(tabla->cantidad_) * tabla->largoRegistro_;
    if (necesario > tamano) {
        const auto presentes = (tamano - tabla->largoEncabezado_) / tabla->largoRegistro_;
        return falla(T("el encabezado anuncia ") + std::to_string(tabla->cantidad_) +
                     T(" registros y el archivo contiene ") + std::to_string(presentes) + ".");
    }
    // Whole records past the count are records the header hides (a count lowered by hand or
    // by a writer that stopped halfway): reading up to the count would lose them unseen.
    std::size_t resto = tamano - static_cast<std::size_t>(necesario);
    if (resto > 0 && d[necesario] == 0x1A) --resto;  // the end-of-file mark
    if (const auto ocultos = resto / tabla->largoRegistro_; ocultos > 0)
        return falla(T("el encabezado anuncia ") + std::to_string(tabla->cantidad_) +
                     T(" registros y el archivo contiene ") + std::to_string(tabla->cantidad_ + ocultos) + ".");
    if (d[29] == 0) {
        // No code page named: a spreadsheet's DOS 850 is told from the text itself.
        const auto juego = JuegoCaracteresDbf::Detectar(d + tabla->largoEncabezado_, tabla->cantidad_,
                                                        tabla->largoRegistro_, tabla->campos_);
        if (juego.juego == JuegoCaracteresDbf::Juego::Dudoso) return falla(JuegoCaracteresDbf::Describir(juego));
        if (juego.juego == JuegoCaracteresDbf::Juego::Dos850) tabla->codePage_ = 850;
        tabla->LiberarPaginas();
    }
    return tabla;
}

int ArchivoDbf::IndiceCampo(std::string_view nombre) const {
    for (std::size_t i = 0; i < campos_.size(); ++i)
        if (campos_[i].nombre == nombre) return static_cast<int>(i);
    return -1;
}

bool ArchivoDbf::Borrado(std::uint32_t registro) const {
    Visitar(registro);
    return datos_[InicioRegistro(registro)] == '*';
}

void ArchivoDbf::ListarVigentes(std::vector<std::uint32_t>& registros, Latido* latido) const {
    constexpr std::size_t kBytesPorTramo = 1U << 20U;
    const auto pagina = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    registros.clear();
    registros.reserve(cantidad_);
    const std::size_t porTramo = std::max<std::size_t>(1, kBytesPorTramo / largoRegistro_);
    std::size_t soltado = 0;  // the pages before this offset are let go
    for (std::uint32_t desde = 0; desde < cantidad_;) {
        if (latido != nullptr) latido->TalVez();
        const auto hasta = static_cast<std::uint32_t>(std::min<std::size_t>(cantidad_, desde + porTramo));
        const unsigned char* marca = datos_ + InicioRegistro(desde);
        for (std::uint32_t registro = desde; registro < hasta; ++registro, marca += largoRegistro_)
            if (*marca != '*') registros.push_back(registro);
        desde = hasta;
        const std::size_t leido = InicioRegistro(desde) / pagina * pagina;
        Soltar(soltado, leido);
        soltado = leido;
    }
    Soltar(soltado, tamano_);
}

bool ArchivoDbf::LeerNumero(std::string_view crudo, double& numero) {
    if (NumeroComun(crudo, numero)) return true;
    std::string_view texto = SinBlancos(crudo);
    if (texto.empty()) return false;
    bool negativo = false;
    if (texto.front() == '+' || texto.front() == '-') {
        negativo = texto.front() == '-';
        texto.remove_prefix(1);
    }
    if (texto.empty() || texto.front() == '+' || texto.front() == '-') return false;
    double valor = 0;
    const auto [fin, codigo] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (codigo != std::errc() || fin != texto.data() + texto.size()) return false;
    // "inf" and "nan" are not numbers a dBase field holds: read as one, they would reach the
    // sums of stage 2 instead of the record check that names them.
    if (!std::isfinite(valor)) return false;
    numero = negativo ? -valor : valor;
    return true;
}

bool ArchivoDbf::Ilegible(std::uint32_t registro, std::size_t campo) const {
    return IlegibleEn(Crudo(registro, campo), campo);
}

bool ArchivoDbf::IlegibleEn(std::string_view crudo, std::size_t campo) const {
    const char tipo = campos_[campo].tipo;
    if (tipo != 'N' && tipo != 'F' && tipo != 'D') return false;
    // What `Leer` does with a field that is not blank, without making its value: a number
    // that reads is the common case, and a blank field never reads as one.
    if (double numero = 0; tipo != 'D' && LeerNumero(crudo, numero)) return false;
    const std::string_view texto = SinBlancos(crudo);
    if (texto.empty() || (tipo == 'D' && texto.find_first_not_of('0') == std::string_view::npos)) return false;
    return tipo != 'D' || !Fecha::DesdeDbf(crudo);
}

Valor ArchivoDbf::Leer(std::uint32_t registro, std::size_t campo) const {
    return Decodificar(Crudo(registro, campo), campo);
}

std::string_view ArchivoDbf::CampoEn(std::string_view registro, std::size_t campo) const {
    const CampoDbf& c = campos_[campo];
    return registro.substr(static_cast<std::size_t>(c.desplazamiento), static_cast<std::size_t>(c.ancho));
}

bool ArchivoDbf::CopiarRegistro(std::uint32_t registro, std::string& destino,
                                std::span<const std::uint32_t> siguientes) const {
    if (registro >= cantidad_ || descriptor_ < 0) return false;
    const std::size_t inicio = InicioRegistro(registro);
    const std::size_t fin = inicio + largoRegistro_;
    const auto contiene = [&](const Bloque& b) { return inicio >= b.inicio && fin <= b.inicio + b.datos.size(); };
    auto bloque = std::find_if(bloques_.begin(), bloques_.end(), contiene);
    if (bloque == bloques_.end()) {
        // The block least recently used gives way; one the walk took more than half of is
        // followed by a bigger one.
        bloque = std::min_element(bloques_.begin(), bloques_.end(),
                                  [](const Bloque& a, const Bloque& b) { return a.ultimoUso < b.ultimoUso; });
        if (!bloque->datos.empty())
            bloqueTamano_ = bloque->usados * largoRegistro_ * 2 > bloque->alcance
                                ? std::min(bloqueTamano_ * 2, kBloqueMaximo)
                                : kBloqueMinimo;
        std::size_t desde = inicio - inicio % bloqueTamano_;
        std::size_t hasta = std::min(tamano_, std::max(desde + bloqueTamano_, fin));
        bloque->alcance = hasta - desde;
        if (bloqueTamano_ == kBloqueMinimo && !siguientes.empty()) {
            const auto [primero, ultimo] = Vecinos(registro, siguientes);
            desde = InicioRegistro(primero);
            hasta = std::min(tamano_, InicioRegistro(ultimo) + largoRegistro_);
        }
        bloque->datos.resize(hasta - desde);
        const ssize_t leidos =
            ::pread(descriptor_, bloque->datos.data(), bloque->datos.size(), static_cast<off_t>(desde));
        bloque->usados = 0;
        if (leidos < 0 || static_cast<std::size_t>(leidos) < fin - desde) {
            bloque->datos.clear();
            bloque->ultimoUso = 0;
            return false;
        }
        bloque->datos.resize(static_cast<std::size_t>(leidos));
        bloque->inicio = desde;
    }
    ++bloque->usados;
    bloque->ultimoUso = ++usos_;
    destino.assign(bloque->datos.data() + (inicio - bloque->inicio), largoRegistro_);
    return true;
}

std::pair<std::uint32_t, std::uint32_t> ArchivoDbf::Vecinos(std::uint32_t registro,
                                                            std::span<const std::uint32_t> siguientes) const {
    // Records within a small block's reach on either side; the look stops at the first few
    // in a row that are not, so a walk that jumps about costs a few comparisons a read.
    constexpr std::size_t kLejanosSeguidos = 16;
    const std::uint32_t alcance = static_cast<std::uint32_t>(std::max<std::size_t>(kBloqueMinimo / largoRegistro_, 1));
    const std::size_t mirados = std::min<std::size_t>(siguientes.size(), 2U * alcance + kLejanosSeguidos);
    std::uint32_t primero = registro;
    std::uint32_t ultimo = registro;
    std::size_t lejanos = 0;
    for (std::size_t i = 0; i < mirados && lejanos < kLejanosSeguidos; ++i) {
        const std::uint32_t otro = siguientes[i];
        const bool cerca = otro < cantidad_ && (otro > registro ? otro - registro : registro - otro) <= alcance;
        if (!cerca) {
            ++lejanos;
            continue;
        }
        lejanos = 0;
        primero = std::min(primero, otro);
        ultimo = std::max(ultimo, otro);
    }
    return {primero, ultimo};
}

void ArchivoDbf::LeerEnOrden(const std::vector<std::uint32_t>& registros,
                             const std::function<void(std::size_t, std::string_view)>& alLeer) const {
    constexpr std::size_t kBytesPorLectura = 1U << 20U;
    // Copying this many bytes more costs about what one more read of the file costs.
    constexpr std::size_t kHuecoLeido = 16U << 10U;
    std::vector<char> bloque;
    std::size_t i = 0;
    while (i < registros.size()) {
        // Records i to j - 1 come in one read, from the start of the first to the end of the last.
        const std::size_t desde = InicioRegistro(registros[i]);
        std::size_t hasta = desde + largoRegistro_;
        std::size_t j = i + 1;
        for (; j < registros.size(); ++j) {
            const std::size_t inicio = InicioRegistro(registros[j]);
            if (inicio + largoRegistro_ - desde > kBytesPorLectura || inicio > hasta + kHuecoLeido) break;
            hasta = std::max(hasta, inicio + largoRegistro_);
        }
        bloque.resize(hasta - desde);
        const ssize_t leidos =
            descriptor_ < 0 ? -1 : ::pread(descriptor_, bloque.data(), bloque.size(), static_cast<off_t>(desde));
        const std::size_t validos = leidos < 0 ? 0 : static_cast<std::size_t>(leidos);
        for (; i < j; ++i) {
            const std::size_t inicio = InicioRegistro(registros[i]);
            if (inicio + largoRegistro_ - desde <= validos) {
                alLeer(i, std::string_view(bloque.data() + (inicio - desde), largoRegistro_));
            } else {
                Visitar(registros[i]);
                alLeer(i, std::string_view(reinterpret_cast<const char*>(datos_ + inicio), largoRegistro_));
            }
        }
    }
}

std::string_view ArchivoDbf::SinBlancos(std::string_view crudo) {
    std::size_t inicio = 0;
    while (inicio < crudo.size() && EsBlanco(crudo[inicio])) ++inicio;
    std::size_t fin = crudo.size();
    while (fin > inicio && EsBlanco(crudo[fin - 1])) --fin;
    return crudo.substr(inicio, fin - inicio);
}

std::string_view ArchivoDbf::TextoCrudo(std::string_view crudo) {
    std::size_t fin = crudo.size();
    while (fin > 0 && EsBlanco(crudo[fin - 1])) --fin;
    return crudo.substr(0, fin);
}

Valor ArchivoDbf::Decodificar(std::string_view crudo, std::size_t campo) const {
    switch (campos_[campo].tipo) {
        case 'N':
        case 'F': {
            double numero = 0;
            return LeerNumero(crudo, numero) ? Valor(numero) : Valor();
        }
        case 'D': {
            if (SinBlancos(crudo).empty()) return {};
            const auto fecha = Fecha::DesdeDbf(crudo);
            return fecha ? Valor(*fecha) : Valor();
        }
        case 'L': {
            const char c = crudo.empty() ? ' ' : crudo.front();
            if (c == 'T' || c == 't' || c == 'Y' || c == 'y') return Valor(-1.0);
            if (c == 'F' || c == 'f' || c == 'N' || c == 'n') return Valor(0.0);
            return {};
        }
        case 'M': return {};
        default: {
            const std::string_view texto = TextoCrudo(crudo);
            if (texto.empty()) return {};
            if (codePage_ != 1252) return Valor(texto::DesdeCodigoDos(texto, codePage_));
            return Valor(std::string(texto));
        }
    }
}

}  // namespace teso

#include "transfer/ConfiguracionFtp.h"

#include "common/ArchivoAtomico.h"
#include "common/Texto.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <system_error>

namespace teso {
namespace {

constexpr const char* kArchivo = "TESO.INI";
// The institute's host is not part of the system's documents: this reserved name never
// resolves, so the account is never offered to a guessed server. The installer writes the
// real host into TESO.INI.
constexpr const char* kServidor = "ftp.ovt.invalid";
constexpr int kPuerto = 21;
// The documents fix an ordinary FTP account for every workstation. It lives in the
// settings file so a site can change it without a new program.
constexpr const char* kUsuario = "fnlyimk";
constexpr const char* kClave = "kvnmwa5";
/// Guards against a settings file that is not one (a disk image renamed TESO.INI).
constexpr std::size_t kLargoMaximo = 64 * 1024;

std::string Mayus(std::string_view texto) { return texto::Mayusculas(texto::Recortar(texto)); }

std::optional<int> LeerPuerto(std::string_view valor) {
    valor = texto::Recortar(valor);
    int puerto = 0;
    const auto [fin, error] = std::from_chars(valor.data(), valor.data() + valor.size(), puerto);
    if (error != std::errc() || fin != valor.data() + valor.size() || puerto < 1 || puerto > 65535) return std::nullopt;
    return puerto;
}

std::optional<UsoTls> LeerTls(std::string_view valor) {
    const std::string v = Mayus(valor);
    if (v == "NO") return UsoTls::No;
    if (v == "INTENTAR") return UsoTls::Intentar;
    if (v == "REQUERIDO") return UsoTls::Requerido;
    return std::nullopt;
}

const char* TextoTls(UsoTls tls) {
    switch (tls) {
        case UsoTls::Intentar: return "intentar";
        case UsoTls::Requerido: return "requerido";
        case UsoTls::No: break;
    }
    return "no";
}

}  // namespace

ConfiguracionFtp ConfiguracionFtp::Predeterminada() { return {kServidor, kPuerto, kUsuario, kClave, UsoTls::No}; }

std::filesystem::path ConfiguracionFtp::Ruta(const CarpetaPrograma& programa) { return programa.Raiz() / kArchivo; }

ConfiguracionFtp ConfiguracionFtp::DesdeTexto(std::string_view ini) {
    ConfiguracionFtp c = Predeterminada();
    bool enFtp = false;
    std::size_t inicio = 0;
    while (inicio < ini.size()) {
        auto fin = ini.find('\n', inicio);
        if (fin == std::string_view::npos) fin = ini.size();
        std::string_view linea = ini.substr(inicio, fin - inicio);
        inicio = fin + 1;
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        linea = texto::Recortar(linea);
        if (linea.empty() || linea.front() == ';' || linea.front() == '#') continue;
        if (linea.front() == '[') {
            enFtp = Mayus(linea) == "[FTP]";
            continue;
        }
        const auto igual = linea.find('=');
        if (!enFtp || igual == std::string_view::npos) continue;
        const std::string clave = Mayus(linea.substr(0, igual));
        const std::string valor(texto::Recortar(linea.substr(igual + 1)));
        // A key written empty stays empty: the connection then refuses to start and says
        // which data to check.
        if (clave == "SERVIDOR") {
            c.servidor = valor;
        } else if (clave == "PUERTO") {
            c.puerto = LeerPuerto(valor).value_or(kPuerto);
        } else if (clave == "USUARIO") {
            c.usuario = valor;
        } else if (clave == "CLAVE") {
            c.clave = valor;
        } else if (clave == "TLS") {
            c.tls = LeerTls(valor).value_or(UsoTls::No);
        }
    }
    return c;
}

std::string ConfiguracionFtp::ATexto() const {
    return "[FTP]\r\nServidor=" + servidor + "\r\nPuerto=" + std::to_string(puerto) + "\r\nUsuario=" + usuario +
           "\r\nClave=" + clave + "\r\nTLS=" + TextoTls(tls) + "\r\n";
}

bool ConfiguracionFtp::Grabar(const CarpetaPrograma& programa) const {
    ArchivoAtomico archivo(Ruta(programa));
    if (!archivo.Abierto()) return false;
    archivo.Escribir(ATexto());
    if (!archivo.Confirmar()) return false;
    // The file holds the account's password: only the workstation user who owns the
    // program folder may read it.
    std::error_code ec;
    std::filesystem::permissions(Ruta(programa),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
    return !ec;
}

ConfiguracionFtp ConfiguracionFtp::Leer(const CarpetaPrograma& programa) {
    const auto ruta = Ruta(programa);
    std::error_code ec;
    if (!std::filesystem::exists(ruta, ec) && !ec) {
        const auto c = Predeterminada();
        c.Grabar(programa);
        return c;
    }
    std::ifstream entrada(ruta, std::ios::binary);
    if (!entrada) return Predeterminada();
    std::string texto(kLargoMaximo, '\0');
    entrada.read(texto.data(), static_cast<std::streamsize>(texto.size()));
    texto.resize(static_cast<std::size_t>(entrada.gcount()));
    return DesdeTexto(texto);
}

}  // namespace teso

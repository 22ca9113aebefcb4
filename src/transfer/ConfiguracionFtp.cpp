#include "transfer/ConfiguracionFtp.h"

#include "common/ArchivoAtomico.h"
#include "common/Texto.h"
#include "common/TextoIni.h"

#include <algorithm>
#include <charconv>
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

}  // namespace

const char* TextoTls(UsoTls tls) {
    switch (tls) {
        case UsoTls::Intentar: return "intentar";
        case UsoTls::Requerido: return "requerido";
        case UsoTls::No: break;
    }
    return "no";
}

ConfiguracionFtp ConfiguracionFtp::Predeterminada() {
    ConfiguracionFtp c;
    c.servidor = kServidor;
    c.puerto = kPuerto;
    c.usuario = kUsuario;
    c.clave = kClave;
    return c;
}

std::filesystem::path ConfiguracionFtp::Ruta(const CarpetaPrograma& programa) { return programa.Raiz() / kArchivo; }

ConfiguracionFtp ConfiguracionFtp::DesdeTexto(std::string_view ini) {
    ConfiguracionFtp c = Predeterminada();
    // As in any INI file a key written twice takes its last value; an unreadable value is
    // remembered only while no later line of the key corrects it.
    std::string errorPuerto;
    std::string errorTls;
    // A key written empty stays empty: the connection then refuses to start and says which
    // data to check.
    for (const auto& [clave, valor] : ValoresIni(ini, "FTP")) {
        if (clave == "SERVIDOR") {
            c.servidor = valor;
        } else if (clave == "PUERTO") {
            const auto puerto = LeerPuerto(valor);
            if (puerto) c.puerto = *puerto;
            errorPuerto = puerto ? std::string()
                                 : T("EL VALOR DE Puerto= EN TESO.INI NO ES VÁLIDO (\"") + valor +
                                       T("\"): DEBE SER UN NÚMERO DE 1 A 65535\r");
        } else if (clave == "USUARIO") {
            c.usuario = valor;
        } else if (clave == "CLAVE") {
            c.clave = valor;
        } else if (clave == "TLS") {
            const auto tls = LeerTls(valor);
            // Never plain FTP by mistake: until corrected the value counts as required.
            c.tls = tls.value_or(UsoTls::Requerido);
            errorTls = tls ? std::string()
                           : T("EL VALOR DE TLS= EN TESO.INI NO ES VÁLIDO (\"") + valor +
                                 T("\"): DEBE SER no, intentar O requerido\r");
        } else if (clave == "CA") {
            c.ca = valor;
        }
    }
    c.invalido = errorPuerto + errorTls;
    return c;
}

ConfiguracionFtp ConfiguracionFtp::ConCambios(const std::vector<std::pair<std::string, std::string>>& cambios) const {
    std::string texto = ATexto();
    std::string controles;
    for (const auto& [ajuste, valor] : cambios) {
        const bool control = std::any_of(valor.begin(), valor.end(),
                                         [](char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F; });
        if (control) {
            controles += T("EL VALOR DE ") + ajuste + T("= NO PUEDE TENER SALTOS DE LÍNEA NI CARACTERES DE CONTROL\r");
            continue;
        }
        texto.append(ajuste).append("=").append(valor).append("\r\n");
    }
    ConfiguracionFtp resultado = DesdeTexto(texto);
    resultado.invalido += controles;
    return resultado;
}

std::string ConfiguracionFtp::ATexto() const { return "[FTP]\r\n" + Cuerpo(); }

std::string ConfiguracionFtp::Cuerpo() const {
    return "Servidor=" + servidor + "\r\nPuerto=" + std::to_string(puerto) + "\r\nUsuario=" + usuario +
           "\r\nClave=" + clave + "\r\nTLS=" + TextoTls(tls) + "\r\nCA=" + ca + "\r\n";
}

bool ConfiguracionFtp::Grabar(const CarpetaPrograma& programa) const {
    // Other sections of the file (the archive's settings) are kept as they are.
    const auto anterior = LeerArchivoIni(Ruta(programa));
    ArchivoAtomico archivo(Ruta(programa));
    // The file holds the account's password: only the workstation user who owns the
    // program folder may read it, from its first byte on.
    if (!archivo.Abierto() || !archivo.SoloDelDueno()) return false;
    archivo.Escribir(anterior ? ReemplazarSeccionIni(*anterior, "FTP", Cuerpo()) : ATexto());
    return archivo.Confirmar();
}

ConfiguracionFtp ConfiguracionFtp::Leer(const CarpetaPrograma& programa) {
    const auto ruta = Ruta(programa);
    std::error_code ec;
    if (!std::filesystem::exists(ruta, ec) && !ec) {
        Predeterminada().Grabar(programa);
        return Predeterminada();
    }
    const auto texto = LeerArchivoIni(ruta);
    return texto ? DesdeTexto(*texto) : Predeterminada();
}

}  // namespace teso

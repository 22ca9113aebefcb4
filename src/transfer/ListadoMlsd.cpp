#include "transfer/ListadoMlsd.h"

#include "common/Texto.h"

#include <charconv>

namespace teso {
namespace {

/// The longest name a found-file record holds (260 characters with the terminating NUL).
constexpr std::size_t kLargoMaximoNombre = 259;

bool NombreSeguro(std::string_view nombre) {
    if (nombre.empty() || nombre.size() > kLargoMaximoNombre || nombre == "." || nombre == "..") return false;
    for (const char c : nombre) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

/// Reads the facts of one line into `archivo`; false when they are not "name=value;" pairs.
bool LeerHechos(std::string_view hechos, ArchivoRemoto& archivo, bool& esArchivo) {
    esArchivo = true;
    std::size_t inicio = 0;
    while (inicio < hechos.size()) {
        auto fin = hechos.find(';', inicio);
        if (fin == std::string_view::npos) fin = hechos.size();
        const std::string_view hecho = hechos.substr(inicio, fin - inicio);
        inicio = fin + 1;
        if (hecho.empty()) continue;
        const auto igual = hecho.find('=');
        if (igual == std::string_view::npos || igual == 0) return false;
        const std::string nombre = texto::Mayusculas(hecho.substr(0, igual));
        const std::string_view valor = hecho.substr(igual + 1);
        if (nombre == "TYPE") {
            esArchivo = texto::IgualesSinMayusculas(valor, "file");
        } else if (nombre == "SIZE") {
            std::int64_t tamano = 0;
            const auto [ptr, ec] = std::from_chars(valor.data(), valor.data() + valor.size(), tamano);
            if (ec != std::errc() || ptr != valor.data() + valor.size() || tamano < 0) return false;
            archivo.tamano = tamano;
        } else if (nombre == "MODIFY") {
            archivo.modificado = std::string(valor);
        }
    }
    return true;
}

}  // namespace

std::optional<std::vector<ArchivoRemoto>> LeerListadoMlsd(std::string_view cuerpo, std::string& error) {
    error.clear();
    if (cuerpo.size() > kLargoMaximoListado) {
        error = T("EL SERVIDOR ENVIÓ UNA LISTA DE ARCHIVOS DEMASIADO GRANDE");
        return std::nullopt;
    }
    std::vector<ArchivoRemoto> archivos;
    std::size_t inicio = 0;
    long numero = 0;
    while (inicio < cuerpo.size()) {
        auto fin = cuerpo.find('\n', inicio);
        if (fin == std::string_view::npos) fin = cuerpo.size();
        std::string_view linea = cuerpo.substr(inicio, fin - inicio);
        inicio = fin + 1;
        ++numero;
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        if (linea.empty()) continue;
        const auto blanco = linea.find(' ');
        ArchivoRemoto archivo;
        bool esArchivo = true;
        if (blanco == std::string_view::npos || !LeerHechos(linea.substr(0, blanco), archivo, esArchivo)) {
            error = T("EL SERVIDOR ENVIÓ UNA LISTA DE ARCHIVOS NO VÁLIDA (LÍNEA ") + std::to_string(numero) + ")";
            return std::nullopt;
        }
        archivo.nombre = std::string(linea.substr(blanco + 1));
        if (esArchivo && NombreSeguro(archivo.nombre)) archivos.push_back(std::move(archivo));
    }
    return archivos;
}

}  // namespace teso

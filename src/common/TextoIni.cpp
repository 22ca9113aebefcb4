/*
 * Reads a settings file's text, capped in size, and walks its lines either to collect one
 * section's key and value pairs or to rewrite one section. ValoresIni and ReemplazarSeccionIni
 * both track the current section through AbreSeccion, in capitals, so section names match whatever
 * their letter case. Lines before any header belong to a section with an empty name.
 */
#include "common/TextoIni.h"

#include "common/Partes.h"
#include "common/Texto.h"

#include <fstream>

namespace teso {
namespace {

/// The section a line opens ("[FTP]" gives "FTP", in capitals), or nothing.
bool AbreSeccion(std::string_view linea, std::string& seccion) {
    // A line counts as a header whenever it starts with "[" after trimming; without "]" the rest
    // of the line is the name ("[ftp" gives "FTP"), and text after "]" is ignored.
    linea = texto::Recortar(linea);
    if (linea.empty() || linea.front() != '[') return false;
    const auto cierre = linea.find(']');
    seccion =
        texto::Mayusculas(texto::Recortar(linea.substr(1, cierre == std::string_view::npos ? linea.npos : cierre - 1)));
    return true;
}

}  // namespace

std::optional<std::string> LeerArchivoIni(const std::filesystem::path& ruta) {
    constexpr std::size_t kLargoMaximo = 64 * 1024;
    std::ifstream entrada(ruta, std::ios::binary);
    if (!entrada) return std::nullopt;
    // At most 64 KiB is read; gcount then shrinks the buffer to the bytes actually read, so a
    // longer file is cut at that length.
    std::string texto(kLargoMaximo, '\0');
    entrada.read(texto.data(), static_cast<std::streamsize>(texto.size()));
    texto.resize(static_cast<std::size_t>(entrada.gcount()));
    return texto;
}

std::vector<ValorIni> ValoresIni(std::string_view ini, std::string_view seccion) {
    const std::string buscada = texto::Mayusculas(seccion);
    std::vector<ValorIni> valores;
    std::string actual;
    for (std::string_view linea : Lineas(ini)) {
        // A header line is consumed here and changes the current section, even when it is the
        // section sought.
        if (AbreSeccion(linea, actual)) continue;
        linea = texto::Recortar(linea);
        if (actual != buscada || linea.empty() || linea.front() == ';' || linea.front() == '#') continue;
        const auto igual = linea.find('=');
        if (igual == std::string_view::npos) continue;
        // The split is at the first "=": "Clave = a=b" gives key "CLAVE" and value "a=b"; "=x"
        // gives an empty key.
        valores.emplace_back(texto::Mayusculas(texto::Recortar(linea.substr(0, igual))),
                             std::string(texto::Recortar(linea.substr(igual + 1))));
    }
    return valores;
}

std::string ReemplazarSeccionIni(std::string_view ini, std::string_view seccion, std::string_view cuerpo) {
    const std::string buscada = texto::Mayusculas(seccion);
    std::string resultado;
    std::string actual;
    bool puesta = false;
    for (const std::string_view linea : Lineas(ini)) {
        // The body goes where the first header of the section stood; that header is rewritten with
        // `seccion` as given, not in capitals.
        if (AbreSeccion(linea, actual) && actual == buscada) {
            if (!puesta) resultado += "[" + std::string(seccion) + "]\r\n" + std::string(cuerpo);
            puesta = true;
            continue;
        }
        // Every line under the section is dropped, including lines under any later header of the
        // same name.
        if (actual == buscada) continue;
        resultado += std::string(linea) + "\r\n";
    }
    // The body is appended as given, so it must end in a line break for anything placed after it
    // to start on a line of its own.
    if (!puesta) resultado += "[" + std::string(seccion) + "]\r\n" + std::string(cuerpo);
    return resultado;
}

}  // namespace teso

#include "transfer/ListadoList.h"

#include "common/Partes.h"
#include "common/Texto.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace teso {
namespace {

/// A word of a line and where it starts.
struct Palabra {
    std::string_view texto;
    std::size_t desde = 0;
};

/// The first `cuantas` blank-separated words of `linea` (fewer when it has fewer).
std::vector<Palabra> Palabras(std::string_view linea, std::size_t cuantas) {
    std::vector<Palabra> palabras;
    std::size_t i = 0;
    while (palabras.size() < cuantas) {
        while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
        if (i >= linea.size()) break;
        const std::size_t desde = i;
        while (i < linea.size() && linea[i] != ' ' && linea[i] != '\t') ++i;
        palabras.push_back({linea.substr(desde, i - desde), desde});
    }
    return palabras;
}

/// The whole of `texto` as a number of at most `maximo` digits; nullopt otherwise.
std::optional<long long> Numero(std::string_view texto, std::size_t maximo = 18) {
    if (texto.empty() || texto.size() > maximo) return std::nullopt;
    long long valor = 0;
    const auto [fin, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (ec != std::errc() || fin != texto.data() + texto.size() || valor < 0) return std::nullopt;
    return valor;
}

/// "Jan" to "Dec" (any letter case) as 1 to 12; 0 for anything else.
int Mes(std::string_view texto) {
    static constexpr std::array<std::string_view, 12> kMeses = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const std::string mayus = texto::Mayusculas(texto);
    for (std::size_t i = 0; i < kMeses.size(); ++i)
        if (mayus == kMeses[i]) return static_cast<int>(i) + 1;
    return 0;
}

/// "HH:MM" into hours and minutes; false when it is not a time of day.
bool HoraMinuto(std::string_view texto, int& hora, int& minuto) {
    const auto dos = texto.find(':');
    if (dos == std::string_view::npos) return false;
    const auto h = Numero(texto.substr(0, dos), 2);
    const auto m = Numero(texto.substr(dos + 1), 2);
    if (!h || !m || *h > 23 || *m > 59) return false;
    hora = static_cast<int>(*h);
    minuto = static_cast<int>(*m);
    return true;
}

std::string Modificado(const FechaHora& m) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%04d%02d%02d%02d%02d%02d", m.fecha.anio, m.fecha.mes, m.fecha.dia, m.hora,
                  m.minuto, m.segundo);
    return texto;
}

/// What one line says: a file, something else to leave out, or not a listing line.
enum class Renglon { Archivo, Otro, Invalido };

/// A Unix line: type and permissions, links, owner, [group,] size, month, day, year or
/// time, name.
Renglon LineaUnix(std::string_view linea, const Fecha& hoy, ArchivoRemoto& archivo) {
    const auto palabras = Palabras(linea, 9);
    if (palabras.size() < 8 || palabras[0].texto.size() < 10) return Renglon::Invalido;
    // The month comes after the size; with no group column the size is the fourth word.
    for (std::size_t m = 4; m + 2 < palabras.size(); ++m) {
        const int mes = Mes(palabras[m].texto);
        const auto tamano = Numero(palabras[m - 1].texto);
        const auto dia = Numero(palabras[m + 1].texto, 2);
        if (mes == 0 || !tamano || !dia || *dia < 1 || *dia > 31) continue;
        const Palabra& cuando = palabras[m + 2];
        FechaHora momento;
        momento.fecha = {hoy.anio, mes, static_cast<int>(*dia)};
        if (const auto anio = Numero(cuando.texto, 4); anio && cuando.texto.size() == 4) {
            momento.fecha.anio = static_cast<int>(*anio);
        } else if (!HoraMinuto(cuando.texto, momento.hora, momento.minuto)) {
            continue;
        } else {
            // Without a year: within the last twelve months, a day of grace for clocks ahead.
            if (mes * 100 + *dia > hoy.mes * 100 + hoy.dia + 1) --momento.fecha.anio;
        }
        const std::size_t finFecha = cuando.desde + cuando.texto.size();
        if (finFecha + 1 >= linea.size()) return Renglon::Invalido;
        if (palabras[0].texto.front() != '-') return Renglon::Otro;
        archivo.nombre = std::string(linea.substr(finFecha + 1));
        archivo.tamano = *tamano;
        archivo.modificado = momento.fecha.Valida() ? Modificado(momento) : std::string();
        archivo.horaUtc = false;
        return Renglon::Archivo;
    }
    return Renglon::Invalido;
}

/// A Windows line: MM-DD-YY[YY], hh:mmAM/PM, size or "<DIR>", name.
Renglon LineaWindows(std::string_view linea, ArchivoRemoto& archivo) {
    const auto palabras = Palabras(linea, 3);
    if (palabras.size() < 3) return Renglon::Invalido;
    const auto partes = Partes(palabras[0].texto, '-');
    if (partes.size() != 3) return Renglon::Invalido;
    const auto mes = Numero(partes[0], 2);
    const auto dia = Numero(partes[1], 2);
    auto anio = Numero(partes[2], 4);
    if (!mes || !dia || !anio || (partes[2].size() != 2 && partes[2].size() != 4)) return Renglon::Invalido;
    if (partes[2].size() == 2) *anio += *anio < 70 ? 2000 : 1900;
    std::string_view hora = palabras[1].texto;
    if (hora.size() < 3) return Renglon::Invalido;
    const std::string sufijo = texto::Mayusculas(hora.substr(hora.size() - 2));
    if (sufijo != "AM" && sufijo != "PM") return Renglon::Invalido;
    hora.remove_suffix(2);
    FechaHora momento;
    momento.fecha = {static_cast<int>(*anio), static_cast<int>(*mes), static_cast<int>(*dia)};
    if (!HoraMinuto(hora, momento.hora, momento.minuto) || momento.hora < 1 || momento.hora > 12)
        return Renglon::Invalido;
    momento.hora = momento.hora % 12 + (sufijo == "PM" ? 12 : 0);
    const Palabra& tamano = palabras[2];
    const std::size_t finTamano = tamano.desde + tamano.texto.size();
    std::size_t nombre = finTamano;
    while (nombre < linea.size() && linea[nombre] == ' ') ++nombre;
    if (nombre >= linea.size()) return Renglon::Invalido;
    if (tamano.texto == "<DIR>") return Renglon::Otro;
    const auto bytes = Numero(tamano.texto);
    if (!bytes) return Renglon::Invalido;
    archivo.nombre = std::string(linea.substr(nombre));
    archivo.tamano = *bytes;
    archivo.modificado = momento.fecha.Valida() ? Modificado(momento) : std::string();
    archivo.horaUtc = false;
    return Renglon::Archivo;
}

}  // namespace

std::optional<std::vector<ArchivoRemoto>> LeerListadoList(std::string_view cuerpo, const Fecha& hoy,
                                                          std::string& error) {
    if (!ListadoDeLargoAdmisible(cuerpo, error)) return std::nullopt;
    std::vector<ArchivoRemoto> archivos;
    long numero = 0;
    for (const std::string_view linea : Lineas(cuerpo)) {
        ++numero;
        if (texto::Recortar(linea).empty()) continue;
        const auto primera = Palabras(linea, 2);
        if (primera.size() == 2 && texto::IgualesSinMayusculas(primera[0].texto, "total") && Numero(primera[1].texto))
            continue;
        ArchivoRemoto archivo;
        const bool windows = !linea.empty() && linea.front() >= '0' && linea.front() <= '9';
        const Renglon renglon = windows ? LineaWindows(linea, archivo) : LineaUnix(linea, hoy, archivo);
        if (renglon == Renglon::Invalido) {
            error = T("EL SERVIDOR ENVIÓ UNA LISTA DE ARCHIVOS NO VÁLIDA (LÍNEA ") + std::to_string(numero) + ")";
            return std::nullopt;
        }
        if (renglon == Renglon::Archivo && NombreRemotoSeguro(archivo.nombre)) archivos.push_back(std::move(archivo));
    }
    return archivos;
}

}  // namespace teso

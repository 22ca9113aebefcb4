#include "common/Numeros.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace teso::numeros {

namespace {

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

bool EsBlancoVal(char c) { return c == ' ' || c == '\t' || c == '\n'; }

/// Converts a normalized text ("-", digits, ".", digits, "e", sign, digits) to a double.
/// A value beyond the range of a double gives 0: the platform stops with an overflow there,
/// and a number field of the system never holds such a value.
double Convertir(const std::string& normal) {
    double resultado = 0.0;
    const auto [fin, error] = std::from_chars(normal.data(), normal.data() + normal.size(), resultado);
    (void)fin;
    if (error != std::errc{}) return 0.0;
    return resultado;
}

/// The value of a text of one to fifteen figures and blanks (`blanco`): before and after the
/// figures, and between them too when `blancosEntreCifras`; nullopt for any other text. Most
/// texts read as numbers (a regime "01", a document) are of this form: they are read here
/// without building a normal form, to the same value (fifteen figures are exact in a double).
std::optional<double> CifrasSolas(std::string_view texto, bool blancosEntreCifras, bool (*blanco)(char)) {
    constexpr int kCifrasMaximas = 15;
    std::uint64_t entero = 0;
    int cifras = 0;
    bool blancoTrasCifras = false;
    for (const char c : texto) {
        if (EsDigito(c)) {
            if ((blancoTrasCifras && !blancosEntreCifras) || ++cifras > kCifrasMaximas) return std::nullopt;
            entero = entero * 10 + static_cast<std::uint64_t>(c - '0');
        } else if (blanco(c)) {
            blancoTrasCifras = cifras > 0;
        } else {
            return std::nullopt;
        }
    }
    if (cifras == 0) return std::nullopt;
    return static_cast<double>(entero);
}

bool EsEspacio(char c) { return c == ' '; }

}  // namespace

double Val(std::string_view texto) {
    if (const auto cifras = CifrasSolas(texto, true, EsBlancoVal)) return *cifras;
    // Blanks may stand anywhere, even between digits: drop them first.
    std::string limpio;
    limpio.reserve(texto.size());
    for (const char c : texto)
        if (!EsBlancoVal(c)) limpio.push_back(c);

    std::size_t i = 0;
    std::string normal;
    if (i < limpio.size() && (limpio[i] == '-' || limpio[i] == '+')) {
        if (limpio[i] == '-') normal.push_back('-');
        ++i;
    }
    bool hayDigitos = false;
    while (i < limpio.size() && EsDigito(limpio[i])) {
        normal.push_back(limpio[i++]);
        hayDigitos = true;
    }
    if (i < limpio.size() && limpio[i] == '.') {
        ++i;
        std::string decimales;
        while (i < limpio.size() && EsDigito(limpio[i])) decimales.push_back(limpio[i++]);
        if (!decimales.empty()) {
            normal += '.';
            normal += decimales;
            hayDigitos = true;
        }
    }
    if (!hayDigitos) return 0.0;
    if (i < limpio.size() && (limpio[i] == 'E' || limpio[i] == 'e' || limpio[i] == 'D' || limpio[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponente = "e";
        if (j < limpio.size() && (limpio[j] == '-' || limpio[j] == '+')) exponente += limpio[j++];
        bool digitosExponente = false;
        while (j < limpio.size() && EsDigito(limpio[j])) {
            exponente += limpio[j++];
            digitosExponente = true;
        }
        if (digitosExponente) normal += exponente;
    }
    if (normal == "-") return 0.0;
    return Convertir(normal);
}

namespace {

/// Reads a number under the regional settings; false when the text is not one.
bool LeerRegional(std::string_view texto, double& valor) {
    if (const auto cifras = CifrasSolas(texto, false, EsEspacio)) {
        valor = *cifras;
        return true;
    }
    std::size_t i = 0;
    const std::size_t n = texto.size();
    while (i < n && texto[i] == ' ') ++i;
    std::string normal;
    if (i < n && (texto[i] == '-' || texto[i] == '+')) {
        if (texto[i] == '-') normal.push_back('-');
        ++i;
        while (i < n && texto[i] == ' ') ++i;
    }
    bool hayDigitos = false;
    // Integer part: digits, with "." between digits grouping thousands.
    while (i < n) {
        if (EsDigito(texto[i])) {
            normal.push_back(texto[i++]);
            hayDigitos = true;
        } else if (texto[i] == '.' && hayDigitos && i + 1 < n && EsDigito(texto[i + 1])) {
            ++i;
        } else {
            break;
        }
    }
    if (i < n && texto[i] == ',') {
        ++i;
        normal.push_back('.');
        while (i < n && EsDigito(texto[i])) {
            normal.push_back(texto[i++]);
            hayDigitos = true;
        }
    }
    if (!hayDigitos) return false;
    if (i < n && (texto[i] == 'E' || texto[i] == 'e')) {
        std::size_t j = i + 1;
        std::string exponente = "e";
        if (j < n && (texto[j] == '-' || texto[j] == '+')) exponente += texto[j++];
        bool digitosExponente = false;
        while (j < n && EsDigito(texto[j])) {
            exponente += texto[j++];
            digitosExponente = true;
        }
        if (!digitosExponente) return false;
        normal += exponente;
        i = j;
    }
    while (i < n && texto[i] == ' ') ++i;
    if (i != n) return false;
    if (!normal.empty() && normal.back() == '.') normal.pop_back();
    double resultado = 0.0;
    const auto [fin, error] = std::from_chars(normal.data(), normal.data() + normal.size(), resultado);
    (void)fin;
    if (error != std::errc{}) return false;
    valor = resultado;
    return true;
}

}  // namespace

bool EsNumerico(std::string_view texto) {
    double ignorado = 0.0;
    return LeerRegional(texto, ignorado);
}

double ComoNumero(std::string_view texto) {
    double valor = 0.0;
    if (!LeerRegional(texto, valor)) return 0.0;
    return valor;
}

double Redondear(double valor, int decimales) {
    if (!std::isfinite(valor)) return valor;
    if (decimales < 0) decimales = 0;
    if (decimales > 15) return valor;
    const double escala = std::pow(10.0, decimales);
    const double escalado = valor * escala;
    if (!std::isfinite(escalado) || std::fabs(escalado) >= 9007199254740992.0) return valor;
    // Half to even on the decimal digits the value shows, not on its binary expansion, so
    // 2.5 gives 2 and 0.125 at two decimals gives 0.12.
    const double piso = std::floor(escalado);
    const double resto = escalado - piso;
    double entero = piso;
    const double tolerancia = 1e-9;
    if (resto > 0.5 + tolerancia) {
        entero = piso + 1.0;
    } else if (std::fabs(resto - 0.5) <= tolerancia) {
        entero = std::fmod(piso, 2.0) == 0.0 ? piso : piso + 1.0;
    }
    return entero / escala;
}

std::to_chars_result CifrasFijas(char* desde, char* hasta, double valor, int decimales) {
    static constexpr std::array<std::uint64_t, 16> kPotencias = {1ULL,
                                                                 10ULL,
                                                                 100ULL,
                                                                 1000ULL,
                                                                 10000ULL,
                                                                 100000ULL,
                                                                 1000000ULL,
                                                                 10000000ULL,
                                                                 100000000ULL,
                                                                 1000000000ULL,
                                                                 10000000000ULL,
                                                                 100000000000ULL,
                                                                 1000000000000ULL,
                                                                 10000000000000ULL,
                                                                 100000000000000ULL,
                                                                 1000000000000000ULL};
    if (decimales < 0 || decimales >= static_cast<int>(kPotencias.size()) || !std::isfinite(valor))
        return std::to_chars(desde, hasta, valor, std::chars_format::fixed, decimales);
    const std::uint64_t potencia = kPotencias[static_cast<std::size_t>(decimales)];
    const double absoluto = std::fabs(valor);
    std::uint64_t parteEntera = 0;
    std::uint64_t fraccion = 0;
    if (absoluto < 0x1p53 && static_cast<double>(static_cast<std::uint64_t>(absoluto)) == absoluto) {
        // A whole number (a document, a count, a key of the work tables) is exact as it
        // stands, however many decimals follow it: they are all zeros.
        parteEntera = static_cast<std::uint64_t>(absoluto);
    } else {
        // Below 2^50 the product is off the exact one by an eighth at most: when it is within
        // a quarter of a whole number, that number is the exact value correctly rounded. Near
        // a half (a tie, or a value that only the exact digits can settle) the general
        // conversion decides.
        const double escalado = absoluto * static_cast<double>(potencia);
        if (!(escalado < 0x1p50)) return std::to_chars(desde, hasta, valor, std::chars_format::fixed, decimales);
        const auto cifras = static_cast<std::uint64_t>(std::llround(escalado));
        if (std::fabs(escalado - static_cast<double>(cifras)) >= 0.25)
            return std::to_chars(desde, hasta, valor, std::chars_format::fixed, decimales);
        parteEntera = cifras / potencia;
        fraccion = cifras % potencia;
    }
    std::array<char, 24> enteros{};  // the whole part, from the end
    std::size_t largo = 0;
    for (std::uint64_t parte = parteEntera; largo == 0 || parte > 0; parte /= 10)
        enteros[enteros.size() - ++largo] = static_cast<char>('0' + parte % 10);
    const std::size_t total = (std::signbit(valor) ? 1 : 0) + largo + (decimales > 0 ? 1 + decimales : 0);
    if (static_cast<std::size_t>(hasta - desde) < total) return {hasta, std::errc::value_too_large};
    char* p = desde;
    if (std::signbit(valor)) *p++ = '-';
    p = std::copy(enteros.end() - static_cast<std::ptrdiff_t>(largo), enteros.end(), p);
    if (decimales > 0) {
        *p++ = '.';
        if (fraccion == 0)
            std::fill_n(p, decimales, '0');
        else
            for (int i = decimales; i-- > 0; fraccion /= 10) p[i] = static_cast<char>('0' + fraccion % 10);
        p += decimales;
    }
    return {p, std::errc()};
}

}  // namespace teso::numeros

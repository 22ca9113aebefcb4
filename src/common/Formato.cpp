#include "common/Formato.h"

#include "common/Texto.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace teso::formato {

namespace {

/// The digits of a number on both sides of the decimal separator.
struct Digitos {
    // Integer digits without leading zeros (empty for zero), and the decimal digits.
    std::string entero;
    std::string fraccion;
};

/// The fifteen significant digits and the decimal exponent of a finite, non-negative number.
void Significativos(double valor, std::string& digitos, int& exponente) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", valor);
    digitos.clear();
    const char* p = buffer;
    for (; *p != '\0' && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digitos.push_back(*p);
    exponente = (*p == 'e') ? std::atoi(p + 1) : 0;
}

/// The digits of a finite, non-negative number as the platform sees it: fifteen significant
/// digits, then rounded half away from zero to exactly `decimales` decimals. Working on the
/// decimal digits, not on the binary value, makes 1.005 round to 1.01 as the user expects.
Digitos DigitosRedondeados(double valor, int decimales) {
    // A whole number below 10^15 has all its digits among the fifteen: they are written
    // straight (a check of every agent's document number formats one).
    if (valor < 1e15 && valor == std::floor(valor)) {
        std::array<char, 16> cifras{};
        const auto fin =
            std::to_chars(cifras.data(), cifras.data() + cifras.size(), static_cast<std::uint64_t>(valor)).ptr;
        std::string entero(cifras.data(), fin);
        if (entero == "0") entero.clear();
        return {entero, std::string(static_cast<std::size_t>(std::max(decimales, 0)), '0')};
    }
    std::string digitos;
    int exponente = 0;
    Significativos(valor, digitos, exponente);
    int enteros = exponente + 1;  // digits before the decimal point
    if (enteros < 1) {
        digitos.insert(0, static_cast<std::size_t>(1 - enteros), '0');
        enteros = 1;
    }
    if (static_cast<std::size_t>(enteros) > digitos.size())
        digitos.append(static_cast<std::size_t>(enteros) - digitos.size(), '0');

    std::string entero = digitos.substr(0, static_cast<std::size_t>(enteros));
    std::string fraccion = digitos.substr(static_cast<std::size_t>(enteros));
    const auto cuantos = static_cast<std::size_t>(decimales);
    if (fraccion.size() > cuantos) {
        const bool subir = fraccion[cuantos] >= '5';
        fraccion.resize(cuantos);
        if (subir) {
            std::string todo = entero + fraccion;
            std::size_t i = todo.size();
            while (i > 0 && todo[i - 1] == '9') todo[--i] = '0';
            if (i > 0) {
                ++todo[i - 1];
            } else {
                todo.insert(todo.begin(), '1');
            }
            entero = todo.substr(0, todo.size() - cuantos);
            fraccion = todo.substr(todo.size() - cuantos);
        }
    } else {
        fraccion.append(cuantos - fraccion.size(), '0');
    }
    const auto primero = entero.find_first_not_of('0');
    entero = primero == std::string::npos ? std::string() : entero.substr(primero);
    return {entero, fraccion};
}

bool EsMarcador(char c) { return c == '0' || c == '#'; }

/// Adds `n` with at least `cifras` figures, zeros in front ("%0Nd"), to `destino`.
void AgregarConCeros(std::string& destino, int n, int cifras) {
    if (n >= 0 && n < 10000) {
        // The figures of a date or an hour, without the formatted printing's cost.
        const auto largo = static_cast<std::size_t>(std::max(cifras, n >= 1000 ? 4 : n >= 100 ? 3 : n >= 10 ? 2 : 1));
        destino.append(largo, '0');
        for (auto i = destino.size(); i-- > destino.size() - largo && n > 0; n /= 10)
            destino[i] = static_cast<char>('0' + n % 10);
        return;
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", cifras, n);
    destino += buffer;
}

std::string ConCeros(int n, int cifras) {
    std::string texto;
    AgregarConCeros(texto, n, cifras);
    return texto;
}

std::string DosDigitos(int n) { return ConCeros(n, 2); }

std::string CuatroDigitos(int n) { return ConCeros(n, 4); }

}  // namespace

std::string Numero(double valor, std::string_view mascara) {
    if (!std::isfinite(valor)) return {};
    if (mascara.find_first_of("0#") == std::string_view::npos) return NumeroTexto(valor);
    // The number occupies the mask from its first to its last "0", "#", "," or "."; what
    // stands before and after is copied as it is.
    const auto primero = mascara.find_first_of("0#,.");
    const auto ultimo = mascara.find_last_of("0#,.");
    const std::string_view prefijo = mascara.substr(0, primero);
    const std::string_view cuerpo = mascara.substr(primero, ultimo - primero + 1);
    const std::string_view sufijo = mascara.substr(ultimo + 1);
    const auto punto = cuerpo.find('.');
    const bool hayPunto = punto != std::string_view::npos;
    const std::string_view parteEntera = hayPunto ? cuerpo.substr(0, punto) : cuerpo;
    const std::string_view parteDecimal = hayPunto ? cuerpo.substr(punto + 1) : std::string_view{};

    std::size_t cerosEnteros = 0;
    for (const char c : parteEntera)
        if (c == '0') ++cerosEnteros;
    const bool agrupar = parteEntera.find(',') != std::string_view::npos;
    int decimales = 0;
    std::size_t cerosDecimales = 0;
    for (const char c : parteDecimal) {
        if (EsMarcador(c)) ++decimales;
        if (c == '0') ++cerosDecimales;
    }

    Digitos digitos = DigitosRedondeados(std::fabs(valor), decimales);
    while (digitos.fraccion.size() > cerosDecimales && !digitos.fraccion.empty() && digitos.fraccion.back() == '0')
        digitos.fraccion.pop_back();
    if (digitos.entero.size() < cerosEnteros) digitos.entero.insert(0, cerosEnteros - digitos.entero.size(), '0');
    if (agrupar) {
        std::string agrupado;
        const std::size_t n = digitos.entero.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0) agrupado.push_back('.');
            agrupado.push_back(digitos.entero[i]);
        }
        digitos.entero = agrupado;
    }

    const bool esCero = digitos.entero.find_first_not_of("0.") == std::string::npos &&
                        digitos.fraccion.find_first_not_of('0') == std::string::npos;
    std::string resultado;
    // A value that rounds to zero shows no sign.
    if (valor < 0 && !esCero) resultado.push_back('-');
    resultado += prefijo;
    resultado += digitos.entero;
    if (hayPunto) {
        resultado.push_back(',');
        resultado += digitos.fraccion;
    }
    resultado += sufijo;
    return resultado;
}

std::string TextoConMascara(std::string_view texto, std::string_view mascara) {
    std::string resultado(mascara.size(), ' ');
    std::size_t restantes = texto.size();  // characters of `texto` not yet placed
    for (std::size_t i = mascara.size(); i-- > 0;) {
        if (mascara[i] == '@') {
            resultado[i] = restantes > 0 ? texto[--restantes] : ' ';
        } else {
            resultado[i] = mascara[i];
        }
    }
    return std::string(texto.substr(0, restantes)) + resultado;
}

std::string NumeroTexto(double valor) {
    if (std::isnan(valor)) return "NaN";
    if (std::isinf(valor)) return valor < 0 ? "-Inf" : "Inf";
    if (valor == 0.0) return "0";
    // Whole numbers below 10^15 (document numbers, counts) are written as they are.
    if (std::fabs(valor) < 1e15 && valor == std::trunc(valor)) return std::to_string(static_cast<long long>(valor));
    std::string digitos;
    int exponente = 0;
    Significativos(std::fabs(valor), digitos, exponente);
    const auto ultimo = digitos.find_last_not_of('0');
    digitos.resize(ultimo + 1);

    std::string resultado = valor < 0 ? "-" : "";
    if (exponente >= 15 || exponente < -4) {
        // Scientific form, as the platform writes very large and very small values:
        // "1E+15", "1,5E-05".
        resultado.push_back(digitos[0]);
        if (digitos.size() > 1) {
            resultado.push_back(',');
            resultado.append(digitos, 1);
        }
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "E%c%02d", exponente < 0 ? '-' : '+', std::abs(exponente));
        return resultado + buffer;
    }
    if (exponente < 0) {
        resultado += "0,";
        resultado.append(static_cast<std::size_t>(-exponente - 1), '0');
        return resultado + digitos;
    }
    const auto enteros = static_cast<std::size_t>(exponente) + 1;
    if (digitos.size() <= enteros) {
        resultado += digitos;
        resultado.append(enteros - digitos.size(), '0');
        return resultado;
    }
    resultado.append(digitos, 0, enteros);
    resultado.push_back(',');
    resultado.append(digitos, enteros);
    return resultado;
}

std::string FechaLarga(const Fecha& fecha) {
    static constexpr TextoUtf8 kDias[] = {Utf8("lunes"),   Utf8("martes"), Utf8("miércoles"), Utf8("jueves"),
                                          Utf8("viernes"), Utf8("sábado"), Utf8("domingo")};
    static const char* const kMeses[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                         "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    if (!fecha.Valida()) return FechaCorta({});
    // 1 January of the year 1 was a Monday.
    const auto dia = static_cast<std::size_t>(fecha.DiasAbsolutos() % 7);
    return T(kDias[dia]) + ", " + std::to_string(fecha.dia) + " de " + kMeses[fecha.mes - 1] + " de " +
           Numero(fecha.anio, "0000");
}

std::string FechaCorta(const Fecha& fecha) {
    // Written in place: the declaration writes two dates for every post.
    std::string texto;
    AgregarConCeros(texto, fecha.dia, 2);
    texto += '/';
    AgregarConCeros(texto, fecha.mes, 2);
    texto += '/';
    AgregarConCeros(texto, fecha.anio, 4);
    return texto;
}

std::string Hora(const FechaHora& momento) {
    return DosDigitos(momento.hora) + ":" + DosDigitos(momento.minuto) + ":" + DosDigitos(momento.segundo);
}

std::string FechaGeneral(const FechaHora& momento) { return FechaCorta(momento.fecha) + " " + Hora(momento); }

std::string FechaConMascara(const FechaHora& momento, std::string_view mascara) {
    std::string resultado;
    char anterior = '\0';  // the last date or time letter written, lower case
    std::size_t i = 0;
    while (i < mascara.size()) {
        const char original = mascara[i];
        const char letra = (original >= 'A' && original <= 'Z') ? static_cast<char>(original + 32) : original;
        std::size_t largo = 1;
        while (i + largo < mascara.size()) {
            char siguiente = mascara[i + largo];
            if (siguiente >= 'A' && siguiente <= 'Z') siguiente = static_cast<char>(siguiente + 32);
            if (siguiente != letra) break;
            ++largo;
        }
        const auto numero = [&](int valor) { resultado += largo >= 2 ? DosDigitos(valor) : std::to_string(valor); };
        switch (letra) {
            case 'y':
                if (largo >= 3)
                    resultado += CuatroDigitos(momento.fecha.anio);
                else
                    resultado += DosDigitos(momento.fecha.anio % 100);
                break;
            case 'm':
                // "m" right after the hour is the minutes, as the platform reads it.
                numero(anterior == 'h' ? momento.minuto : momento.fecha.mes);
                break;
            case 'd': numero(momento.fecha.dia); break;
            case 'h': numero(momento.hora); break;
            case 'n': numero(momento.minuto); break;
            case 's': numero(momento.segundo); break;
            default:
                resultado.append(mascara.substr(i, largo));
                i += largo;
                continue;
        }
        anterior = letra;
        i += largo;
    }
    return resultado;
}

}  // namespace teso::formato

/*
 * Turns an amount into Spanish words for its integer part, followed by a fraction of its decimals.
 * NumeroEnLetras formats the absolute value through a twelve-digit mask and splits the text at the
 * comma. Palabras then walks the integer digits from the units leftwards, putting each word in
 * front of what is already built; each group of three digits ends in "mil", "millones" or "mil
 * millones". The function adds the sign, the capital letter and the "con NN/100" suffix last.
 */
#include "declaration/NumeroEnLetras.h"

#include "common/Formato.h"
#include "common/Texto.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace teso {
namespace {

// Word lists, index 1 to 9 (index 0 never used).
constexpr std::array<std::string_view, 10> kUnidades{"",       "uno ",  "dos ",   "tres ", "cuatro ",
                                                     "cinco ", "seis ", "siete ", "ocho ", "nueve "};
constexpr std::array<std::string_view, 10> kDecenas{
    "",           "dieci",      "veinti",     "treinta y ", "cuarenta y ", "cincuenta y ",
    "sesenta y ", "setenta y ", "ochenta y ", "noventa y "};
constexpr std::array<std::string_view, 10> kCentenas{"",
                                                     "ciento ",
                                                     "doscientos ",
                                                     "trescientos ",
                                                     "cuatrocientos ",
                                                     "quinientos ",
                                                     "seiscientos ",
                                                     "setecientos ",
                                                     "ochocientos ",
                                                     "novecientos "};
constexpr std::array<std::string_view, 6> kOnceAQuince{"", "once ", "doce ", "trece ", "catorce ", "quince "};
constexpr std::array<std::string_view, 10> kDecenasRedondas{
    "", "diez ", "veinte ", "treinta ", "cuarenta ", "cincuenta ", "sesenta ", "setenta ", "ochenta ", "noventa "};

// Twelve integer digits form four groups of three: positions 1 to 3 are thousands of millions, 4
// to 6 millions, 7 to 9 thousands, and 10 to 12 units.
constexpr std::size_t kPosiciones = 12;

/// Words of twelve digits, positions 1 (leftmost) to 12 (units), walked from the right and
/// each piece put in front of what is built.
class Palabras {
public:
    // Keeps a view, not a copy, so the text must outlive the object. It must hold exactly twelve
    // digit characters because positions index it directly.
    explicit Palabras(std::string_view doceDigitos) : digitos_(doceDigitos) {}

    std::string Armar() {
        for (int p = static_cast<int>(kPosiciones); p >= 1; --p) {
            const int d = Digito(p);
            const int t = p > 1 ? Digito(p - 1) : 0;
            // p % 3 gives the role of a position: 0 is units (3, 6, 9, 12), 2 is tens (2, 5, 8,
            // 11), and 1 is hundreds (1, 4, 7, 10).
            switch (p % 3) {
                case 0:  // units of a group
                    // Eleven to fifteen have words of their own, so tens and units are said
                    // together: digits 1 and 3 at positions 11 and 12 give "trece ".
                    if (t == 1 && d >= 1 && d <= 5) {
                        Anteponer(std::string(kOnceAQuince[d]) + Grupo(p));
                        --p;  // the tens digit is already said
                    } else if (d == 0 && t >= 1) {
                        // A zero units digit under non-zero tens gives the round word, e.g. 40
                        // gives "cuarenta " with no "y". The group word goes here because no later
                        // step adds it.
                        Anteponer(std::string(kDecenasRedondas[t]) + Grupo(p));
                        --p;
                    } else if (d > 0) {
                        // For other non-zero units, any tens digit is put in front next as a
                        // prefix: 21 becomes "veinti" + "uno ", and 16 becomes "dieci" + "seis ".
                        Anteponer(UnidadConGrupo(p, d));
                    }
                    break;
                case 2:  // tens
                    // Only reached when the units step did not already say the tens; a zero tens
                    // digit adds nothing.
                    if (d > 0) Anteponer(kDecenas[d]);
                    break;
                default:  // hundreds
                    if (d > 0) {
                        // When the tens and units of the group are both zero, the hundreds word
                        // closes the group and carries the group word: 100 gives "cien " and
                        // 300000 gives "trescientos mil ". Otherwise 1 becomes "ciento ", as in
                        // 101. A group of three zeros adds no group word at all.
                        if (Digito(p + 1) == 0 && Digito(p + 2) == 0)
                            Anteponer((d == 1 ? std::string("cien ") : std::string(kCentenas[d])) + Grupo(p + 2));
                        else
                            Anteponer(kCentenas[d]);
                    }
                    break;
            }
        }
        return palabras_;
    }

private:
    [[nodiscard]] int Digito(int posicion) const { return digitos_[posicion - 1] - '0'; }

    /// Positions 4 to 6 (the millions) are all zero.
    [[nodiscard]] bool SinMillones() const { return digitos_.substr(3, 3) == "000"; }

    /// The word that closes the group whose units stand at `p` (3, 6, 9 or 12).
    [[nodiscard]] std::string Grupo(int p) const {
        switch (p) {
            case 9: return "mil ";
            case 6: return "millones ";
            // "mil millones" is used only when the millions group is empty. 5000000000 gives
            // "cinco mil millones ", while 5002000000 gives "cinco mil " and then "dos millones ".
            case 3: return SinMillones() ? "mil millones " : "mil ";
            default: return "";
        }
    }

    /// A units digit above 0 with the word of its group; "un" before a group word.
    [[nodiscard]] std::string UnidadConGrupo(int p, int d) const {
        // The units of the whole amount take no group word and keep the full form "uno ".
        if (p == 12) return std::string(kUnidades[d]);
        if (p == 6 && d == 1) {
            // Positions 1 to 5 all zero: the amount lies below 2000000.
            const bool menosDeDosMillones = digitos_.substr(0, 5) == "00000";
            // Below two million the singular is used. Otherwise a units 1 in the millions still
            // takes the plural, e.g. 21000000 gives "veinti" + "un millones ".
            return menosDeDosMillones ? T("un millón ") : std::string("un millones ");
        }
        // Before a group word, 1 shortens to "un ", so 1000 gives "un mil ".
        return (d == 1 ? std::string("un ") : std::string(kUnidades[d])) + Grupo(p);
    }

    void Anteponer(std::string_view pieza) { palabras_.insert(0, pieza); }

    std::string_view digitos_;
    std::string palabras_;
};

}  // namespace

std::string NumeroEnLetras(double importe, int decimales) {
    // An amount that is not finite returns an empty text before any formatting.
    if (!std::isfinite(importe)) return {};
    // Counts above 10 are capped at 10. A count of zero or below builds no fractional mask and no
    // suffix.
    decimales = std::min(decimales, 10);

    std::string mascara(kPosiciones, '0');
    if (decimales >= 1) mascara += "." + std::string(static_cast<std::size_t>(decimales), '0');
    // The sign is written in words; the digits are those of the absolute value.
    const std::string digitos = formato::Numero(std::fabs(importe), mascara);

    std::string sufijo;
    std::string_view enteros = digitos;
    if (decimales >= 1) {
        // The suffix puts the last `decimales` characters of the formatted text over a power of
        // ten: 2 decimals and a text ending in ",56" give "con 56/100".
        const auto ultimos = static_cast<std::size_t>(decimales);
        sufijo = "con " + digitos.substr(digitos.size() - std::min(ultimos, digitos.size())) + "/1" +
                 std::string(ultimos, '0');
        // The integer part is everything before the first comma; with no comma, the whole text is
        // kept.
        enteros = std::string_view(digitos).substr(0, digitos.find(','));
    }

    // Integer digits that are all zero, as for 0.5, are said as "cero ".
    const bool todoCero = enteros.find_first_not_of('0') == std::string_view::npos;
    // Decimals count here too. An amount whose formatted digits are all zero gets no sign, but
    // -0.5 with 2 decimals keeps "50" and reads "Menos cero con 50/100".
    const bool cero = digitos.find_first_of("123456789") == std::string::npos;

    std::string palabras;
    // More than twelve integer digits is more than Palabras can say, so the digits are written as
    // they stand.
    if (enteros.size() > kPosiciones)
        palabras = std::string(enteros) + " ";
    else if (todoCero)
        palabras = "cero ";
    else
        palabras = Palabras(enteros).Armar();

    if (importe < 0 && !cero) palabras = "menos " + palabras;
    // Only the first character is raised, so with a sign it is "Menos" that takes the capital and
    // the number words stay lower case.
    palabras[0] = texto::Mayuscula(palabras[0]);
    return palabras + sufijo;
}

}  // namespace teso

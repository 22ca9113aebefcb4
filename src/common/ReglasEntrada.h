#pragma once

#include <string_view>

namespace teso {

/// The two numbers a user keys before "&Verificar".
enum class NumeroDeclaracion {
    DDJJ,   ///< `text1(0)`: the declaration number
    DelMes  ///< `text1(1)`: the number of the declaration within the month
};

/// What a number box admits: its characters and its length.
struct ReglaNumero {
    std::string_view permitidos;
    int largo;
};

/// The rule of one of the two numbers: digits only, 4 and 2 characters.
ReglaNumero Regla(NumeroDeclaracion numero);

/// Whether `texto` is a value the run takes: 1 to `largo` characters, all of them allowed,
/// and a numeric value above zero. The main screen's key filter and length make every keyed
/// text satisfy the first two; the command line checks all three.
bool NumeroValido(NumeroDeclaracion numero, std::string_view texto);

/// Which of the two " <- Ingrese Dato Válido" marks show for what the boxes hold: a mark
/// shows while its box holds no valid value (empty or zero on the screen).
struct MarcasEntrada {
    bool numeroDDJJ = false;
    bool numeroDelMes = false;

    [[nodiscard]] bool Alguna() const { return numeroDDJJ || numeroDelMes; }
};

/// The marks for the two texts.
MarcasEntrada Marcas(std::string_view numeroDDJJ, std::string_view numeroDelMes);

}  // namespace teso

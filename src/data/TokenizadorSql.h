#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teso {

/// One piece of a statement of the system's SQL dialect.
struct TokenSql {
    enum class Tipo { Palabra, Corchete, Cadena, Numero, Simbolo };
    Tipo tipo = Tipo::Simbolo;
    std::string texto;  ///< bare text: a bracketed name without brackets, a string unquoted

    [[nodiscard]] bool Es(std::string_view palabra) const;  ///< a word, letter case ignored
    [[nodiscard]] bool EsSimbolo(std::string_view simbolo) const;
};

/// Splits a statement into tokens: words, [bracketed names], 'strings' (with '' for a quote,
/// also "strings"), numbers and symbols. nullopt with `error` when a bracket or a string is
/// not closed or a character is not part of the dialect.
std::optional<std::vector<TokenSql>> TokenizarSql(std::string_view sentencia, std::string& error);

/// A text as a quoted SQL string, every quote doubled: a folder named d'Angelo stays one
/// string and cannot change the statement.
std::string LiteralSql(std::string_view texto);

}  // namespace teso

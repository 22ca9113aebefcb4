/*
 * Splits one SQL statement into typed tokens in a single left-to-right pass, and quotes a text as
 * a SQL literal. Each step looks at one character and chooses the token kind from it. Whitespace
 * is skipped, '[' reads up to the next ']', a quote reads a string, a letter starts a word and a
 * digit starts a number. Any other character must be one of a short list of symbols. The first
 * bracket or string left open, or any character outside the list, stops the pass with an error and
 * returns no tokens.
 */
#include "data/TokenizadorSql.h"

#include "common/Texto.h"

#include <cctype>

namespace teso {

bool TokenSql::Es(std::string_view palabra) const {
    return tipo == Tipo::Palabra && texto::IgualesSinMayusculas(texto, palabra);
}

bool TokenSql::EsSimbolo(std::string_view simbolo) const { return tipo == Tipo::Simbolo && texto == simbolo; }

namespace {

bool EsLetra(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Any byte of 0x80 or above counts as a letter, so the non-ASCII bytes of a name stay inside a
    // word.
    return std::isalpha(u) != 0 || c == '_' || u >= 0x80;
}

bool EsDigito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::optional<std::vector<TokenSql>> TokenizarSql(std::string_view s, std::string& error) {
    std::vector<TokenSql> tokens;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else if (c == '[') {
            // Brackets neither nest nor escape, so the name ends at the first ']'.
            const std::size_t fin = s.find(']', i + 1);
            if (fin == std::string_view::npos) {
                error = T("Falta el corchete de cierre en la instrucción SQL.");
                return std::nullopt;
            }
            tokens.push_back({TokenSql::Tipo::Corchete, std::string(s.substr(i + 1, fin - i - 1))});
            i = fin + 1;
        } else if (c == '\'' || c == '"') {
            std::string contenido;
            std::size_t j = i + 1;
            bool cerrada = false;
            while (j < s.size()) {
                if (s[j] == c) {
                    // A doubled quote inside the string stands for one quote: 'd''Angelo' gives
                    // d'Angelo.
                    if (j + 1 < s.size() && s[j + 1] == c) {
                        contenido.push_back(c);
                        j += 2;
                        continue;
                    }
                    cerrada = true;
                    break;
                }
                contenido.push_back(s[j++]);
            }
            if (!cerrada) {
                error = T("Falta la comilla de cierre en la instrucción SQL.");
                return std::nullopt;
            }
            tokens.push_back({TokenSql::Tipo::Cadena, std::move(contenido)});
            i = j + 1;
        } else if (EsLetra(c)) {
            std::size_t j = i;
            while (j < s.size() && (EsLetra(s[j]) || EsDigito(s[j]))) ++j;
            tokens.push_back({TokenSql::Tipo::Palabra, std::string(s.substr(i, j - i))});
            i = j;
        } else if (EsDigito(c)) {
            std::size_t j = i;
            while (j < s.size() && (EsDigito(s[j]) || s[j] == '.')) ++j;
            tokens.push_back({TokenSql::Tipo::Numero, std::string(s.substr(i, j - i))});
            i = j;
        } else {
            static constexpr std::string_view kDobles[] = {"<=", ">=", "<>", "!="};
            std::string simbolo(1, c);
            // When a two-character operator matches at i, it replaces the single character; near
            // the end of the text, substr returns only what is left.
            for (const auto doble : kDobles)
                if (s.substr(i, 2) == doble) simbolo = std::string(doble);
            if (std::string_view("=<>(),;*+-/.&").find(c) == std::string_view::npos) {
                error = T("Carácter no válido en la instrucción SQL: '") + std::string(1, c) + "'.";
                return std::nullopt;
            }
            tokens.push_back({TokenSql::Tipo::Simbolo, simbolo});
            // Moves past both characters when a pair matched, so "<=" moves i by 2.
            i += simbolo.size();
        }
    }
    return tokens;
}

std::string LiteralSql(std::string_view texto) {
    std::string literal = "'";
    for (const char c : texto) {
        literal.push_back(c);
        // Doubling each quote makes TokenizarSql read the literal back as the same text: ab'c
        // becomes 'ab''c'.
        if (c == '\'') literal.push_back('\'');
    }
    literal.push_back('\'');
    return literal;
}

}  // namespace teso

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace teso {

/// The splitter of delimited texts (employer line, field definitions, TXT layouts).
/// Pieces accumulate across calls: element 1 to TotalCortes() hold them in order; element 0
/// is never filled.
class Tokenizen {
public:
    /// A splitter holding no piece.
    Tokenizen() = default;

    /// Removes every piece (TotalCortes() becomes 0).
    void Iniciar();

    /// Splits `cad` at every occurrence of the one-character text `carac` and appends the
    /// pieces: a separator closes the current piece even when it is empty, and the last piece
    /// is appended only when it is not empty. A `carac` that is not exactly one character
    /// never matches, so a non-empty `cad` then gives one piece.
    void GenerarCortes(std::string_view cad, std::string_view carac);

    /// Grows TotalCortes() by `cant` empty pieces, keeping the pieces held; a count of 0 or
    /// less changes nothing.
    void Adicionar(int cant);

    /// Piece `i` (1 to TotalCortes()); element 0 and any index outside the pieces give "".
    [[nodiscard]] const std::string& Corte(int i) const;

    /// The number of pieces held.
    [[nodiscard]] int TotalCortes() const;

private:
    std::vector<std::string> cortes_;  ///< the pieces in order; Corte(i) is cortes_[i - 1]
};

}  // namespace teso

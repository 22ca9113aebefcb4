#pragma once

#include "viewer/ArchivoRegistros.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace teso {

/// One entry of the manual's topic list: the heading record's whole text (style code
/// included) and the record it starts at.
struct Tema {
    std::string texto;
    std::int64_t registro = 0;

    bool operator==(const Tema&) const = default;
};

/// The topic list of the user manual. A topic heading is a record whose first three
/// characters are the next topic number right-aligned in two characters and ")" (" 1)",
/// " 2)", ..., "10)"); a line shaped like a heading with any other number is ordinary text.
/// The list ends with a closing entry of 48 underscores that carries the number of records,
/// so topic i runs from its record to the record before entry i + 1.
class TemasManual {
public:
    /// An empty list (no closing entry): the viewer shows a report, not the manual.
    TemasManual() = default;
    /// Walks `archivo` from its first record to its last. A walk cut short by a read failure
    /// keeps the headings found up to there; the closing entry is always added.
    explicit TemasManual(ArchivoRegistros& archivo);

    /// The text of the closing entry.
    static std::string TextoCierre();
    /// Whether `registro` begins with the heading of topic `numero` (1 to 99).
    static bool EsEncabezado(std::string_view registro, int numero);

    /// Every entry, the closing one last.
    [[nodiscard]] const std::vector<Tema>& Lista() const { return lista_; }
    /// Whether `indice` is a topic (not the closing entry, not outside the list).
    [[nodiscard]] bool EsTema(std::size_t indice) const { return indice + 1 < lista_.size(); }
    /// The first record after topic `indice`: the record of the next entry; 0 when `indice`
    /// is not a topic.
    [[nodiscard]] std::int64_t FinDeTema(std::size_t indice) const;

private:
    std::vector<Tema> lista_;
};

}  // namespace teso

#pragma once

#include <string_view>
#include <vector>

namespace teso {

/// The pieces of `texto` between occurrences of `separador`, in order and empty ones
/// included ("a//b" gives "a", "", "b"; "" gives one empty piece). The pieces point into
/// `texto`, which must outlive them. Listings, folder paths and the settings file are all
/// cut with it.
inline std::vector<std::string_view> Partes(std::string_view texto, char separador) {
    std::vector<std::string_view> partes;
    std::size_t inicio = 0;
    while (true) {
        const auto fin = texto.find(separador, inicio);
        if (fin == std::string_view::npos) {
            partes.push_back(texto.substr(inicio));
            return partes;
        }
        partes.push_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
}

/// The lines of a text sent by a server or read from a file: cut at LF, a CR before the LF
/// removed. A last empty piece (the text ended with a line end) is not a line.
inline std::vector<std::string_view> Lineas(std::string_view texto) {
    auto lineas = Partes(texto, '\n');
    if (!lineas.empty() && lineas.back().empty()) lineas.pop_back();
    for (auto& linea : lineas)
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    return lineas;
}

}  // namespace teso

/*
 * Builds the manual's topic list in one pass over the record file, accepting headings only in
 * numeric order, then appends the closing entry that bounds the last topic.
 */
#include "viewer/TemasManual.h"

namespace teso {

namespace {

constexpr std::size_t kLargoCierre = 48;
constexpr int kUltimoNumero = 99;

}  // namespace

TemasManual::TemasManual(ArchivoRegistros& archivo) {
    // An entry's text is the heading record's first Largo() - 2 characters.
    const int largoTexto = archivo.Largo() - 2;
    int siguiente = 1;
    archivo.Recorrer(0, archivo.Total(), [&](std::int64_t k, std::string_view registro) {
        if (EsEncabezado(registro, siguiente)) {
            lista_.push_back({std::string(registro.substr(0, static_cast<std::size_t>(largoTexto))), k});
            ++siguiente;
        }
        // Returning false ends the walk once topic 99 has been found.
        return siguiente <= kUltimoNumero;
    });
    lista_.push_back({TextoCierre(), archivo.Total()});
}

std::string TemasManual::TextoCierre() { return std::string(kLargoCierre, '_'); }

bool TemasManual::EsEncabezado(std::string_view registro, int numero) {
    if (numero < 1 || numero > kUltimoNumero || registro.size() < 3) return false;
    const char decenas = numero < 10 ? ' ' : static_cast<char>('0' + numero / 10);
    const char unidades = static_cast<char>('0' + numero % 10);
    return registro[0] == decenas && registro[1] == unidades && registro[2] == ')';
}

std::int64_t TemasManual::FinDeTema(std::size_t indice) const {
    // Topic i ends where entry i + 1 starts, so the last topic ends at the closing entry's record
    // count.
    return EsTema(indice) ? lista_[indice + 1].registro : 0;
}

}  // namespace teso

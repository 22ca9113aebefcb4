/*
 * Turns the stored bytes of dBase fields into the engine's values (null, double or text, with
 * dates as "YYYY-MM-DD"), builds byte keys from those values for equality, and indexes a file by
 * the digests of those keys. ClaveDeFila reads each column of a record through ValorMotor and
 * appends one tagged piece of key per column. IndiceIgualdad forms every live record's key once at
 * construction but keeps only a 64-bit digest and the record number, sorted together, plus a
 * directory on the digest's top bits. Buscar narrows to one directory slot, binary-searches the
 * digest there, then reads each candidate's key again and compares it whole. The index holds a
 * reference to the file, which must stay open and unchanged while it is used.
 */
#include "data/ValorMotor.h"

#include "common/Latido.h"
#include "common/Texto.h"
#include "data/ArchivoDbf.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

namespace teso {

void ValorMotor::Leer(const ArchivoDbf& archivo, std::uint32_t registro, std::size_t campo) {
    // Crudo gives the file's own bytes, so a 1252 text decoded here leaves `texto` viewing the
    // open file rather than a copy.
    Decodificar(archivo, archivo.Crudo(registro, campo), campo);
}

bool ValorMotor::LeerNumero(const ArchivoDbf& archivo, std::uint32_t registro, std::size_t campo, double& numero) {
    return ArchivoDbf::LeerNumero(archivo.Crudo(registro, campo), numero);
}

void ValorMotor::Decodificar(const ArchivoDbf& archivo, std::string_view crudo, std::size_t campo) {
    // Cleared first so that text converted by an earlier read cannot linger; every branch that is
    // not null sets `texto` again.
    propio.clear();
    switch (archivo.Campos()[campo].tipo) {
        case 'N':
        case 'F': {
            numero = 0;
            // `numero` is reset first, so a blank or unparsable number reads as null with 0.
            tipo = ArchivoDbf::LeerNumero(crudo, numero) ? Tipo::Numero : Tipo::Nulo;
            return;
        }
        case 'D': {
            // Any bytes that DesdeDbf rejects, an all-blank date included, make the value null.
            if (!Fecha::DesdeDbf(crudo)) {
                tipo = Tipo::Nulo;
                return;
            }
            // "YYYYMMDD" as "YYYY-MM-DD", the form the engine compares and sorts.
            propio.assign(crudo.substr(0, 4))
                .append("-")
                .append(crudo.substr(4, 2))
                .append("-")
                .append(crudo.substr(6, 2));
            // `texto` views `propio`, so it stays valid only until this value is read into again.
            texto = propio;
            tipo = Tipo::Texto;
            return;
        }
        case 'C': {
            // Trailing blanks are stripped, and a text made only of blanks is null.
            const std::string_view sinBlancos = ArchivoDbf::TextoCrudo(crudo);
            if (sinBlancos.empty()) {
                tipo = Tipo::Nulo;
                return;
            }
            tipo = Tipo::Texto;
            texto = sinBlancos;
            // Code page 1252 texts are used as stored; any other code page is converted into
            // `propio`, and `texto` points there.
            if (archivo.CodePage() != 1252) {
                propio = texto::DesdeCodigoDos(texto, archivo.CodePage());
                texto = propio;
            }
            return;
        }
        default: {
            // Other field types are decoded by the file itself. Their text is copied into `propio`
            // because `valor` is a temporary.
            const Valor valor = archivo.Decodificar(crudo, campo);
            if (valor.EsNulo()) {
                tipo = Tipo::Nulo;
            } else if (valor.EsNumero()) {
                tipo = Tipo::Numero;
                numero = valor.Numero();
            } else {
                tipo = Tipo::Texto;
                propio = valor.ComoTexto();
                texto = propio;
            }
        }
    }
}

Valor ValorMotor::ParaEscribir() const {
    switch (tipo) {
        case Tipo::Numero: return numero;
        // The view is copied, so the written value no longer depends on the file or on this
        // ValorMotor.
        case Tipo::Texto: return std::string(texto);
        case Tipo::Nulo: break;
    }
    return {};
}

Valor ValorMotor::ParaConsulta(bool columnaDeFechas) const {
    switch (tipo) {
        case Tipo::Numero: return numero;
        case Tipo::Texto: return ValorDeTextoConsulta(std::string(texto), columnaDeFechas);
        case Tipo::Nulo: break;
    }
    return {};
}

Valor ValorDeTextoConsulta(std::string texto, bool columnaDeFechas) {
    // Only a 10-character text is tried. Characters 0-3, 5-6 and 8-9 of "YYYY-MM-DD" give
    // "YYYYMMDD". When DesdeDbf rejects that, the text is returned unchanged.
    if (columnaDeFechas && texto.size() == 10) {
        const std::string ocho = texto.substr(0, 4) + texto.substr(5, 2) + texto.substr(8, 2);
        if (auto fecha = Fecha::DesdeDbf(ocho)) return Valor(*fecha);
    }
    return Valor(std::move(texto));
}

int CompararTextosMotor(std::string_view a, std::string_view b) {
    // "abc" against "ABD" folds to "abc" and "abd" and gives -1 at the third byte. "ab" against
    // "abc" runs out of bytes first and gives -1 by length.
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (MinusculaMotor(a[i]) != MinusculaMotor(b[i])) return MinusculaMotor(a[i]) < MinusculaMotor(b[i]) ? -1 : 1;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void AgregarClaveNumero(std::string& clave, double numero) {
    // -0 == 0 is true, and assigning 0 clears the sign bit, so both give the same eight bytes.
    if (numero == 0) numero = 0;  // -0 and 0 are equal
    std::array<char, sizeof(double)> bytes{};
    std::memcpy(bytes.data(), &numero, sizeof numero);
    clave.push_back('N');
    clave.append(bytes.data(), bytes.size());
}

void AgregarClaveTexto(std::string& clave, std::string_view texto) {
    clave.push_back('T');
    // Only ASCII a-z are raised (by 32). The trailing '\0' ends each column, so ("AB","C") gives
    // "TAB\0TC\0" while ("A","BC") gives "TA\0TBC\0". The 'N' and 'T' tags keep a number from ever
    // equalling a text.
    for (const char c : texto) clave.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
    clave.push_back('\0');
}

bool ClaveDeFila(const ArchivoDbf& archivo, std::uint32_t registro, const std::vector<int>& columnas,
                 std::string& clave) {
    clave.clear();
    ValorMotor v;
    for (const int columna : columnas) {
        const auto campo = static_cast<std::size_t>(columna);
        // Number fields take a shorter path that parses the number straight from the stored bytes
        // without filling `v`. A null number ends the key with false.
        if (const char tipo = archivo.Campos()[campo].tipo; tipo == 'N' || tipo == 'F') {
            double numero = 0;
            if (!ValorMotor::LeerNumero(archivo, registro, campo, numero)) return false;
            AgregarClaveNumero(clave, numero);
            continue;
        }
        v.Leer(archivo, registro, campo);
        if (v.tipo == ValorMotor::Tipo::Nulo) return false;
        if (v.tipo == ValorMotor::Tipo::Numero)
            AgregarClaveNumero(clave, v.numero);
        else
            AgregarClaveTexto(clave, v.texto);
    }
    return true;
}

namespace {
std::uint64_t Resumen(const std::string& clave) { return std::hash<std::string>{}(clave); }
}  // namespace

IndiceIgualdad::IndiceIgualdad(const ArchivoDbf& archivo, std::vector<int> columnas, Latido& latido)
    : archivo_(archivo), columnas_(std::move(columnas)) {
    std::string clave;
    for (std::uint32_t r = 0; r < archivo_.CantidadRegistros(); ++r) {
        // A record's key costs a microsecond or two where its page must first be read.
        if ((r & 0x3FFFU) == 0) latido.TalVez();
        // Deleted records and records with a null key get no entry, so Buscar never returns them.
        if (!archivo_.Borrado(r) && ClaveDeFila(archivo_, r, columnas_, clave))
            entradas_.push_back({Resumen(clave), r});
    }
    // Entrada's defaulted ordering sorts by digest and then by record number, which puts the
    // records sharing a digest in file order.
    std::sort(entradas_.begin(), entradas_.end(), ComparacionConLatido(latido, std::less<>{}));
    // A few entries a value of the top bits: the directory stays small enough to be at hand in
    // the processor's caches, and each search reads one short run of entries.
    constexpr std::size_t kEntradasPorValor = 8;
    bits_ = 1;
    while (bits_ < 24 && (std::size_t{1} << bits_) * kEntradasPorValor < entradas_.size()) ++bits_;
    directorio_.assign((std::size_t{1} << bits_) + 1, 0);
    std::size_t e = 0;
    // One pass over the sorted entries: each slot begins at the first entry whose top bits are not
    // below it. An empty slot gets the same start as the slot after it.
    for (std::size_t b = 0; b + 1 < directorio_.size(); ++b) {
        directorio_[b] = static_cast<std::uint32_t>(e);
        while (e < entradas_.size() && (entradas_[e].resumen >> (64 - bits_)) == b) ++e;
    }
    // This closing value lets slot b's entries always run from directorio_[b] to directorio_[b +
    // 1].
    directorio_.back() = static_cast<std::uint32_t>(entradas_.size());
}

void IndiceIgualdad::Anticipar(const std::string& clave) const {
    const auto grupo = static_cast<std::size_t>(Resumen(clave) >> (64 - bits_));
    // Empty slots at the end start at entradas_.size(), and indexing there would step past the
    // last entry.
    if (directorio_[grupo] < entradas_.size()) __builtin_prefetch(&entradas_[directorio_[grupo]]);
}

void IndiceIgualdad::Buscar(const std::string& clave, std::vector<std::uint32_t>& candidatos) const {
    candidatos.clear();
    const auto buscado = Resumen(clave);
    const auto grupo = static_cast<std::size_t>(buscado >> (64 - bits_));
    const auto desde = entradas_.begin() + directorio_[grupo];
    const auto hasta = entradas_.begin() + directorio_[grupo + 1];
    std::string deFila;
    // Registro 0 is the least number, so lower_bound lands on the first entry carrying this
    // digest.
    for (auto it = std::lower_bound(desde, hasta, Entrada{buscado, 0}); it != hasta && it->resumen == buscado; ++it)
        if (ClaveDeFila(archivo_, it->registro, columnas_, deFila) && deFila == clave)
            candidatos.push_back(it->registro);
}

}  // namespace teso

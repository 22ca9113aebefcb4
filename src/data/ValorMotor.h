#pragma once

#include "common/Valor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace teso {

class ArchivoDbf;
class Latido;

/// The value of a field as the engine sees it, without copying text out of the file: blanks
/// are null, numbers doubles, dates "YYYY-MM-DD" texts, texts without their trailing blanks and
/// in the system's code page.
struct ValorMotor {
    enum class Tipo { Nulo, Numero, Texto } tipo = Tipo::Nulo;
    double numero = 0;
    std::string_view texto;
    std::string propio;  ///< text converted from a DOS code page, or a date in ISO form

    /// Reads field `campo` of record `registro`; `texto` stays valid while the file is open and
    /// this value is not read into again.
    void Leer(const ArchivoDbf& archivo, std::uint32_t registro, std::size_t campo);
    /// The same from the stored bytes `crudo` of field `campo` of a record of `archivo` (a
    /// record copied out of the file); `texto` may point into `crudo`.
    void Decodificar(const ArchivoDbf& archivo, std::string_view crudo, std::size_t campo);

    /// A number field (N or F) of a record as `Leer` reads it, without making the value: true
    /// with the number, false for null (blank or not a number).
    static bool LeerNumero(const ArchivoDbf& archivo, std::uint32_t registro, std::size_t campo, double& numero);

    /// The value a table's writer is given for it when a statement adds a record.
    [[nodiscard]] Valor ParaEscribir() const;

    /// The value a query's reader gets for it, in a column of dates or not.
    [[nodiscard]] Valor ParaConsulta(bool columnaDeFechas) const;
};

/// A text the engine gives in a query's column as its reader gets it: in a column of dates, a
/// "YYYY-MM-DD" that is a date becomes that date.
Valor ValorDeTextoConsulta(std::string texto, bool columnaDeFechas);

/// A byte as the engine's case-blind order compares it: the letters A to Z folded to lower case.
inline unsigned char MinusculaMotor(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + 32) : u;
}

/// The engine's case-blind order of two texts: their bytes folded by `MinusculaMotor`, then
/// byte by byte, a text before the longer ones it begins. Negative, zero or positive.
int CompararTextosMotor(std::string_view a, std::string_view b);

/// The equality key of a value: numbers by their bits (-0 as 0), texts in upper case as the
/// engine's case-blind comparison sees them, so that equal values give equal keys.
void AgregarClaveNumero(std::string& clave, double numero);
void AgregarClaveTexto(std::string& clave, std::string_view texto);

/// The key of `columnas` in a record; false when one of them is null (null equals nothing).
bool ClaveDeFila(const ArchivoDbf& archivo, std::uint32_t registro, const std::vector<int>& columnas,
                 std::string& clave);

/// An equality index over some columns of a file: the digest of each live record's key with
/// its number, sorted by digest and then by number, so that the records of one key come in
/// file order. Keys themselves are not kept (a table of a million agents would need a hundred
/// megabytes for them): a candidate's key is read again from its record and compared whole, so
/// two keys that share a digest never mix.
class IndiceIgualdad {
public:
    /// Built over every record of `archivo`, giving `latido` its chances; `archivo` must
    /// outlive the index and not change.
    IndiceIgualdad(const ArchivoDbf& archivo, std::vector<int> columnas, Latido& latido);

    /// The records whose key is `clave` (as `ClaveDeFila` forms it), in file order.
    void Buscar(const std::string& clave, std::vector<std::uint32_t>& candidatos) const;
    /// Has the processor bring from memory the entries a search of `clave` reads, for a
    /// search a little later.
    void Anticipar(const std::string& clave) const;

    [[nodiscard]] const std::vector<int>& Columnas() const { return columnas_; }

private:
    struct Entrada {
        std::uint64_t resumen = 0;
        std::uint32_t registro = 0;
        auto operator<=>(const Entrada&) const = default;
    };

    const ArchivoDbf& archivo_;
    std::vector<int> columnas_;
    std::vector<Entrada> entradas_;
    /// Where the entries of each value of a digest's top `bits_` bits begin (one more at the
    /// end): a search looks only among the few entries of its own.
    std::vector<std::uint32_t> directorio_;
    int bits_ = 0;
};

}  // namespace teso

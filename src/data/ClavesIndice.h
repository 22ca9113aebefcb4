#pragma once

#include "common/Fecha.h"
#include "common/Latido.h"
#include "common/Valor.h"
#include "data/ArchivoDbf.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace teso {

/// Order of two texts as index keys: byte by byte without regard to letter case.
int CompararTextos(std::string_view a, std::string_view b);

/// Order of two values as index keys: nulls first, numbers by value, dates by date, texts by
/// `CompararTextos`; values of different kinds by their texts.
int CompararValores(const Valor& a, const Valor& b);

/// The key values of a selected index, read once for every record of a table and kept column
/// by column in the narrowest form that orders them as `CompararValores` orders the values
/// `ArchivoDbf::Leer` gives: numbers as doubles, dates as dates, texts packed in one buffer
/// (a few bytes a record instead of a value object each; the keys of 600,000 salary rows fit
/// in a few megabytes). The texts are copies: the keys outlive the file mapping they came from.
class ClavesIndice {
public:
    ClavesIndice() = default;
    /// Reads the fields `campos` (by position) of the records `registros` of `archivo`,
    /// giving `latido` a chance now and then.
    ClavesIndice(const ArchivoDbf& archivo, const std::vector<int>& campos, const std::vector<std::uint32_t>& registros,
                 Latido& latido);

    /// Whether record `registro` has its keys here (records added after the index was selected
    /// do not).
    [[nodiscard]] bool Tiene(std::uint32_t registro) const { return registro < cantidad_; }

    /// Orders two records by their whole key: negative, zero or positive.
    [[nodiscard]] int Comparar(std::uint32_t a, std::uint32_t b) const;

    /// Puts `registros` in the order of their keys, records of equal keys keeping their order:
    /// what a stable sort with `Comparar` gives. The keys are taken a byte at a time from the
    /// least significant (a radix sort: a few walks of the records instead of a comparison
    /// sort's many scattered compares); a key of long texts, whose bytes would take more walks
    /// than the comparisons cost, is sorted by comparison.
    void Ordenar(std::vector<std::uint32_t>& registros, Latido& latido) const;

    /// The key value of field `j` (by its place in the key) of record `registro`.
    [[nodiscard]] Valor ValorDe(std::uint32_t registro, std::size_t j) const;

    /// `CompararValores(ValorDe(registro, j), clave)`, without making the value when the key
    /// is of the field's kind (what a search compares some twenty times a lookup).
    [[nodiscard]] int CompararCon(std::uint32_t registro, std::size_t j, const Valor& clave) const;

private:
    /// One key field: its values by record number, of the one kind its dBase type reads as.
    struct Columna {
        enum class Clase : std::uint8_t { Numero, Fecha, Texto, Nula } clase = Clase::Nula;
        std::vector<std::uint8_t> presentes;  ///< 0 for a null value
        std::vector<double> numeros;
        std::vector<Fecha> fechas;
        std::string textos;                ///< the texts one after the other
        std::vector<std::size_t> inicios;  ///< text of record r: [inicios[r], inicios[r + 1])
    };

    [[nodiscard]] static int Comparar(const Columna& columna, std::uint32_t a, std::uint32_t b);

    /// One byte of a record's key, for the radix sort: the bytes of all the key's fields,
    /// numbered from the least significant.
    struct Digito {
        const Columna* columna;
        enum class Parte : std::uint8_t { Presencia, Codigo, Largo, Letra } parte;
        std::uint32_t posicion;  ///< byte of the code or of the length, or place of the letter
    };
    /// The bytes of the key that tell some records apart: a byte every record shares would
    /// cost the sort a walk that changes nothing.
    [[nodiscard]] std::vector<Digito> Digitos(Latido& latido) const;
    /// The order-preserving 64-bit code of a number or date field of a record.
    [[nodiscard]] static std::uint64_t CodigoDe(const Columna& columna, std::uint32_t registro);
    [[nodiscard]] static std::uint8_t ByteDe(const Digito& digito, std::uint32_t registro);

    std::vector<Columna> columnas_;
    std::uint32_t cantidad_ = 0;
};

}  // namespace teso

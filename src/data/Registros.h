#pragma once

#include "common/Valor.h"
#include "data/InfoCampo.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teso {

/// A record set: the current table or query result of an `Apertura`. Table-type record sets
/// (a table opened by name) skip records that carry the deletion mark while moving, but their
/// record count after `MoverUltimo` is the number of records the file holds. Snapshots (a
/// query) are read-only and hold their rows in memory.
class Registros {
public:
    virtual ~Registros() = default;

    /// True after the last record, and at once for an empty record set.
    [[nodiscard]] virtual bool AlFinal() const = 0;
    virtual void MoverPrimero() = 0;
    virtual void MoverSiguiente() = 0;
    virtual void MoverUltimo() = 0;
    /// After `MoverUltimo`: the records the file holds, marked ones included (table-type),
    /// or the rows of the result (snapshot).
    [[nodiscard]] virtual long CuentaRegistros() const = 0;

    /// The fields in file order.
    [[nodiscard]] virtual const std::vector<InfoCampo>& Campos() const = 0;
    /// Whether a field of that exact name exists.
    [[nodiscard]] bool TieneCampo(std::string_view nombre) const;
    /// The value of a field of the current record: null when blank, when the record set is at
    /// its end or when no field has that name (callers that read fields before the structure
    /// check ask `TieneCampo` first).
    [[nodiscard]] virtual Valor Campo(std::string_view nombre) const = 0;
    /// `Campo(nombre).ComoTexto()` without a copy where the record holds the text as it reads
    /// (a text field of a table): a view of the record's own bytes, or of `respaldo`, where it
    /// is written otherwise; nullopt where `Campo` gives null. For the checks of every record:
    /// the view lasts while the record set stays on the record and `respaldo` is left alone.
    [[nodiscard]] virtual std::optional<std::string_view> TextoDeCampo(std::string_view nombre,
                                                                       std::string& respaldo) const;

    /// The stored text of a number or date field of the current record when it holds
    /// something that does not read as its type ("***", letters, 30 February): such a value
    /// reads as null through `Campo`, and only this tells it from a blank. nullopt when the value
    /// reads or is blank, when there is no such field, and for snapshots, whose values the
    /// engine has already read.
    [[nodiscard]] virtual std::optional<std::string> ValorIlegible(std::string_view /*nombre*/) const {
        return std::nullopt;
    }

    /// Position of the current record, to come back with `IrA` (a bookmark).
    [[nodiscard]] virtual std::size_t Marca() const = 0;
    virtual void IrA(std::size_t marca) = 0;

    /// Key search with "=" on the selected index: positions on the first record whose key
    /// starts with the given values. Returns false (the no-match flag) when none does, or
    /// when no index is selected; the position is then undefined.
    virtual bool Buscar(const std::vector<Valor>& claves) = 0;

    /// Adding a record to a table-type record set: start a new record, set its fields by name,
    /// save it (appended to the file). `Grabar` returns false and fills `error` when the file
    /// cannot take it; snapshots refuse all three.
    virtual bool AgregarNuevo() = 0;
    virtual bool Asignar(std::string_view nombre, const Valor& valor) = 0;
    virtual bool Grabar(std::string& error) = 0;
};

}  // namespace teso

#pragma once

#include "data/FilaConsulta.h"
#include "data/Registros.h"

#include <functional>
#include <memory>
#include <string>

namespace teso {

class Dialogos;
class BaseDbf;
class MarcasBorrado;

/// The one door to tables: opens a folder of dBase files as a database, one table or query
/// at a time as the current record set `reg`, runs action statements, counts records, and
/// keeps the number and description of the last engine error instead of raising it.
/// No error leaves this class; callers ask `Apertura_Ok` or `Tabla_Ok`.
class Apertura {
public:
    explicit Apertura(Dialogos& dialogos);
    ~Apertura();
    Apertura(const Apertura&) = delete;
    Apertura& operator=(const Apertura&) = delete;

    /// Closes any open database, then opens the folder (with or without a trailing
    /// separator) as a database; captured.
    void BaseDBF(const std::string& carpeta);
    /// Keeps the index files of the tables of this and every later database in `carpeta`
    /// instead of beside the tables: for a folder the program only reads. Never fails; an empty
    /// text puts them back beside their tables.
    void CarpetaIndices(const std::string& carpeta);
    /// Has `latido` called about every 50 ms while a statement of this and every later database
    /// runs (the run's window stays alive through a long grouping). Never fails.
    void AlEsperar(std::function<void()> latido);
    /// Shares `marcas`, the memory of which records carry the deletion mark, with this and
    /// every later database: a table another database of the run has already listed, unchanged
    /// since, is not read again to list its live records. Never fails.
    void CompartirMarcas(std::shared_ptr<MarcasBorrado> marcas);
    /// Closes any current record set, then opens the table (name with or without ".DBF",
    /// any letter case) as a table-type record set; captured.
    void TablaDBF(const std::string& tabla);
    /// Closes any current record set, then opens a read-only snapshot of a table or of a
    /// SELECT statement; captured.
    void ConsultaDBF(const std::string& tablaOSelect);
    /// Closes any current record set, then runs a SELECT statement and hands its rows to
    /// `alLeer` one by one without keeping them; stops early when `alLeer` returns false;
    /// captured.
    void RecorrerConsulta(const std::string& select, const std::function<bool(const FilaConsulta&)>& alLeer);
    /// Selects an index of the current table-type record set; records are then visited in key
    /// order and can be searched by key; captured.
    void Indice(const std::string& indice);

    /// True when the last captured step succeeded; otherwise shows its description with a
    /// critical icon and the title " Error de Apertura" and returns false.
    bool Apertura_Ok();
    /// False with `Leyenda_Error` = the description after a failed step; otherwise sets
    /// `Leyenda_Error` to "   No hay Datos en dicha Tabla" and returns whether the current
    /// record set has at least one record.
    bool Tabla_Ok();
    /// 0 without record set or at its end; otherwise moves last, reads the count, moves
    /// first and returns the count.
    long CantidadRegistros();

    /// Runs an action statement on the open database; captured.
    void Ejecutar(const std::string& consulta);
    /// Records affected by the last statement run with `Ejecutar`.
    [[nodiscard]] long Registros_Afectados() const { return afectados_; }

    /// Closes the current record set (never fails) and forgets it.
    void CerrarTabla();
    /// Closes the database (never fails) and forgets it.
    void CerrarBase();

    /// The current record set, or nullptr.
    [[nodiscard]] Registros* reg() const { return reg_.get(); }

    /// Number and description of the last engine error (0 and "" after success).
    [[nodiscard]] int NroError() const { return nroError_; }
    [[nodiscard]] const std::string& DescError() const { return descError_; }

    /// Legend set by `Tabla_Ok` for the caller's report.
    std::string Leyenda_Error;

private:
    void Capturar(int numero, std::string descripcion);
    bool MostrarSiError(bool ok, const std::string& texto, const std::string& titulo);

    Dialogos& dialogos_;
    std::unique_ptr<BaseDbf> base_;
    std::unique_ptr<Registros> reg_;
    std::string tablaActual_;
    std::string carpetaIndices_;
    std::function<void()> latido_;
    std::shared_ptr<MarcasBorrado> marcas_;  ///< empty: each database its own
    int nroError_ = 0;
    std::string descError_;
    long afectados_ = 0;
};

/// A table name paired with a record count; the run keeps one per verified table.
struct CantidadRegTablas {
    std::string NombreTabla;
    long CantidadRegistros = 0;
};

}  // namespace teso

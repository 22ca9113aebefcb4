#pragma once

#include "verify/ReporteErrores.h"
#include "verify/Validador.h"

#include <memory>
#include <string>
#include <vector>

namespace teso {

/// The six run items of stage 1.
struct ItemsCorrida {
    std::string codigoEmpleador;    ///< `CODEMP`
    std::string periodo;            ///< year "/" month "00", as "2002/12"
    std::string tipoLiquidacion;    ///< first letter of `TLIQ`
    std::string tipoDeclaracion;    ///< first letter of `TDECJ`
    std::string numeroLiquidacion;  ///< the detected liquidation number, as text
    std::string cuit;               ///< the employer's CUIT without hyphens
};

/// Stage 1: holds the four validators of a run, writes the report's header and the section
/// of each table (title block, structure errors, empty table, record errors, summary) and the
/// stage end, and counts the errors. The run driver opens the tables and loops over records.
class Colec_VDBF {
public:
    void Items_a_Validar(const ItemsCorrida& items) { items_ = items; }
    /// Writes the header; `archsal` is the report file name (employer code, "_", declaration
    /// number and number within the month, ...).
    void Encabezado(ReporteErrores& libre, const std::string& archsal) const;
    /// Creates the validators in checking order and hands them their run values.
    void CrearColeccion();
    [[nodiscard]] const std::vector<std::unique_ptr<Validador>>& Col_Vd() const { return col_Vd_; }

    void SubTitulo(const std::string& dato, ReporteErrores& libre) const;
    /// Checks the table's fields against the validator's definitions; true when sound.
    bool Estructura_Ok(Validador& ob, const Registros& r, ReporteErrores& libre);
    /// The same check, writing and counting nothing: whether the table's fields are sound.
    [[nodiscard]] bool EstructuraCorrecta(const Validador& ob, const Registros& r) const;
    /// Reports an empty table.
    void No_Hay_Reg(long tr, Validador& ob, ReporteErrores& libre);
    /// Checks the current record (number `nr` of `treg`): first that every number and date
    /// field of the table's definitions reads (a stored text that does not, such as "***",
    /// is the error "Valor ilegible en el campo NAME: 'text'"), then the validator's checks;
    /// moves `r` to the next record.
    void ImprimirErrores(Validador& ob, Registros& r, long nr, long treg, ReporteErrores& libre);
    /// Writes the table summary and resets the per-table counters.
    void Resumen(const Validador& ob, ReporteErrores& libre);
    /// Writes the stage end (only when errors were found) and drops the validators.
    void Terminar(ReporteErrores& libre);
    /// Counts the errors of a table's section checked apart (`ControlEnFondo`).
    void SumarErrores(long errores) { totalErrores_ += errores; }
    [[nodiscard]] bool Hay_Errores() const { return totalErrores_ > 0; }
    [[nodiscard]] long TotalErrores() const { return totalErrores_; }

private:
    void VerificarCampo(const CampoDiseno& definicion, const Registros& r, std::vector<std::string>& lineas) const;
    /// The structure error lines of the table, in the order of the definitions.
    [[nodiscard]] std::vector<std::string> ErroresEstructura(const Validador& ob, const Registros& r) const;
    /// Writes one error line of record `nr` and counts it.
    void InformarError(Validador& ob, long nr, const std::string& leyenda, ReporteErrores& libre);

    ItemsCorrida items_;
    std::vector<std::unique_ptr<Validador>> col_Vd_;
    std::vector<std::string> numerosYFechas_;  ///< fields of the current table whose text must read
    long totalErrores_ = 0;
    long marcados_ = 0;
    long pasados_ = 0;
};

}  // namespace teso

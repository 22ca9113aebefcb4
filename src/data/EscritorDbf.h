#pragma once

#include "common/Valor.h"
#include "data/CampoDbf.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace teso {

/// Writes dBase IV tables: creates an empty table from its fields, and appends records to an
/// existing one. Tables written here declare Windows-1252 (language driver 0x57). Values are
/// converted to each field's type; a value that does not fit its field is refused with a
/// Spanish description instead of being cut.
class EscritorDbf {
public:
    ~EscritorDbf();
    EscritorDbf(const EscritorDbf&) = delete;
    EscritorDbf& operator=(const EscritorDbf&) = delete;

    /// Creates (or replaces) an empty table with these fields; false with `error` on failure.
    static bool Crear(const std::filesystem::path& ruta, const std::vector<CampoDbf>& campos, std::string& error);

    /// Opens an existing table to append records; nullptr with `error` on failure.
    static std::unique_ptr<EscritorDbf> Abrir(const std::filesystem::path& ruta, std::string& error);

    [[nodiscard]] const std::vector<CampoDbf>& Campos() const { return campos_; }
    /// Index of the field of that name (letter case ignored), or -1.
    [[nodiscard]] int IndiceCampo(std::string_view nombre) const;

    /// Appends one record; `valores` in field order (missing trailing values stay blank).
    /// False with `error` when a value does not fit its field or the file cannot be written.
    bool Agregar(const std::vector<Valor>& valores, std::string& error, bool borrado = false);

    /// Appends one record whose fields' bytes `campos` are already in their stored form (what
    /// `FormatearCampoDbf` gives, field after field). False with `error` when they are not one
    /// record long or the file cannot be written.
    bool AgregarFormado(std::string_view campos, std::string& error);

    /// Writes what is pending and the new record count; false with `error` on failure.
    bool Cerrar(std::string& error);

    /// Closes the file without writing what is pending nor the new count: the table keeps
    /// the records it had.
    void Descartar();

    /// Records appended since the table was opened.
    [[nodiscard]] std::uint32_t Agregados() const { return agregados_; }

private:
    EscritorDbf() = default;
    bool Volcar(std::string& error);
    /// Counts the record just put in the pending bytes, writing them out once they are many.
    bool Agregado(std::string& error);

    std::filesystem::path ruta_;
    std::FILE* archivo_ = nullptr;
    std::vector<CampoDbf> campos_;
    std::size_t largoEncabezado_ = 0;
    std::size_t largoRegistro_ = 0;
    std::uint32_t cantidadInicial_ = 0;
    std::uint32_t agregados_ = 0;
    std::string pendiente_;
};

/// The value as it is stored in a field of this kind and width; false with `error` (Spanish,
/// naming the field) when it does not fit or cannot be converted.
bool FormatearCampoDbf(const CampoDbf& campo, const Valor& valor, std::string& destino, std::string& error);

/// `FormatearCampoDbf` for a number in a number field (N or F): the figures with the field's
/// decimals, right-aligned.
bool FormatearNumeroDbf(const CampoDbf& campo, double numero, std::string& destino, std::string& error);

}  // namespace teso

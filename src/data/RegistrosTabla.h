#pragma once

#include "common/Latido.h"
#include "data/ArchivoDbf.h"
#include "data/ClavesIndice.h"
#include "data/EscritorDbf.h"
#include "data/MarcasBorrado.h"
#include "data/Registros.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace teso {

/// A table-type record set: direct access to one dBase table. Moving skips records that
/// carry the deletion mark; the record count is the file's. Selecting an index orders the
/// records by its key in memory; a key search is a binary search over that order. New
/// records are appended to the file.
class RegistrosTabla : public Registros {
public:
    /// Opens the table file; nullptr with `error` when it is not a sound table. `latido`, when
    /// given, is called now and then while the records are listed; `marcas`, when given, lists
    /// them when it knows the file, and learns it otherwise.
    static std::unique_ptr<RegistrosTabla> Abrir(const std::filesystem::path& ruta, std::string& error,
                                                 Latido* latido = nullptr, MarcasBorrado* marcas = nullptr);

    /// Orders the records by the given key fields (ascending; nulls first, numbers by value,
    /// texts without regard to letter case) and moves to the first. False with `error` when a
    /// field does not exist. `latido`, when given, is called now and then during the work.
    bool SeleccionarIndice(const std::vector<std::string>& campos, std::string& error, Latido* latido = nullptr);

    [[nodiscard]] bool AlFinal() const override;
    void MoverPrimero() override;
    void MoverSiguiente() override;
    void MoverUltimo() override;
    [[nodiscard]] long CuentaRegistros() const override;
    [[nodiscard]] const std::vector<InfoCampo>& Campos() const override { return info_; }
    [[nodiscard]] Valor Campo(std::string_view nombre) const override;
    [[nodiscard]] std::optional<std::string_view> TextoDeCampo(std::string_view nombre,
                                                               std::string& respaldo) const override;
    [[nodiscard]] std::optional<std::string> ValorIlegible(std::string_view nombre) const override;
    [[nodiscard]] std::size_t Marca() const override { return posicion_; }
    void IrA(std::size_t marca) override { posicion_ = marca; }
    bool Buscar(const std::vector<Valor>& claves) override;
    bool AgregarNuevo() override;
    bool Asignar(std::string_view nombre, const Valor& valor) override;
    bool Grabar(std::string& error) override;

private:
    RegistrosTabla() = default;
    bool Sincronizar(std::string& error);
    void CargarOrdenFisico(Latido* latido, MarcasBorrado* marcas);
    /// Puts the visiting order back in file order without reading the file again: records are
    /// only ever added (with their mark read by `Sincronizar`), so the order already holds every
    /// record without a deletion mark.
    void VolverAlOrdenFisico();
    [[nodiscard]] int CompararClave(std::uint32_t registro, const std::vector<Valor>& claves) const;
    /// The place in `orden_` of the first record whose key is not below `claves`.
    [[nodiscard]] std::size_t PrimeroNoMenor(const std::vector<Valor>& claves) const;
    /// Index of a field by name, letter case ignored; -1 when there is none. Put into each
    /// caller (all in the source file): a call would cost about as much as the answer.
    [[nodiscard, gnu::always_inline]] int IndiceDe(std::string_view nombre) const;
    /// `IndiceDe` for a name it does not remember: looks it up and keeps the answer in
    /// `ranura`. Kept apart (and out of line) so that the remembered answer costs little.
    [[nodiscard, gnu::cold]] int Recordar(std::string_view nombre, std::size_t ranura) const;
    [[nodiscard]] int BuscarIndice(std::string_view nombre) const;
    /// The stored bytes of a field of the current record. Put into each caller, as `IndiceDe`.
    [[nodiscard, gnu::always_inline]] std::string_view CrudoActual(std::size_t campo) const;
    /// `CrudoActual` in an index's order, from a copy of the record. Out of line: a walk in
    /// file order should not pay for this one's registers.
    [[nodiscard, gnu::noinline]] std::string_view CrudoEnOrden(std::uint32_t registro, std::size_t campo) const;
    /// A number field of the current record, read once per record: stage 1 asks whether each
    /// number reads and then, in its checks, for its value, some of them more than once.
    struct NumeroLeido {
        std::uint32_t registro = kNingunRegistro;  ///< the record it was read from
        bool legible = false;
        double numero = 0;
    };
    [[nodiscard]] const NumeroLeido& NumeroActual(std::size_t campo) const;

    /// Hash of names that also takes string views, so a lookup copies nothing.
    struct HashNombre {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::filesystem::path ruta_;
    std::unique_ptr<ArchivoDbf> archivo_;
    std::unique_ptr<EscritorDbf> escritor_;
    std::vector<InfoCampo> info_;
    std::unordered_map<std::string, int, HashNombre, std::equal_to<>> indicePorNombre_;  ///< upper case
    std::vector<std::uint32_t> orden_;        ///< records without deletion mark, in visiting order
    std::size_t posicion_ = 0;                ///< index into orden_
    std::vector<int> claveIndice_;            ///< fields of the selected index
    ClavesIndice claves_;                     ///< their values, record by record
    bool ordenado_ = false;                   ///< orden_ is in the order of the selected index
    mutable std::size_t ultimaBusqueda_ = 0;  ///< where the last search ended, in orden_
    std::vector<Valor> nuevo_;                ///< the record being added
    static constexpr std::uint32_t kNingunRegistro = std::numeric_limits<std::uint32_t>::max();
    mutable std::string copia_;                        ///< bytes of the record read last in index order
    mutable std::uint32_t copiado_ = kNingunRegistro;  ///< its number
    static constexpr std::size_t kLargoRecordado = 16;
    /// Answers of `IndiceDe` by the address of the name's text, with the name as it was then
    /// (a name longer than `nombre` holds is not remembered).
    struct Recordado {
        const char* texto = nullptr;
        int indice = -1;
        std::uint32_t largo = 0;
        std::array<char, kLargoRecordado> nombre{};
    };
    mutable std::array<Recordado, 256> recordados_{};  ///< from the top eight bits of a mixed address
    mutable std::vector<NumeroLeido> numeros_;         ///< by field (used by number fields only)
    bool agregando_ = false;
};

/// Type code and reported size of a dBase field as the table layer reports them.
InfoCampo InfoDeCampo(const CampoDbf& campo);

}  // namespace teso

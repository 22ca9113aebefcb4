#pragma once

#include "data/ArchivoDbf.h"
#include "data/TraductorSql.h"
#include "data/ValorMotor.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace teso {

class Latido;

/// The two tables of a join (`UnionSql`) run over the files, and the way from a record of the
/// first to the records of the second whose keys equal its own, as the engine's module finds
/// them.
class UnionArchivos {
public:
    /// nullptr when a table does not open or a key field is missing or of another kind than
    /// the field it must equal (the engine would compare them otherwise).
    static std::unique_ptr<UnionArchivos> Abrir(const UnionSql& unionSql, const std::filesystem::path& principal,
                                                const std::filesystem::path& secundaria, Latido& latido);

    [[nodiscard]] const ArchivoDbf& Principal() const { return *principal_; }
    [[nodiscard]] const ArchivoDbf& Secundaria() const { return *secundaria_; }

    /// The records of the second table whose keys equal those of record `registro` of the
    /// first, in file order; none when one of its keys is null. Valid until the next call.
    const std::vector<std::uint32_t>& Pares(std::uint32_t registro);

    /// The field of `archivo` named `nombre` when it gives the engine values of the kind a
    /// field of dBase type `tipo` gives (numbers, texts or dates); -1 otherwise.
    static int CampoDeClase(const ArchivoDbf& archivo, const std::string& nombre, char tipo);

private:
    UnionArchivos(std::unique_ptr<ArchivoDbf> principal, std::unique_ptr<ArchivoDbf> secundaria,
                  std::vector<int> clavePrincipal, const std::vector<int>& claveSecundaria, Latido& latido);

    /// Reads the key of the first live record of the first table from `desde` on, the one the
    /// walk asks for next, and has the index bring its entries from memory meanwhile.
    void Anticipar(std::uint32_t desde);

    static constexpr std::uint32_t kNinguno = std::numeric_limits<std::uint32_t>::max();

    std::unique_ptr<ArchivoDbf> principal_;
    std::unique_ptr<ArchivoDbf> secundaria_;
    std::vector<int> clavePrincipal_;
    IndiceIgualdad indice_;
    std::string clave_;
    std::optional<std::string> claveAnterior_;  ///< the key `pares_` were sought for
    std::vector<std::uint32_t> pares_;
    std::uint32_t siguiente_ = kNinguno;  ///< the record whose key was read ahead
    std::string claveSiguiente_;          ///< its key
    bool siguienteConClave_ = false;      ///< false when one of its keys is null
};

}  // namespace teso

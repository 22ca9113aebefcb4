#pragma once

#include "data/ArchivoDbf.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

namespace teso {

/// The records marked deleted in the tables the databases of one run have listed, by file: a
/// table opened again unchanged (the same file, size and time), by the same database or
/// another one on any thread, lists its live records from here instead of reading every
/// record's mark again, which for a payroll's salary table means hundreds of megabytes each
/// time. Only the marked records are kept (a payroll's tables seldom have any);
/// a table with more than `kMaximo` of them is not kept, nor one written in the last two
/// seconds (a file's time moves in steps: written again at once, it could keep its time).
class MarcasBorrado {
public:
    static constexpr std::size_t kMaximo = 1U << 20U;

    /// Puts the live records of `archivo` (file order) in `registros` when its marks are known;
    /// false otherwise.
    bool Listar(const ArchivoDbf& archivo, std::vector<std::uint32_t>& registros) const;
    /// Learns the marks of `archivo` from its live records `registros` (file order).
    void Recordar(const ArchivoDbf& archivo, const std::vector<std::uint32_t>& registros);

private:
    struct Marcas {
        ArchivoDbf::Identidad identidad;
        std::vector<std::uint32_t> borrados;
    };
    mutable std::mutex mutex_;  ///< guards porRuta_
    std::map<std::filesystem::path, Marcas> porRuta_;
};

}  // namespace teso

#pragma once
// The floor of a run: the work no verification of a payroll can avoid, done as plainly as
// possible, so that a run's time can be read as a multiple of it. Read every field of the four
// tables once; write the bytes of the four final tables (their models' record layouts, one
// record per source record); deflate each at the archive's level. Everything streams in
// blocks: the floor's memory does not grow with the payroll.

#include <cstdint>
#include <filesystem>
#include <string>

namespace teso::bench {

struct TiempoPiso {
    double lectura = 0;     ///< seconds reading every field of the four tables
    double escritura = 0;   ///< seconds writing the four final tables
    double compresion = 0;  ///< seconds deflating them at the archive's level
    std::uint64_t registros = 0;
    std::uint64_t bytesComprimidos = 0;
    double Total() const { return lectura + escritura + compresion; }
};

/// Runs the floor over the tables of `datos`, with the final-table models of `programa` (its
/// DEMFINAL, AFIFINAL, REVFINAL and SALFINAL), writing into `trabajo`. False with `error`
/// when a table cannot be read or written.
bool MedirPiso(const std::filesystem::path& datos, const std::filesystem::path& programa,
               const std::filesystem::path& trabajo, TiempoPiso& tiempo, std::string& error);

}  // namespace teso::bench

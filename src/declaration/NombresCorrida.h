#pragma once

#include <string>

namespace teso {

struct DatosCorrida;

/// The names of a run's files, built from the run's data (employer code, declaration
/// numbers, period, types) and the run code.
class NombresCorrida {
public:
    /// Error report: C_NNNNMM_PPYY_DL.ERR (YY: the year from its third character).
    static std::string ReporteErrores(const DatosCorrida& datos);
    /// Declaration report: C_NVRRRR_PPYY_DL.DJ (YY: year − 2000, "00"; negative before 2000).
    static std::string ReporteDeclaracion(const DatosCorrida& datos, const std::string& numeroVerificacion);
    /// Sending archive: C_RRRR_PPYYYY_DL.ZIP.
    static std::string ArchivoEnvio(const DatosCorrida& datos, const std::string& numeroVerificacion);

    /// The run code: v = integer part of (aleatorio × 4000) + 5000 with aleatorio in [0, 1),
    /// written "0000" and returned as its characters 3, 4, 2, 1 (5678 gives "7865").
    static std::string NumeroVerificacion(double aleatorio);
    /// The run code drawn from a generator seeded by the clock.
    static std::string GenerarNumeroVerificacion();
};

}  // namespace teso

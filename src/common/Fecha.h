#pragma once

#include <compare>
#include <cstddef>
#include <ctime>
#include <optional>
#include <string_view>

namespace teso {

/// A calendar date (proleptic Gregorian), as the dBase tables and the reports use it.
struct Fecha {
    int anio = 0;
    int mes = 0;
    int dia = 0;

    auto operator<=>(const Fecha&) const = default;

    /// True for a real calendar day (month 1-12, day within the month, year 1-9999).
    [[nodiscard]] bool Valida() const;

    /// Days since 0001-01-01; only meaningful for a valid date.
    [[nodiscard]] long DiasAbsolutos() const;

    /// Reads "YYYYMMDD" as stored in a dBase D field; nullopt unless it is a valid date.
    /// Written here so that the readers of every record have it in their own code: one that
    /// only asks whether a date reads then builds no optional to look at (built apart and
    /// copied out, it costs the processor a stall a field).
    static std::optional<Fecha> DesdeDbf(std::string_view ochoDigitos) {
        if (ochoDigitos.size() != 8) return std::nullopt;
        int valores[8];
        for (std::size_t i = 0; i < 8; ++i) {
            const char c = ochoDigitos[i];
            if (c < '0' || c > '9') return std::nullopt;
            valores[i] = c - '0';
        }
        Fecha fecha;
        fecha.anio = valores[0] * 1000 + valores[1] * 100 + valores[2] * 10 + valores[3];
        fecha.mes = valores[4] * 10 + valores[5];
        fecha.dia = valores[6] * 10 + valores[7];
        if (!fecha.Valida()) return std::nullopt;
        return fecha;
    }
};

/// A date and a time of day, as the clock gives it.
struct FechaHora {
    Fecha fecha;
    int hora = 0;
    int minuto = 0;
    int segundo = 0;

    /// The local date and time of the workstation's clock.
    static FechaHora Ahora();

    /// A moment of the system clock as local date and time; a zero moment when it cannot be
    /// converted.
    static FechaHora Local(std::time_t momento);
};

}  // namespace teso

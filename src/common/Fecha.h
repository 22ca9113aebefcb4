#pragma once

#include <compare>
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
    static std::optional<Fecha> DesdeDbf(std::string_view ochoDigitos);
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

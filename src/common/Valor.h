#pragma once

#include "common/Fecha.h"

#include <string>
#include <string_view>
#include <variant>

namespace teso {

/// The value of one field of one record: null, text (Windows-1252), number or date.
/// Blank dBase fields read as null, whatever their type.
class Valor {
public:
    Valor() = default;
    Valor(std::string texto) : dato_(std::move(texto)) {}
    Valor(const char* texto) : dato_(std::string(texto)) {}
    Valor(double numero) : dato_(numero) {}
    Valor(int numero) : dato_(static_cast<double>(numero)) {}
    Valor(Fecha fecha) : dato_(fecha) {}

    [[nodiscard]] bool EsNulo() const { return std::holds_alternative<std::monostate>(dato_); }
    [[nodiscard]] bool EsTexto() const { return std::holds_alternative<std::string>(dato_); }
    [[nodiscard]] bool EsNumero() const { return std::holds_alternative<double>(dato_); }
    [[nodiscard]] bool EsFecha() const { return std::holds_alternative<Fecha>(dato_); }

    /// The text; empty for any other kind.
    [[nodiscard]] const std::string& Texto() const;
    /// The number; 0 for any other kind.
    [[nodiscard]] double Numero() const;
    /// The date; a zero date for any other kind.
    [[nodiscard]] Fecha FechaValor() const;

    /// The value as the system writes it into a text: a text as it stands, a number in the
    /// default number-to-text form, a date in the short date form, null as "".
    [[nodiscard]] std::string ComoTexto() const;
    /// The same text without a copy where the value is a text: its own bytes; any other kind
    /// is written into `respaldo`, which the view then shows. For the checks of every record.
    [[nodiscard]] std::string_view ComoTexto(std::string& respaldo) const;

    bool operator==(const Valor&) const = default;

private:
    std::variant<std::monostate, std::string, double, Fecha> dato_;
};

}  // namespace teso

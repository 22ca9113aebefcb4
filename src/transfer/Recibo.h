#pragma once

#include "common/CarpetaPrograma.h"
#include "common/Dialogos.h"
#include "common/Fecha.h"
#include "transfer/Recepcion.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace teso {

/// The acknowledgement-of-receipt file (".REC" in RECIBOS): 13 lines, each stored in its
/// encoded form and ended by CR LF. Line 1 is the version tag from its 11th character on;
/// lines 2 to 13 are the values the receipt window shows (`LINEA(1)` to `LINEA(12)`).
class Recibo {
public:
    static constexpr std::size_t kLineas = 13;
    static constexpr std::size_t kValores = kLineas - 1;
    using Valores = std::array<std::string, kValores>;

    /// The receipt's name: the archive's name with its last three characters replaced by
    /// "REC" ("P60004_3895_122002_OA.ZIP" gives "P60004_3895_122002_OA.REC").
    static std::string Nombre(std::string_view archivo);

    /// The version line: the version tag from its 11th character on ("v 141").
    static std::string LineaVersion();

    /// The 13 plain lines of the receipt `nombreRecibo` for `recepcion` and the employer's
    /// name (trimmed): version, entity, employer code (characters 1-6 of the name), period
    /// (characters 15-18, "/", 13-14), declaration type (6th character from the end: O
    /// Original, R Rectificativa), liquidation type (5th from the end: N Normal, A Adicional,
    /// C Complementaria; any other character of either gives "No Infomormada"), the name,
    /// local date and time and size of what was sent, the same of what the server holds, and
    /// "BINARIO". Cannot fail.
    static std::array<std::string, kLineas> Lineas(const Recepcion& recepcion, std::string_view nombreEmpleador,
                                                   std::string_view nombreRecibo);

    /// A date and time as the receipt shows them: the long date of the regional settings
    /// ("lunes, 2 de diciembre de 2002"), two blanks, "hh:mm:ss". A date that is not a real
    /// day shows as "00/00/0000".
    static std::string FechaYHora(const FechaHora& momento);

    /// Writes the receipt of `recepcion` into RECIBOS (replacing one of that name, through a
    /// temporary file, so a failed write leaves no half receipt), then shows "SE HA GENERADO
    /// LA CONSTANCIA DE RECEPCION", CR, "CON EL NOMBRE " + name + " EN 'RECIBOS'" (no icon,
    /// " OK"). Returns the receipt's path; nullopt after "NO SE PUDO GRABAR LA CONSTANCIA DE
    /// RECEPCION " + name (critical, " ERROR") when it cannot be written.
    static std::optional<std::filesystem::path> GrabarRecibo(const CarpetaPrograma& programa,
                                                             const Recepcion& recepcion,
                                                             std::string_view nombreEmpleador, Dialogos& dialogos);

    /// Reads and checks a receipt for showing: the values of lines 2 to 13 (lines beyond the
    /// 13th are ignored). A receipt of another version (first line): "ESTE ACUSE RECIBO NO
    /// CORRESPONDE A LA VERSION ACTUAL" (critical, "ERROR"). A missing, empty, cut or damaged
    /// receipt, one of fewer than 13 lines, with sizes that are not numbers or without the
    /// transfer mode: "ERROR AL GENERAR EL REPORTE", two CR and the file and its damage
    /// (critical, " ERROR"). nullopt after any message.
    static std::optional<Valores> Leer(const std::filesystem::path& ruta, Dialogos& dialogos);

    /// The captions of the values, in order ("Entidad", "Código de la entidad", ...).
    static const Valores& Titulos();
};

}  // namespace teso

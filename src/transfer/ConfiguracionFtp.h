#pragma once

#include "common/CarpetaPrograma.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace teso {

/// How the FTP connection uses TLS (explicit, AUTH TLS on the same port).
enum class UsoTls {
    No,         ///< plain FTP
    Intentar,   ///< TLS when the server offers it, plain otherwise
    Requerido,  ///< TLS or no connection
};

/// The word of `TESO.INI` for a TLS choice: "no", "intentar" or "requerido".
const char* TextoTls(UsoTls tls);

/// The account of the institute's FTP server, kept in the settings file TESO.INI of the
/// program folder:
///
///     [FTP]
///     Servidor=ftp.ovt.invalid
///     Puerto=21
///     Usuario=fnlyimk
///     Clave=kvnmwa5
///     TLS=no
///     CA=
///     [ZIP]
///     Cifrado=pkware
///
/// Keys and section names are read without regard to letter case; unknown keys and other
/// sections are ignored; a missing key takes its default; a key written empty stays empty.
/// A value that cannot be read (a port that is not a number from 1 to 65535, a TLS value
/// other than no, intentar or requerido in any letter case) is not replaced by a default:
/// it is recorded in `invalido`, and no connection starts until it is corrected (a
/// mistyped "TLS=si" must never send the password in clear). The password is never part
/// of a message or a log.
struct ConfiguracionFtp {
    std::string servidor;  ///< host name or address (Windows-1252, as written in the file)
    int puerto = 21;
    std::string usuario;
    std::string clave;
    UsoTls tls = UsoTls::No;
    /// A certificate file (PEM) to trust besides the system's store, for an institute
    /// server with a certificate of its own; empty for none.
    std::string ca;
    /// The message naming each setting that could not be read ("TLS=si"); empty when all
    /// could. The `[ZIP]` section is read by the archive's own settings.
    std::string invalido;

    /// The system's own account: the institute's host, port 21, user "fnlyimk", password
    /// "kvnmwa5", no TLS.
    static ConfiguracionFtp Predeterminada();

    /// The settings of TESO.INI. When the file is missing it is first written with the
    /// defaults (atomically); when it cannot be written or read the defaults are returned.
    /// Cannot fail.
    static ConfiguracionFtp Leer(const CarpetaPrograma& programa);

    /// Reads settings from the text of an INI file (see above). Cannot fail.
    static ConfiguracionFtp DesdeTexto(std::string_view ini);

    /// These settings with `cambios` applied ("Puerto", "9021"; the keys of the file, any
    /// letter case), read by the same rules as the file: an unreadable value is named in
    /// `invalido` of the result. A value with a control character (a line break would add
    /// a line to the file) is refused the same way. Cannot fail.
    [[nodiscard]] ConfiguracionFtp ConCambios(const std::vector<std::pair<std::string, std::string>>& cambios) const;

    /// The text of TESO.INI for these settings (CR LF line ends).
    [[nodiscard]] std::string ATexto() const;

    /// Writes the [FTP] section of TESO.INI atomically, readable and writable by its owner
    /// only; the other sections of the file are kept. False when it cannot be written (the
    /// earlier file kept).
    bool Grabar(const CarpetaPrograma& programa) const;

    /// Path of the settings file.
    static std::filesystem::path Ruta(const CarpetaPrograma& programa);

private:
    /// The "Clave=valor" lines of the section.
    [[nodiscard]] std::string Cuerpo() const;
};

}  // namespace teso

#pragma once

#include "transfer/ConfiguracionFtp.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace teso {

/// Time limits of every FTP operation, so the window can never wait forever on a server
/// that does not answer, and what to do meanwhile.
struct LimitesFtp {
    long conexionSegundos = 20;   ///< to open the control connection (CURLOPT_CONNECTTIMEOUT)
    long respuestaSegundos = 60;  ///< for each answer of the server (CURLOPT_SERVER_RESPONSE_TIMEOUT)
    long velocidadMinima = 1;     ///< bytes per second below which a transfer is stalled ...
    long lentoSegundos = 60;      ///< ... for this long (CURLOPT_LOW_SPEED_LIMIT/TIME)
    /// Called many times a second while an operation waits on the server or moves bytes, so
    /// a window can repaint; it must not throw and must not use this connection.
    std::function<void()> alEsperar;
};

/// One FTP connection through one libcurl easy handle, kept alive between operations and
/// released with the object. Passive mode; every folder is absolute from the server's root
/// ("/TESOTRF"), whatever folder the server logs in to. Names are sent as bytes; one with a
/// line end or NUL is refused before anything is sent, so no name can add a command.
///
/// Each operation returns true on success; on failure it returns false and `Motivo()` tells
/// why in Spanish (never with the password). Nothing is thrown out of this class.
/// What a server says it offers in its FEAT answer.
struct RasgosFtp {
    bool mlsd = false;    ///< MLSD listings ("MLST")
    bool tamano = false;  ///< SIZE of a file
    bool fecha = false;   ///< MDTM of a file
};

/// One FTP connection through one libcurl easy handle, kept alive between operations and
/// released with the object. Passive mode; every folder is absolute from the server's root
/// ("/TESOTRF"), whatever folder the server logs in to. Names are sent as bytes; one with a
/// line end or NUL is refused before anything is sent, so no name can add a command. With
/// TLS the server's certificate is always verified (against `CA=` when given, else the
/// system's store), and FTPS stays at TLS 1.2: with TLS 1.3 some servers refuse data
/// connections whose session libcurl did not resume.
///
/// Each operation returns true on success; on failure it returns false and `Motivo()` tells
/// why in Spanish (never with the password). Nothing is thrown out of this class.
class SesionFtp {
public:
    SesionFtp(ConfiguracionFtp cuenta, const LimitesFtp& limites = {});
    ~SesionFtp();
    SesionFtp(const SesionFtp&) = delete;
    SesionFtp& operator=(const SesionFtp&) = delete;

    /// Whether the handle could be made (false only when libcurl cannot start).
    [[nodiscard]] bool Valida() const;

    /// Logs in. False when the handle could not be made, the host is not a plain host name,
    /// the server cannot be reached or refuses the account.
    bool Entrar();
    /// What the server offers (FEAT). A server that does not know FEAT offers nothing
    /// extra: true with all false. False only when the connection itself fails.
    bool Rasgos(RasgosFtp& rasgos);
    /// Whether `carpeta` (absolute) exists and can be entered.
    bool EntrarCarpeta(std::string_view carpeta);
    /// The MLSD listing (`mlsd` true) or the LIST listing of `carpeta`; false when it cannot
    /// be read or is larger than `limite` bytes (`cuerpo` is then incomplete).
    bool Listar(std::string_view carpeta, std::string& cuerpo, std::size_t limite, bool mlsd);
    /// The size (SIZE) and last change (MDTM, as YYYYMMDDHHMMSS in universal time) of
    /// `carpeta`/`nombre`; false when the file is not there. A value the server does not
    /// give is -1 or empty.
    bool Consultar(std::string_view carpeta, std::string_view nombre, std::int64_t& tamano, std::string& modificado);
    /// Uploads the open file `origen` of `tamano` bytes as `carpeta`/`nombre`.
    bool Subir(std::string_view carpeta, std::string_view nombre, std::FILE* origen, std::int64_t tamano, bool binario);

    /// Why the last operation failed (Spanish, Windows-1252); empty after a success.
    [[nodiscard]] const std::string& Motivo() const { return motivo_; }

    /// Whether a name can travel in a command or a path: no CR, LF or NUL.
    static bool NombreAdmisible(std::string_view nombre);

private:
    struct Manija;
    bool Preparar(std::string_view carpeta, std::string_view nombre);
    bool Ejecutar();

    ConfiguracionFtp cuenta_;
    LimitesFtp limites_;
    std::unique_ptr<Manija> manija_;
    std::string motivo_;
};

}  // namespace teso

#pragma once

#include "support/CarpetaTemporal.h"

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace teso::prueba {

/// What a real FTP server of the tests shares, whichever program it is: a process on
/// 127.0.0.1 started by the test with its own configuration in a temporary folder, serving
/// a folder that holds the institute's three folders "/TESOTRF", "/TESOTRF/VERSION" and
/// "/BK-TESOTRF-PROC". Stopped (and its folder removed) with the object. Needs no gtest.
class ServidorLocal {
public:
    virtual ~ServidorLocal();
    ServidorLocal(const ServidorLocal&) = delete;
    ServidorLocal& operator=(const ServidorLocal&) = delete;

    /// Whether the server started and listens; `Error()` says why not.
    [[nodiscard]] bool Activo() const { return puerto_ > 0; }
    [[nodiscard]] const std::string& Error() const { return error_; }
    [[nodiscard]] int Puerto() const { return puerto_; }
    [[nodiscard]] const std::string& Usuario() const { return usuario_; }
    [[nodiscard]] const std::string& Clave() const { return clave_; }

    /// The folder served as "/".
    [[nodiscard]] const std::filesystem::path& Raiz() const { return raiz_; }
    /// A server folder ("/TESOTRF/VERSION") as a local path.
    [[nodiscard]] std::filesystem::path Carpeta(const std::string& carpetaServidor) const;
    /// Writes an empty file (or `bytes`) into a server folder.
    void PonerArchivo(const std::string& carpetaServidor, const std::string& nombre,
                      const std::string& bytes = "") const;
    /// Empties the institute's folders and puts the current version file in place.
    void Reponer() const;

    /// Writes TESO.INI into `programa` for this server (its port, user and password, `tls`
    /// and the lines of `extra`).
    void EscribirIni(const std::filesystem::path& programa, const std::string& tls = "no",
                     const std::string& extra = "") const;

    /// Stops the server process and waits for it; the port then refuses connections.
    void Detener();
    /// Whether the server process is still running.
    [[nodiscard]] bool Vivo();

protected:
    ServidorLocal(std::string usuario, std::string clave);

    /// The temporary folder of the server's own files (configuration, log, certificate).
    [[nodiscard]] const std::filesystem::path& Trabajo() const { return carpeta_.Ruta(); }
    /// Starts `argumentos` with `entornoExtra` added to the environment, its output in the
    /// log; false (and `Error()`) when it cannot start.
    bool Lanzar(const std::vector<std::string>& argumentos, const std::vector<std::string>& entornoExtra = {});
    /// Waits until `puerto` accepts connections; false (with the log in `Error()`) when the
    /// process ended first. The server is then `Activo()` on that port.
    bool EsperarPuerto(int puerto);
    /// A port of 127.0.0.1 that no one listens on now.
    static int PuertoLibre();
    /// The server's log so far.
    [[nodiscard]] std::string Registro() const;
    void Fallar(std::string error);
    void CrearCarpetas() const;

private:
    CarpetaTemporal carpeta_;
    std::filesystem::path raiz_;
    std::string usuario_;
    std::string clave_;
    pid_t pid_ = -1;
    int puerto_ = 0;
    std::string error_;
};

}  // namespace teso::prueba

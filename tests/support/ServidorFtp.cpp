/*
 * Starts the test FTP server as a Python script, turning each option into command-line flags, then
 * waits until it reports and opens its port. The script writes the port it chose into a file in
 * the work folder. The constructor polls that file, and once it holds a number, the base class's
 * EsperarPuerto polls the port itself. Any failure goes through Fallar, which stops the process
 * and leaves the server inactive.
 */
#include "support/ServidorFtp.h"

#include <chrono>
#include <thread>

namespace teso::prueba {

namespace {

/// Debian's interpreter, which has pyftpdlib; another python3 on the PATH may not.
std::string Interprete() {
    // The error_code overload keeps a filesystem error from throwing; the file then counts as
    // absent.
    std::error_code ec;
    return std::filesystem::exists("/usr/bin/python3", ec) ? "/usr/bin/python3" : "python3";
}

}  // namespace

ServidorFtp::ServidorFtp() : ServidorFtp(Opciones{}) {}

ServidorFtp::ServidorFtp(Opciones opciones) : ServidorLocal(opciones.usuario, opciones.clave) {
    const auto archivoPuerto = Trabajo() / "puerto";
    std::vector<std::string> argumentos{Interprete(), std::string(TESO_TESTS_DIR) + "/support/servidor_ftp.py",
                                        "--raiz",     Raiz().string(),
                                        "--usuario",  opciones.usuario,
                                        "--puerto",   archivoPuerto.string()};
    if (opciones.cortarSubida > 0) {
        argumentos.push_back("--cortar-subida");
        argumentos.push_back(std::to_string(opciones.cortarSubida));
    }
    // Each fake MLSD answer goes to its own file, mlsd1, mlsd2 and so on, so the script receives a
    // path rather than raw bytes on its command line.
    int numero = 0;
    for (const auto& [carpeta, bytes] : opciones.mlsdFalso) {
        const auto archivo = Trabajo() / ("mlsd" + std::to_string(++numero));
        EscribirArchivo(archivo, bytes);
        argumentos.push_back("--mlsd");
        argumentos.push_back(carpeta + "=" + archivo.string());
    }
    for (const auto& [carpeta, bytes] : opciones.mlsdEnorme) {
        argumentos.push_back("--mlsd-enorme");
        argumentos.push_back(carpeta + "=" + std::to_string(bytes));
    }
    if (!opciones.negarCarpeta.empty()) {
        argumentos.push_back("--negar-carpeta");
        argumentos.push_back(opciones.negarCarpeta + "=" + std::to_string(opciones.negarDespues));
    }
    if (opciones.sinEspacio) argumentos.push_back("--sin-espacio");
    if (!opciones.mudo.empty()) {
        argumentos.push_back("--mudo");
        argumentos.push_back(opciones.mudo);
    }
    // The password travels in the environment, not on a command line others can read.
    if (!Lanzar(argumentos, {"SERVIDOR_FTP_CLAVE=" + opciones.clave})) return;
    // Start-up of the interpreter: wait until the port is written or the process ends.
    for (int intento = 0; intento < 1500; ++intento) {
        // An empty read means the script has not written the port yet.
        const std::string puerto = LeerArchivo(archivoPuerto);
        if (!puerto.empty()) {
            // EsperarPuerto either sets the port or calls Fallar itself, so the constructor is
            // done either way.
            EsperarPuerto(std::stoi(puerto));
            return;
        }
        // A process that has ended will never write the port. 1500 tries of 20 ms bound the wait
        // to about 30 seconds.
        if (!Vivo()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Fallar("el servidor FTP no arrancó: " + Registro());
}

}  // namespace teso::prueba

/*
 * Copies an ENVIOS archive to a chosen folder after the clerk confirms. The copy is written to a
 * unique temporary name beside the target and then renamed over it. The temporary file is removed
 * on any error.
 */
#include "transfer/CopiaDispositivo.h"

#include "common/MotivoSistema.h"
#include "common/Texto.h"
#include "transfer/ArchivoEnCarpeta.h"

#include <filesystem>
#include <random>
#include <system_error>

namespace teso {
namespace {

namespace fs = std::filesystem;

/// A name beside `destino` that no file holds yet.
fs::path Temporal(const fs::path& destino) {
    // Tries random suffixes until a name is free, e.g. "~X.ZIP.12345" beside "X.ZIP".
    std::random_device azar;
    for (;;) {
        auto candidato = destino.parent_path() / ("~" + destino.filename().string() + "." + std::to_string(azar()));
        std::error_code ec;
        // An error from exists counts as not existing, which ends the loop.
        if (!fs::exists(candidato, ec)) return candidato;
    }
}

}  // namespace

CopiaDispositivo::CopiaDispositivo(CarpetaPrograma programa, Dialogos& dialogos)
    : programa_(std::move(programa)), dialogos_(dialogos) {}

bool CopiaDispositivo::Copiar(std::string_view archivo, const std::string& carpetaDestino) {
    const auto origen = ArchivoEnCarpeta(programa_.Envios(), archivo);
    if (!origen) {
        dialogos_.mensaje("NO SE HA ENCONTRADO " + std::string(archivo), " ERROR", Icono::Critico);
        return false;
    }
    std::string carpeta = carpetaDestino;
    // Ensures the confirmation message shows the folder with a trailing '/'.
    if (!carpeta.empty() && carpeta.back() != '/') carpeta += '/';
    const std::string nombre = origen->filename().string();
    const fs::path destino = fs::path(carpeta) / nombre;
    std::error_code ec;
    const auto tamano = fs::file_size(*origen, ec);
    // A size that cannot be read is shown as 0 bytes.
    if (!dialogos_.preguntar("SE COPIARA EL ARCHIVO :\r'" + nombre + "'\rAL DISPOSITIVO :\r'" +
                                 texto::Mayusculas(carpeta) + "'\r" + T("CON UN TAMAÑO DE ") +
                                 std::to_string(ec ? 0 : tamano) +
                                 " BYTES\r\rPARA CAMBIAR PRESIONE CANCELAR Y SELECCIONE UNIDAD o CARPETA DEL "
                                 "CUADRO\r'ORIGEN DE DATOS A VALIDAR'",
                             " Copia a Dispositivo", Icono::Pregunta, Botones::AceptarCancelar))
        return false;
    // An error while testing existence counts as absent, so no overwrite question is asked.
    if (fs::exists(destino, ec) && !dialogos_.preguntar("DICHO ARCHIVO EXISTE. DESEA SOBREESCRIBIR", " YA EXISTE",
                                                        Icono::Pregunta, Botones::AceptarCancelar))
        return false;

    const fs::path temporal = Temporal(destino);
    // Clears errors left by file_size or exists so that only the copy and the rename decide the
    // result below.
    ec.clear();
    // The rename runs only after a complete copy; it puts the copy in place of destino.
    if (fs::copy_file(*origen, temporal, fs::copy_options::overwrite_existing, ec) && !ec)
        fs::rename(temporal, destino, ec);
    if (ec) {
        std::error_code ignorado;
        // Errors from removing are ignored: the temporary file may never have been created.
        fs::remove(temporal, ignorado);
        dialogos_.mensaje(MotivoSistema(ec), "", Icono::Ninguno);
        return false;
    }
    dialogos_.mensaje("ARCHIVO COPIADO OK", "", Icono::Ninguno);
    return true;
}

}  // namespace teso

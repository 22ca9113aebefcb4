/*
 * Builds a throwaway program folder for the screen tests. The constructor prepares the folder
 * under the temporary root and puts the help manual in it, either copied from the build or as one
 * blank record. Empleador and NominaDeMuestra write the inputs a test needs. Principal creates the
 * main window over the same folder, scripted dialogs and printer on first use.
 */
#include "app/support/ProgramaPrueba.h"

#include "common/Texto.h"
#include "support/CorridaPrueba.h"

namespace teso::prueba {

// carpeta and impresora take `programa`, so it must be initialised first; the header declares it
// before them, which fixes that order.
ProgramaPrueba::ProgramaPrueba() : programa(raiz.Sub("programa")), carpeta(programa), impresora(programa) {
    PrepararCarpetaPrograma(programa);
    // The manual as the build writes it, or one record when the build has not made it.
    const auto manual = std::filesystem::path(TESO_PROGRAMA_DIR) / "AYUDA_D2003.HLP";
    // The error_code forms keep a missing manual from throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(manual, ec))
        std::filesystem::copy_file(manual, programa / "AYUDA_D2003.HLP", ec);
    else
        EscribirArchivo(programa / "AYUDA_D2003.HLP", std::string(97, ' ') + "\r\n");
}

void ProgramaPrueba::Empleador(const std::string& linea) const {
    EscribirArchivo(programa / "EMPLEADOR.TXT", linea + "\r\n");
}

std::filesystem::path ProgramaPrueba::NominaDeMuestra(const std::string& nombre) const {
    const auto destino = raiz.Sub(nombre);
    for (const auto& entrada : std::filesystem::directory_iterator(std::filesystem::path(TESO_SAMPLES_DIR) / "nomina"))
        std::filesystem::copy_file(entrada.path(), destino / entrada.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    return destino;
}

app::Principal& ProgramaPrueba::Principal() {
    // Created and started once; later calls return the same window without calling Iniciar again.
    if (!principal_) {
        principal_ = std::make_unique<app::Principal>(carpeta, dialogos, impresora);
        principal_->Iniciar();
    }
    return *principal_;
}

std::string Utf8(const std::string& windows1252) { return texto::AUtf8(windows1252); }

}  // namespace teso::prueba

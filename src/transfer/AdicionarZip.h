#pragma once

#include "common/Dialogos.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace teso {

/// "Adicionar  a ZIP": adds a declaration report and its two companion files to the
/// employer's sending archive in ENVIOS, checks that the archive then holds the seven files
/// of a declaration and marks it with the version trailer that the transfer requires.
/// Every message goes through `Dialogos`; nothing is thrown out of this class.
class AdicionarZip {
public:
    /// `carpetaPrograma` holds ENVIOS and REPORTES_OK. The dialogs must outlive the object.
    AdicionarZip(std::filesystem::path carpetaPrograma, Dialogos& dialogos);

    /// The sending archive of a report, by position: characters 1 to 7, 10 to 16, "20",
    /// 17 to 21, ".ZIP" ("P60004_NV3895_1202_OA.DJ" gives "P60004_3895_122002_OA.ZIP").
    /// A name shorter than 21 characters gives whatever those positions hold.
    static std::string NombreArchivoZip(std::string_view nombreReporte);

    /// Runs the operation for the report `nombreReporte` (bare name in REPORTES_OK):
    /// 1. the archive must exist in ENVIOS, else "NO SE HA ENCONTRADO " + archive name;
    /// 2. each companion (report name + "1", + "2") missing in REPORTES_OK is created
    ///    holding the encoded line "0"; the report and both companions are checked whole
    ///    (ChequeoReporte): a damaged one is refused naming the file and its damage, and
    ///    "EL ARCHIVO ZIP NO SE MODIFICÓ";
    /// 3. the report and both companions are added with the password of the run code in
    ///    characters 8 to 11 of the archive name, replacing earlier copies;
    /// 4. "Se incorporará esta información al Archivo :", CR, the quoted archive name
    ///    (no icon, title " ATENCION");
    /// 5. ZipContenidoOk: exactly the seven files of a declaration;
    /// 6. the version trailer is written unless the archive already carries it;
    /// 7. "HECHO" (no icon, empty title).
    /// Returns true after "HECHO". False after a critical message (title " ERROR") when the
    /// archive or the report is missing, a file cannot be written, or the contents check
    /// fails; the archive is then as it was before the step that failed.
    bool Adicionar(std::string_view nombreReporte);

    /// After `Adicionar` returned false: true when a file could not be written (full disk, no
    /// permission), false when the input was refused (a missing or damaged file, contents
    /// that are not a declaration's).
    [[nodiscard]] bool FallaDeEscritura() const { return fallaDeEscritura_; }

private:
    bool Fallar(const std::string& mensaje);
    bool FallarAlGrabar(const std::string& mensaje);

    std::filesystem::path programa_;
    Dialogos& dialogos_;
    bool fallaDeEscritura_ = false;
};

}  // namespace teso

#pragma once

#include "common/Dialogos.h"

#include <QPrinter>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <string>

namespace teso::app {

/// Paper of every print of the system: A4 (printer code 9, the default) or Legal (code 5).
enum class Papel { A4, Legal };

/// The message that closes a print job: what was printed and where, or why nothing was.
struct AvisoImpresion {
    bool ok = false;
    std::string texto;   ///< Windows-1252
    std::string titulo;  ///< " OK" or " ERROR"
    Icono icono = Icono::Ninguno;
};

/// The application's own current printer. All printing of the system goes to it; choosing
/// another never touches the operating system's default printer. Besides the printers the
/// system reports, the list always ends with a PDF printer that writes into the program
/// folder, so printing works (and can be checked) on a workstation without printers.
class ImpresoraActual {
public:
    /// The PDF printer writes into `carpetaPrograma`/IMPRESIONES; the system's printers are
    /// the ones it reports now.
    explicit ImpresoraActual(std::filesystem::path carpetaPrograma);
    /// The same with the system's printers given (`sistema`, in their order).
    ImpresoraActual(std::filesystem::path carpetaPrograma, QStringList sistema);

    /// Name of the PDF printer in the list.
    static QString NombrePdf();

    /// The printers the system reports, in its order, then the PDF printer.
    [[nodiscard]] QStringList Detectadas() const;

    /// Device name of the current printer: the system's default printer at start-up when
    /// there is one, otherwise the PDF printer.
    [[nodiscard]] const QString& Nombre() const { return nombre_; }
    [[nodiscard]] bool EsPdf() const { return nombre_ == NombrePdf(); }

    /// Makes `nombre` the current printer. False, and nothing changes, when it is not one of
    /// `Detectadas()` or the system refuses it.
    bool Elegir(const QString& nombre);

    /// A printer object ready to print a job called `trabajo` on the current printer with
    /// `papel`. For the PDF printer the output is a new file in the IMPRESIONES folder named
    /// after the job and the time (`UltimoPdf()` tells which). Null when the folder cannot be
    /// created (`Aviso` then says why).
    [[nodiscard]] std::unique_ptr<QPrinter> Preparar(Papel papel, const QString& trabajo);

    /// The message after the job of the last `Preparar` ended. `impresion` is what was
    /// printed ("IMPRESION", "IMPRESION DE 'LA HOJA 1'"). A system printer: "<impresion>
    /// ENVIADA A <PRINTER>". The PDF printer: the same naming the file when the file is there
    /// and not empty; otherwise an error that names the folder or the file and says why.
    [[nodiscard]] AvisoImpresion Aviso(const std::string& impresion) const;

    /// The file the last PDF print went to (empty before the first one).
    [[nodiscard]] const std::filesystem::path& UltimoPdf() const { return ultimoPdf_; }
    [[nodiscard]] std::filesystem::path CarpetaPdf() const { return carpetaPrograma_ / "IMPRESIONES"; }

private:
    std::filesystem::path carpetaPrograma_;
    QString nombre_;
    QStringList sistema_;
    std::filesystem::path ultimoPdf_;
    std::string fallaCarpeta_;  ///< why the last Preparar could not create IMPRESIONES
};

}  // namespace teso::app

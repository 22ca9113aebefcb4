#pragma once

#include <QPrinter>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>

namespace teso::app {

/// Paper of every print of the system: A4 (printer code 9, the default) or Legal (code 5).
enum class Papel { A4, Legal };

/// The application's own current printer. All printing of the system goes to it; choosing
/// another never touches the operating system's default printer. Besides the printers the
/// system reports, the list always ends with a PDF printer that writes into the program
/// folder, so printing works (and can be checked) on a workstation without printers.
class ImpresoraActual {
public:
    /// The PDF printer writes into `carpetaPrograma`/IMPRESIONES.
    explicit ImpresoraActual(std::filesystem::path carpetaPrograma);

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
    /// created.
    [[nodiscard]] std::unique_ptr<QPrinter> Preparar(Papel papel, const QString& trabajo);

    /// The file the last PDF print went to (empty before the first one).
    [[nodiscard]] const std::filesystem::path& UltimoPdf() const { return ultimoPdf_; }
    [[nodiscard]] std::filesystem::path CarpetaPdf() const { return carpetaPrograma_ / "IMPRESIONES"; }

private:
    std::filesystem::path carpetaPrograma_;
    QString nombre_;
    std::filesystem::path ultimoPdf_;
};

}  // namespace teso::app

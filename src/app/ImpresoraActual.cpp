/*
 * Keeps the application's own choice of printer, apart from the system default, and prepares
 * `QPrinter` objects for it. The choices are the system printer names captured at construction
 * followed by a fixed PDF entry. The current name starts as the system default when that name is
 * among the choices, otherwise it is the PDF entry. `Preparar` sets up a job; for the PDF entry it
 * also creates the IMPRESIONES folder and picks an unused file name, recording the outcome in
 * `ultimoPdf_` and `fallaCarpeta_`. `Aviso` reads those two fields to build the closing message,
 * so it belongs after the `Preparar` of the same job.
 */
#include "app/ImpresoraActual.h"

#include "app/TextoQt.h"
#include "common/MotivoSistema.h"
#include "common/Texto.h"

#include <QDateTime>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <unistd.h>

namespace teso::app {

namespace {

/// A path of the file system in the text of a message.
std::string Ruta(const std::filesystem::path& ruta) { return W(QFile::decodeName(ruta.c_str())); }

}  // namespace

// Printers installed after this point are not seen, because the names are taken once here.
ImpresoraActual::ImpresoraActual(std::filesystem::path carpetaPrograma)
    : ImpresoraActual(std::move(carpetaPrograma), QPrinterInfo::availablePrinterNames()) {}

ImpresoraActual::ImpresoraActual(std::filesystem::path carpetaPrograma, QStringList sistema)
    : carpetaPrograma_(std::move(carpetaPrograma)),
      nombre_(QPrinterInfo::defaultPrinterName()),
      sistema_(std::move(sistema)) {
    // For example, if the system default is not among `sistema` (possible when the list is passed
    // in), or if there is no default at all, the PDF entry becomes current.
    if (nombre_.isEmpty() || !Detectadas().contains(nombre_)) nombre_ = NombrePdf();
}

QString ImpresoraActual::NombrePdf() { return QStringLiteral("PDF en la carpeta del programa"); }

QStringList ImpresoraActual::Detectadas() const {
    QStringList nombres = sistema_;
    // The PDF entry always goes last, so the list is never empty.
    nombres.append(NombrePdf());
    return nombres;
}

bool ImpresoraActual::Elegir(const QString& nombre) {
    // The match is exact and case-sensitive.
    if (!Detectadas().contains(nombre)) return false;
    nombre_ = nombre;
    return true;
}

std::unique_ptr<QPrinter> ImpresoraActual::Preparar(Papel papel, const QString& trabajo) {
    auto impresora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    impresora->setDocName(trabajo);
    // Full page makes the page area cover the whole sheet rather than only the printable area.
    impresora->setFullPage(true);
    impresora->setPageSize(QPageSize(papel == Papel::Legal ? QPageSize::Legal : QPageSize::A4));
    // For a system printer, `ultimoPdf_` and `fallaCarpeta_` keep their values from the last PDF
    // job.
    if (!EsPdf()) {
        impresora->setPrinterName(nombre_);
        return impresora;
    }
    // Both fields are cleared first, so `Aviso` never reports an earlier job's file or failure.
    ultimoPdf_.clear();
    fallaCarpeta_.clear();
    std::error_code ec;
    if (!std::filesystem::is_directory(CarpetaPdf(), ec)) {
        std::filesystem::create_directories(CarpetaPdf(), ec);
        // A file of that name makes create_directories fail without an error code.
        if (!ec && !std::filesystem::is_directory(CarpetaPdf(), ec)) ec = std::make_error_code(std::errc::file_exists);
        if (ec) {
            // A null return means no job; the reason stays in `fallaCarpeta_` for `Aviso`.
            fallaCarpeta_ = MotivoSistema(ec);
            return nullptr;
        }
    }
    // One new file per print: the job name plus the time, and a counter when two prints fall
    // in the same second.
    const QString base = trabajo + QDateTime::currentDateTime().toString("_yyyyMMdd_HHmmss");
    std::filesystem::path salida = CarpetaPdf() / (base.toStdString() + ".pdf");
    // The counter starts at 2, so an existing "base.pdf" leads to "base_2.pdf", then "base_3.pdf".
    // If `exists` fails, it sets `ec` and returns false, which ends the loop.
    for (int n = 2; std::filesystem::exists(salida, ec); ++n)
        salida = CarpetaPdf() / (base.toStdString() + "_" + std::to_string(n) + ".pdf");
    impresora->setOutputFormat(QPrinter::PdfFormat);
    impresora->setOutputFileName(QString::fromStdString(salida.string()));
    // The path is recorded before anything is printed; `Aviso` checks afterwards whether the file
    // really appeared.
    ultimoPdf_ = salida;
    return impresora;
}

AvisoImpresion ImpresoraActual::Aviso(const std::string& impresion) const {
    const std::string enviada = impresion + " ENVIADA A " + W(Nombre().toUpper());
    // For a system printer, the result is always success, because nothing comes back from the job
    // to check.
    if (!EsPdf()) return {true, enviada, " OK", Icono::Ninguno};
    if (!fallaCarpeta_.empty())
        return {false, "NO SE PUDO CREAR LA CARPETA DE IMPRESIONES\r" + Ruta(CarpetaPdf()) + "\r" + fallaCarpeta_,
                " ERROR", Icono::Critico};
    std::error_code ec;
    // A missing or empty file counts as failure. On error `file_size` returns the largest value,
    // which would pass `> 0`, so `!ec` is also required.
    if (!ultimoPdf_.empty() && std::filesystem::file_size(ultimoPdf_, ec) > 0 && !ec)
        return {true, enviada + "\r" + Ruta(ultimoPdf_), " OK", Icono::Ninguno};
    // The printer keeps its reason to itself: the folder tells whether it takes a new file.
    std::string motivo = T("El archivo no se pudo escribir");
    // Only when the folder itself is not writable does the system's reason from `errno` replace
    // the generic text.
    if (::access(CarpetaPdf().c_str(), W_OK) != 0)
        motivo = MotivoSistema(std::error_code(errno, std::generic_category()));
    return {false, "NO SE PUDO ESCRIBIR EL ARCHIVO PDF\r" + Ruta(ultimoPdf_) + "\r" + motivo, " ERROR", Icono::Critico};
}

}  // namespace teso::app

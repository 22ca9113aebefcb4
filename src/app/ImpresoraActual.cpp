#include "app/ImpresoraActual.h"

#include <QDateTime>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace teso::app {

ImpresoraActual::ImpresoraActual(std::filesystem::path carpetaPrograma)
    : carpetaPrograma_(std::move(carpetaPrograma)), nombre_(QPrinterInfo::defaultPrinterName()) {
    if (nombre_.isEmpty() || !Detectadas().contains(nombre_)) nombre_ = NombrePdf();
}

QString ImpresoraActual::NombrePdf() { return QStringLiteral("PDF en la carpeta del programa"); }

QStringList ImpresoraActual::Detectadas() const {
    QStringList nombres = QPrinterInfo::availablePrinterNames();
    nombres.append(NombrePdf());
    return nombres;
}

bool ImpresoraActual::Elegir(const QString& nombre) {
    if (!Detectadas().contains(nombre)) return false;
    if (nombre != NombrePdf() && QPrinterInfo::printerInfo(nombre).isNull()) return false;
    nombre_ = nombre;
    return true;
}

std::unique_ptr<QPrinter> ImpresoraActual::Preparar(Papel papel, const QString& trabajo) {
    auto impresora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    impresora->setDocName(trabajo);
    impresora->setFullPage(true);
    impresora->setPageSize(QPageSize(papel == Papel::Legal ? QPageSize::Legal : QPageSize::A4));
    if (!EsPdf()) {
        impresora->setPrinterName(nombre_);
        return impresora;
    }
    std::error_code ec;
    std::filesystem::create_directories(CarpetaPdf(), ec);
    if (ec) return nullptr;
    // One new file per print: the job name plus the time, and a counter when two prints fall
    // in the same second.
    const QString base = trabajo + QDateTime::currentDateTime().toString("_yyyyMMdd_HHmmss");
    std::filesystem::path salida = CarpetaPdf() / (base.toStdString() + ".pdf");
    for (int n = 2; std::filesystem::exists(salida, ec); ++n)
        salida = CarpetaPdf() / (base.toStdString() + "_" + std::to_string(n) + ".pdf");
    impresora->setOutputFormat(QPrinter::PdfFormat);
    impresora->setOutputFileName(QString::fromStdString(salida.string()));
    ultimoPdf_ = salida;
    return impresora;
}

}  // namespace teso::app

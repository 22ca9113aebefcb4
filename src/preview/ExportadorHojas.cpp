/*
 * Sends the sheets of a declaration report to paged devices, PDF files and PNG images, always
 * drawing through PintorHoja::Pintar. PintarPaginas is the shared page loop: Pdf sets up a
 * QPdfWriter over a QSaveFile and hands it the whole range of sheets, while Png renders one sheet
 * into a QImage through Imagen and saves it. Both file writers go through QSaveFile, so the target
 * is replaced only on commit and is left untouched when any step fails.
 */
#include "preview/ExportadorHojas.h"

#include "preview/PintorHoja.h"
#include "preview/ReporteDeclaracion.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>

namespace teso {

namespace {

QString Ruta(const std::filesystem::path& ruta) { return QString::fromStdString(ruta.string()); }

}  // namespace

bool ExportadorHojas::PintarPaginas(QPagedPaintDevice& dispositivo, const ReporteDeclaracion& reporte, int desde,
                                    int hasta) {
    // Sheets count from 1: for a report of 3 sheets, 1 to 3 is accepted, while 2 to 1 or 0 to 3
    // are rejected before painting starts.
    if (desde < 1 || hasta > reporte.CantidadHojas() || desde > hasta) return false;
    QPainter pintor;
    if (!pintor.begin(&dispositivo)) return false;
    // A margin of 5 mm keeps the ruled frames off the printer's unprintable border.
    const double margenX = 5 / 25.4 * dispositivo.logicalDpiX();
    const double margenY = 5 / 25.4 * dispositivo.logicalDpiY();
    // The paint area is in device pixels; PintorHoja fits the sheet inside it keeping the sheet's
    // proportions.
    const QRectF pagina(margenX, margenY, dispositivo.width() - 2 * margenX, dispositivo.height() - 2 * margenY);
    for (int numero = desde; numero <= hasta; ++numero) {
        // A new page is started only between sheets, so N sheets give N pages with no trailing
        // blank one.
        if (numero > desde) dispositivo.newPage();
        // A sheet the report cannot give leaves its page blank, but the page still counts.
        if (const auto hoja = reporte.Hoja(numero)) PintorHoja::Pintar(pintor, *hoja, pagina);
    }
    return pintor.end();
}

bool ExportadorHojas::Pdf(const ReporteDeclaracion& reporte, const std::filesystem::path& salida,
                          QPageSize::PageSizeId papel, std::string& error) {
    QSaveFile archivo(Ruta(salida));
    if (!archivo.open(QIODevice::WriteOnly)) {
        error = "NO SE PUDO CREAR " + salida.string();
        return false;
    }
    {
        QPdfWriter pdf(&archivo);
        pdf.setTitle(QString::fromStdString(reporte.Nombre()));
        pdf.setCreator(QStringLiteral("TESO DDJJ"));
        // With zero page margins the whole paper is the paint area, and PintarPaginas applies its
        // own 5 mm margin inside it.
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(papel));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        if (!PintarPaginas(pdf, reporte, 1, reporte.CantidadHojas())) {
            archivo.cancelWriting();
            error = "NO SE PUDO GRABAR " + salida.string();
            return false;
        }
    }
    if (!archivo.commit()) {
        error = "NO SE PUDO GRABAR " + salida.string();
        return false;
    }
    return true;
}

QImage ExportadorHojas::Imagen(const HojaDeclaracion& hoja, int puntosPorPulgada) {
    // The sheet is drawn in units of 1/1440 inch, so at 200 dpi the scale is 200/1440 ≈ 0.139, and
    // a sheet 7.51 inches wide comes out about 1502 pixels wide.
    const double escala = puntosPorPulgada / 1440.0;
    QImage imagen(static_cast<int>(std::lround(PintorHoja::kAncho * escala)),
                  static_cast<int>(std::lround(PintorHoja::kAlto * escala)), QImage::Format_RGB32);
    // A freshly constructed QImage holds uninitialised pixels, so it is filled white before
    // painting.
    imagen.fill(Qt::white);
    // The resolution is stored in dots per metre: 200 / 0.0254 ≈ 7874, so viewers can show the
    // image at its paper size.
    const int puntosPorMetro = static_cast<int>(std::lround(puntosPorPulgada / 0.0254));
    imagen.setDotsPerMeterX(puntosPorMetro);
    imagen.setDotsPerMeterY(puntosPorMetro);
    QPainter pintor(&imagen);
    PintorHoja::Pintar(pintor, hoja, QRectF(0, 0, imagen.width(), imagen.height()));
    return imagen;
}

bool ExportadorHojas::Png(const ReporteDeclaracion& reporte, int hoja, const std::filesystem::path& salida,
                          std::string& error, int puntosPorPulgada) {
    // Hoja gives nothing for a number outside the report; this is checked before any file is
    // opened, so a bad number leaves the target untouched.
    const auto datos = reporte.Hoja(hoja);
    if (!datos) {
        error = "EL REPORTE NO TIENE LA HOJA " + std::to_string(hoja) + " (TIENE " +
                std::to_string(reporte.CantidadHojas()) + ")";
        return false;
    }
    QSaveFile archivo(Ruta(salida));
    // The checks run in short-circuit order: a failed open skips rendering, and a failed save
    // skips the commit. The QSaveFile is then discarded without replacing salida.
    if (!archivo.open(QIODevice::WriteOnly) || !Imagen(*datos, puntosPorPulgada).save(&archivo, "PNG") ||
        !archivo.commit()) {
        error = "NO SE PUDO GRABAR " + salida.string();
        return false;
    }
    return true;
}

}  // namespace teso

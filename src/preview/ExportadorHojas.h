#pragma once

#include <QImage>
#include <QPageSize>

#include <filesystem>
#include <string>

class QPagedPaintDevice;

namespace teso {

class ReporteDeclaracion;
struct HojaDeclaracion;

/// The sheets of a declaration on paper-like outputs, all drawn by `PintorHoja`: pages of any
/// paged device (a printer, a PDF), a PDF file and a PNG image of one sheet.
class ExportadorHojas {
public:
    /// Paints sheets `desde` to `hasta` of `reporte` in order, one page each, on a paged device
    /// already set to its paper (`QPdfWriter`, `QPrinter`): each sheet as large as the page allows
    /// inside a margin of 5 mm. False when painting cannot start on the device or the range is
    /// empty or outside the report.
    static bool PintarPaginas(QPagedPaintDevice& dispositivo, const ReporteDeclaracion& reporte, int desde, int hasta);

    /// Writes every sheet of `reporte` into the PDF `salida` on paper `papel` (A4 or Legal),
    /// replacing it only when complete. False with the reason (Spanish) in `error`.
    static bool Pdf(const ReporteDeclaracion& reporte, const std::filesystem::path& salida, QPageSize::PageSizeId papel,
                    std::string& error);

    /// One sheet as an image of `puntosPorPulgada` resolution (the sheet is 7.51 by 11.26 inch).
    static QImage Imagen(const HojaDeclaracion& hoja, int puntosPorPulgada);

    /// Writes sheet `hoja` of `reporte` as the PNG `salida`. False with the reason (Spanish) in
    /// `error` for a sheet number outside the report or a file that cannot be written.
    static bool Png(const ReporteDeclaracion& reporte, int hoja, const std::filesystem::path& salida,
                    std::string& error, int puntosPorPulgada = kPuntosPorPulgadaPng);

    /// Resolution of PNG exports: the bar code's narrow bars come out about 2.5 pixels wide.
    static constexpr int kPuntosPorPulgadaPng = 200;
};

}  // namespace teso

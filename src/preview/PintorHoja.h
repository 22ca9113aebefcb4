#pragma once

#include "preview/HojaDeclaracion.h"

#include <QRectF>

class QPainter;

namespace teso {

/// Draws a declaration sheet as the page of the official form it belongs to (`frmDJ1P`,
/// `frmDJ2`, `frmDJ3`) on any painter: the preview window, an image, a PDF, a printer. It
/// is the one drawing of the sheets; every output of the sheets goes through it.
class PintorHoja {
public:
    /// Size of every sheet in 1/1440 inch.
    static constexpr double kAncho = 10815;
    static constexpr double kAlto = 16215;

    /// Draws `hoja` whole into `destino` (the painter's coordinates), keeping the sheet's
    /// proportions: as large as fits, centred across, at the top. White background. The
    /// painter's state is the same afterwards. Cannot fail; an empty `destino` draws nothing.
    static void Pintar(QPainter& pintor, const HojaDeclaracion& hoja, const QRectF& destino);

    /// Where the bar code of the totals sheet stands, in the form's units.
    static QRectF CajaCodigoBarras();
};

}  // namespace teso

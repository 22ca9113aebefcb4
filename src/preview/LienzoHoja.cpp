/*
 * Wraps a QPainter already scaled to form units with the drawing helpers the sheet painter uses:
 * texts in boxes, lines, frames, bars and ellipses, all in black. Each helper saves and restores
 * the painter state, so the pen, brush, font or transform it sets never leaks into the next call.
 * Texts in Windows-1252 are converted to Unicode before drawing.
 */
#include "preview/LienzoHoja.h"

#include "common/Texto.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace teso {

namespace {
constexpr double kUnidadesPorPunto = 20;  // 1440 units an inch, 72 points an inch
}

QFont LienzoHoja::Fuente(double puntos, bool negrita, bool cursiva) {
    QFont fuente;
    fuente.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
    fuente.setStyleHint(QFont::SansSerif);
    // The font size is given in form units: 6.5 points × 20 = 130 units, which the painter's scale
    // then maps to device pixels. This keeps text size tied to the sheet rather than to the
    // device's dpi.
    fuente.setPixelSize(static_cast<int>(std::lround(puntos * kUnidadesPorPunto)));
    fuente.setBold(negrita);
    fuente.setItalic(cursiva);
    // Without hinting, glyph widths scale linearly, so the measured width matches what is drawn at
    // any scale.
    fuente.setHintingPreference(QFont::PreferNoHinting);
    return fuente;
}

QString LienzoHoja::Unicode(const std::string& texto) { return QString::fromStdString(texto::AUtf8(texto)); }

void LienzoHoja::Texto(const QRectF& caja, const std::string& texto, const Estilo& estilo) {
    Texto(caja, Unicode(texto), estilo);
}

void LienzoHoja::Texto(const QRectF& caja, const QString& texto, const Estilo& estilo) {
    // An empty text draws nothing and leaves the painter untouched.
    if (texto.isEmpty()) return;
    pintor_.save();
    pintor_.setPen(Qt::black);
    const QFont fuente = Fuente(estilo.puntos, estilo.negrita, estilo.cursiva);
    pintor_.setFont(fuente);
    if (estilo.ajustar) {
        pintor_.drawText(caja, static_cast<int>(estilo.alineacion) | Qt::TextWordWrap, texto);
        pintor_.restore();
        return;
    }
    // The width is measured with the unscaled font in form units, the same units as the box.
    const double ancho = QFontMetricsF(fuente).horizontalAdvance(texto);
    if (ancho > caja.width() && ancho > 0) {
        // Condensed to the box: the whole value stays legible on the sheet and on paper.
        const double factor = caja.width() / ancho;
        // Only x is squeezed. A text 1200 units wide in a 1000-unit box gets a factor of 0.833: it
        // is drawn left-aligned in a 1200-wide box that the scale maps back onto the 1000-unit
        // box. The height and the vertical alignment are kept.
        pintor_.translate(caja.left(), 0);
        pintor_.scale(factor, 1);
        const QRectF ancha(0, caja.top(), ancho, caja.height());
        pintor_.drawText(ancha, static_cast<int>((estilo.alineacion & Qt::AlignVertical_Mask) | Qt::AlignLeft), texto);
    } else {
        pintor_.drawText(caja, static_cast<int>(estilo.alineacion), texto);
    }
    pintor_.restore();
}

void LienzoHoja::Linea(double x1, double y1, double x2, double y2, double grosor) {
    pintor_.save();
    pintor_.setPen(QPen(Qt::black, grosor));
    pintor_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    pintor_.restore();
}

void LienzoHoja::Marco(const QRectF& caja, double grosor) {
    pintor_.save();
    pintor_.setPen(QPen(Qt::black, grosor));
    pintor_.setBrush(Qt::NoBrush);
    pintor_.drawRect(caja);
    pintor_.restore();
}

void LienzoHoja::Barra(const QRectF& caja) {
    pintor_.save();
    pintor_.setRenderHint(QPainter::Antialiasing, false);
    pintor_.fillRect(caja, Qt::black);
    pintor_.restore();
}

void LienzoHoja::Elipse(const QRectF& caja, double grosor) {
    pintor_.save();
    pintor_.setPen(QPen(Qt::black, grosor));
    pintor_.setBrush(Qt::NoBrush);
    pintor_.drawEllipse(caja);
    pintor_.restore();
}

}  // namespace teso

#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include <string>

class QPainter;

namespace teso {

/// Drawing in the units of the official form (1/1440 inch) on a painter whose transform
/// already maps those units to the device: texts in boxes with the form's fonts, lines and
/// frames. Texts come as the core keeps them (Windows-1252).
class LienzoHoja {
public:
    /// Font sizes in points, as the form uses them.
    static constexpr double kChica = 6.0;
    static constexpr double kNormal = 6.5;
    static constexpr double kGrande = 9.0;

    /// How a text is written.
    struct Estilo {
        double puntos = kNormal;
        bool negrita = false;
        bool cursiva = false;
        Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter;
        bool ajustar = false;  ///< wrap words over several lines instead of condensing
    };

    explicit LienzoHoja(QPainter& pintor) : pintor_(pintor) {}

    /// Writes a Windows-1252 text in the box. A single-line text wider than the box is
    /// condensed to fit, never cut.
    void Texto(const QRectF& caja, const std::string& texto, const Estilo& estilo);
    /// The same with a text already in Unicode.
    void Texto(const QRectF& caja, const QString& texto, const Estilo& estilo);

    /// A line; `grosor` in the form's units.
    void Linea(double x1, double y1, double x2, double y2, double grosor = 10);
    /// A frame around the box.
    void Marco(const QRectF& caja, double grosor = 15);
    /// A box filled black (a bar of the bar code).
    void Barra(const QRectF& caja);
    /// An ellipse outline (the logo).
    void Elipse(const QRectF& caja, double grosor = 20);

    /// The form's font: Arial where the system has it, otherwise a metric-compatible or
    /// common sans-serif face, at `puntos` points in the form's units.
    static QFont Fuente(double puntos, bool negrita = false, bool cursiva = false);

    /// A Windows-1252 text as a Qt string.
    static QString Unicode(const std::string& texto);

private:
    QPainter& pintor_;
};

}  // namespace teso

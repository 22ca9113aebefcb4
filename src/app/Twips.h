#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace teso::app {

/// The screens' geometry is given in 1/1440 inch (twips): 15 to a pixel at 96 dpi. Every
/// conversion goes through these helpers so it happens exactly once.
constexpr int Px(int twips) { return twips / 15; }
constexpr QPoint PuntoTw(int izquierda, int arriba) { return {Px(izquierda), Px(arriba)}; }
constexpr QSize TamanoTw(int ancho, int alto) { return {Px(ancho), Px(alto)}; }
constexpr QRect RectTw(int izquierda, int arriba, int ancho, int alto) {
    return {Px(izquierda), Px(arriba), Px(ancho), Px(alto)};
}

}  // namespace teso::app

#include <QFont>
#include <QStringList>

namespace teso::app {

/// The font of the system's forms, MS Sans Serif 8, for which their twip geometry was drawn;
/// where the system lacks it, a metric-compatible sans serif takes its place.
inline QFont FuenteFormulario() {
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    // Tahoma (the About window) takes the narrow sans serif too, not the wide default one.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPointSizeF(8.0);
    return fuente;
}

}  // namespace teso::app

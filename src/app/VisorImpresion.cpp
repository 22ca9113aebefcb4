/*
 * Prints viewer lines one after another. The constructor begins painting at the top margin, Linea
 * draws each line in its own font and breaks pages at the bottom margin, and Terminar ends
 * painting. Without a working printer, lines are only counted.
 */
#include "app/VisorImpresion.h"

#include "app/TextoQt.h"

#include <QFontMetricsF>
#include <QPrinter>

namespace teso::app {

namespace {

// The printer's page is used whole (full page), so the report keeps a margin of its own.
constexpr double kMargenMm = 15.0;

// 15 mm in device pixels: at 600 dpi, 15 / 25.4 · 600 ≈ 354.
double Margen(const QPrinter& impresora) { return kMargenMm / 25.4 * impresora.resolution(); }

}  // namespace

VisorImpresion::VisorImpresion(QPrinter* impresora, const QFont& letra) : impresora_(impresora), letra_(letra) {
    if (impresora_ && !pintor_.begin(impresora_)) impresora_ = nullptr;
    if (impresora_) y_ = Margen(*impresora_);
}

VisorImpresion::~VisorImpresion() { Terminar(); }

void VisorImpresion::Linea(const LineaVisor& linea) {
    ++lineas_;
    if (!impresora_) return;
    QFont letra = letra_;
    letra.setPointSize(linea.puntos);
    letra.setBold(linea.negrita);
    letra.setItalic(linea.cursiva);
    const QFontMetricsF medidas(letra, impresora_);
    const double margen = Margen(*impresora_);
    const double alto = impresora_->pageRect(QPrinter::DevicePixel).height();
    // The y_ > margen test keeps a line taller than the page from starting blank page after blank
    // page.
    if (y_ + medidas.lineSpacing() > alto - margen && y_ > margen) {
        impresora_->newPage();
        y_ = margen;
    }
    pintor_.setFont(letra);
    pintor_.drawText(QPointF(margen, y_ + medidas.ascent()), Q(linea.texto));
    y_ += medidas.lineSpacing();
}

void VisorImpresion::Terminar() {
    if (pintor_.isActive()) pintor_.end();
    impresora_ = nullptr;
}

}  // namespace teso::app

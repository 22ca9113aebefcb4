/*
 * Paints one declaration sheet in the form's units of 1/1440 inch. Pintar scales the sheet into
 * the target rectangle, centres it horizontally and paints it white. Through a LienzoHoja it then
 * draws the common header, the body for the sheet's kind (totals with bar code, detail rows or
 * person rows) and finally the common footer. Each helper in the anonymous namespace draws one
 * region at fixed form coordinates, while PintorTotales draws the totals body from kArribaCuerpo
 * down.
 */
#include "preview/PintorHoja.h"

#include "preview/BarrasIntercaladas.h"
#include "preview/LienzoHoja.h"
#include "preview/PintorTotales.h"

#include <QPainter>

#include <cstdio>

namespace teso {

namespace {

using Estilo = LienzoHoja::Estilo;

// Frame edges and the vertical starts of the body and the footer, in form units; the frames span
// 10215 units across.
constexpr double kIzquierda = 300;
constexpr double kDerecha = 10515;
constexpr double kArribaCuerpo = 2300;
constexpr double kArribaPie = 12800;

// Every style built here is vertically centred, so callers give only the horizontal alignment.
Estilo Alineado(Qt::Alignment alineacion, double puntos = LienzoHoja::kNormal, bool negrita = false) {
    Estilo estilo;
    estilo.alineacion = alineacion | Qt::AlignVCenter;
    estilo.puntos = puntos;
    estilo.negrita = negrita;
    return estilo;
}

// Captions are regular and values bold, both at the normal size.
const Estilo kRotulo = Alineado(Qt::AlignLeft);
const Estilo kValor = Alineado(Qt::AlignLeft, LienzoHoja::kNormal, true);

/// The institute's emblem: a seal with the initials of the system.
void PintarLogo(LienzoHoja& lienzo) {
    // The seal is 800 units square, and its inner ring is inset 70 units on each side.
    const QRectF sello(450, 330, 800, 800);
    lienzo.Elipse(sello, 25);
    lienzo.Elipse(sello.adjusted(70, 70, -70, -70), 10);
    // The text boxes are horizontal bands of the seal: the initials run from 180 to 420 units
    // down, the smaller word from 420 to 600.
    lienzo.Texto(sello.adjusted(0, 180, 0, -380), QStringLiteral("TESO"), Alineado(Qt::AlignHCenter, 9, true));
    lienzo.Texto(sello.adjusted(0, 420, 0, -200), QStringLiteral("PREVISIÓN"), Alineado(Qt::AlignHCenter, 4.5, true));
}

/// Caption and value of one header field.
void Campo(LienzoHoja& lienzo, double x, double y, double anchoRotulo, double anchoValor, const QString& rotulo,
           const std::string& valor) {
    // Each field is 200 units tall, and the value starts where the caption box ends.
    lienzo.Texto(QRectF(x, y, anchoRotulo, 200), rotulo, kRotulo);
    lienzo.Texto(QRectF(x + anchoRotulo, y, anchoValor, 200), valor, kValor);
}

std::string DosCaracteres(int numero) {
    char texto[16];
    // "%2d" pads to two characters, so 3 becomes " 3" and 12 stays "12"; the 16-byte buffer holds
    // any int.
    std::snprintf(texto, sizeof texto, "%2d", numero);
    return texto;
}

void PintarEncabezado(LienzoHoja& lienzo, const HojaDeclaracion& hoja) {
    lienzo.Marco(QRectF(kIzquierda, 200, kDerecha - kIzquierda, 2000), 20);
    PintarLogo(lienzo);
    Estilo titulo = Alineado(Qt::AlignHCenter, LienzoHoja::kGrande, true);
    // The long title wraps inside its 520-unit-high box instead of being condensed.
    titulo.ajustar = true;
    lienzo.Texto(QRectF(1500, 280, 7600, 520),
                 hoja.tipo == TipoHoja::Totales
                     ? QStringLiteral("DECLARACIÓN JURADA MENSUAL UNIFICADA DE APORTES Y CONTRIBUCIONES DE LA "
                                      "SEGURIDAD SOCIAL")
                     : QStringLiteral("DECLARACIÓN JURADA MENSUAL ANALITICA DE APORTES Y CONTRIBUCIONES"),
                 titulo);
    lienzo.Texto(QRectF(1500, 830, 7600, 180), QStringLiteral("TESO DDJJ VERSION 1.4 (A 2003)"),
                 Alineado(Qt::AlignHCenter, LienzoHoja::kChica, false));
    lienzo.Linea(kIzquierda, 1100, kDerecha, 1100);

    const auto& t = hoja.titulo;
    constexpr double y0 = 1150;
    // Fields sit in three columns at x 400, 5150 and 7900, with rows 200 units apart starting at y
    // 1150.
    constexpr double c1 = 400, c2 = 5150, c3 = 7900;
    // Title fields are taken by index k - 1: the CUIT (field 12) is index 11, shown third in the
    // first column.
    Campo(lienzo, c1, y0, 1600, 3050, QStringLiteral("Código de Empleador :"), t[0]);
    Campo(lienzo, c1, y0 + 200, 1600, 3050, QStringLiteral("Nombre del Empleador :"), t[1]);
    Campo(lienzo, c1, y0 + 400, 1600, 3050, QStringLiteral("Nº de C.U.I.T. :"), t[11]);
    Campo(lienzo, c1, y0 + 600, 1600, 3050, QStringLiteral("Período liquidado :"), t[4]);
    Campo(lienzo, c1, y0 + 800, 1600, 3050, QStringLiteral("Nº de Liquidación :"), t[9]);

    Campo(lienzo, c2, y0, 1850, 800, QStringLiteral("Nº de Declarac. Jurada :"), t[2]);
    Campo(lienzo, c2, y0 + 200, 1850, 800, QStringLiteral("Nº de Declarac. del Mes  :"), t[3]);
    Campo(lienzo, c2, y0 + 400, 1850, 800, QStringLiteral("Tipo de Declaración Jurada :"), t[5]);
    Campo(lienzo, c2, y0 + 600, 1850, 800, QStringLiteral("Tipo de Liquidación :"), t[6]);

    Campo(lienzo, c3, y0, 1600, 1000, QStringLiteral("Fecha y Hora de Proceso :"), t[7]);
    Campo(lienzo, c3, y0 + 200, 1600, 1000, QStringLiteral("Nº Verificador"), t[8]);
    // "Hoja  1 de  3": the numbers right-aligned in two characters.
    lienzo.Texto(QRectF(c3, y0 + 500, 500, 260), QStringLiteral("Hoja"), Alineado(Qt::AlignLeft, 8));
    // The number boxes are right-aligned, so " 3" and "12" end on the same edge.
    lienzo.Texto(QRectF(c3 + 500, y0 + 500, 350, 260), DosCaracteres(hoja.numero), Alineado(Qt::AlignRight, 8, true));
    lienzo.Texto(QRectF(c3 + 950, y0 + 500, 300, 260), QStringLiteral("de"), Alineado(Qt::AlignLeft, 8));
    lienzo.Texto(QRectF(c3 + 1250, y0 + 500, 350, 260), DosCaracteres(hoja.cantidadHojas),
                 Alineado(Qt::AlignRight, 8, true));
}

/// The bar code of the title, as bars with its digits beneath; nothing when the title holds
/// no bar-code text.
void PintarCodigoBarras(LienzoHoja& lienzo, const std::string& textoBarras) {
    // Digitos yields nothing when the title has no usable bar-code text, and the sheet then shows
    // no bar code.
    const auto digitos = BarrasIntercaladas::Digitos(textoBarras);
    if (!digitos) return;
    const auto anchos = BarrasIntercaladas::Anchos(*digitos);
    if (anchos.empty()) return;
    // The code's total width in modules is the sum of every bar and space width.
    int modulos = 0;
    for (const int ancho : anchos) modulos += ancho;
    const QRectF caja = PintorHoja::CajaCodigoBarras();
    // Ten modules of quiet zone on each side.
    const double modulo = caja.width() / (modulos + 20);
    double x = caja.left() + 10 * modulo;
    // Widths alternate bar, space, bar and so on, starting with a bar; spaces only advance x.
    bool barra = true;
    for (const int ancho : anchos) {
        // Bars stop 200 units short of the box bottom, leaving room for the digits beneath.
        if (barra) lienzo.Barra(QRectF(x, caja.top(), ancho * modulo, caja.height() - 200));
        x += ancho * modulo;
        barra = !barra;
    }
    lienzo.Texto(QRectF(caja.left(), caja.bottom() - 190, caja.width(), 190), *digitos,
                 Alineado(Qt::AlignHCenter, LienzoHoja::kChica));
}

void PintarDetalle(LienzoHoja& lienzo, const HojaDeclaracion& hoja) {
    constexpr double kAlto = 180;
    // The frame ends at 12710, 50 units below the last of the 57 rows (2400 + 57 × 180 = 12660)
    // and above the footer at 12800.
    lienzo.Marco(QRectF(kIzquierda, kArribaCuerpo + 50, kDerecha - kIzquierda, 2400 + 57 * kAlto - kArribaCuerpo));
    // Rows beyond kFilasDetalle are not drawn, even when the vector holds them.
    for (std::size_t k = 0; k < hoja.detalle.size() && k < HojaDeclaracion::kFilasDetalle; ++k) {
        const auto& fila = hoja.detalle[k];
        // Row k starts at 2400 + 180·k, so row 0 is at 2400 and row 56 at 12480.
        const double arriba = 2400 + kAlto * static_cast<double>(k);
        Estilo izquierda = Alineado(Qt::AlignLeft, LienzoHoja::kNormal, fila.negrita);
        Estilo derecha = Alineado(Qt::AlignRight, LienzoHoja::kNormal, fila.negrita);
        // An amount-in-words row uses one box 8415 units wide from x 400, ending before the amount
        // column at 8950.
        if (fila.filaCompleta) {
            lienzo.Texto(QRectF(400, arriba, 8415, kAlto), fila.concepto, izquierda);
            continue;
        }
        lienzo.Texto(QRectF(400, arriba, 1900, kAlto), fila.concepto, izquierda);
        lienzo.Texto(QRectF(2350, arriba, 5350, kAlto), fila.descri, izquierda);
        lienzo.Texto(QRectF(7750, arriba, 1150, kAlto), fila.cantidad, derecha);
        lienzo.Texto(QRectF(8950, arriba, 1450, kAlto), fila.importe, derecha);
    }
}

void PintarPersonas(LienzoHoja& lienzo, const HojaDeclaracion& hoja) {
    lienzo.Texto(QRectF(kIzquierda, kArribaCuerpo, kDerecha - kIzquierda, 240),
                 QStringLiteral("PRESTACION DE SERVICIOS DESEMPEÑADOS CON ANTERIORIDAD A ENERO/2003 Y SIN SERVICIOS "
                                "POSTERIORES"),
                 Alineado(Qt::AlignHCenter, 7.5, true));
    struct Columna {
        double izquierda;
        double ancho;
        const char16_t* titulo;
    };
    // Column positions and widths are shared by the titles and the rows, so each value sits under
    // its title.
    static constexpr Columna kColumnas[7] = {
        {400, 1300, u"C.U.I.L."},    {1750, 3250, u"Apellido y Nombres"}, {5050, 1050, u"F. Ingreso"},
        {6150, 1050, u"F. Baja"},    {7250, 950, u"Dec. Des."},           {8250, 950, u"Dec. Cese"},
        {9250, 1200, u"Enc. Prev."},
    };
    constexpr double kArribaTitulos = 2580;
    // The frame runs from 30 units above the titles to 30 below the 49th row: the rows end at 2820
    // + 49 × 200 = 12620, and the frame at 12650.
    lienzo.Marco(QRectF(kIzquierda, kArribaTitulos - 30, kDerecha - kIzquierda, 2820 + 49 * 200 - kArribaTitulos + 60));
    // This rule under the titles lies just above the first row at 2820.
    lienzo.Linea(kIzquierda, 2810, kDerecha, 2810);
    for (const auto& columna : kColumnas)
        lienzo.Texto(QRectF(columna.izquierda, kArribaTitulos, columna.ancho, 220), QString::fromUtf16(columna.titulo),
                     Alineado(Qt::AlignLeft, LienzoHoja::kNormal, true));
    for (std::size_t k = 0; k < hoja.personas.size() && k < HojaDeclaracion::kFilasPersonas; ++k) {
        // Person rows are 200 units tall, so row k starts at 2820 + 200·k.
        const double arriba = 2820 + 200 * static_cast<double>(k);
        for (std::size_t c = 0; c < 7; ++c)
            lienzo.Texto(QRectF(kColumnas[c].izquierda, arriba, kColumnas[c].ancho, 200), hoja.personas[k][c], kRotulo);
    }
}

/// The legal notice, the declaration of the signatories and the signature boxes, the same on
/// every sheet.
void PintarPie(LienzoHoja& lienzo) {
    // The notices wrap from the top of their boxes in the small size.
    Estilo aviso = Alineado(Qt::AlignLeft | Qt::AlignTop, LienzoHoja::kChica);
    aviso.ajustar = true;
    lienzo.Texto(QRectF(400, kArribaPie, 1300, 200), QStringLiteral("ARTICULO 293 :"),
                 Alineado(Qt::AlignLeft, LienzoHoja::kNormal, true));
    lienzo.Texto(QRectF(1700, kArribaPie + 20, 8700, 520),
                 QStringLiteral("Código Penal: será reprimido con reclusión o prisión de uno a seis años el que "
                                "insertare o hiciere insertar en un instrumento público declaraciones falsas, "
                                "concernientes a un hecho que el documento deba probar, de modo que pueda resultar "
                                "perjuicio."),
                 aviso);
    lienzo.Texto(QRectF(400, kArribaPie + 600, 10000, 560),
                 QStringLiteral("Los firmantes declaran bajo juramento que los datos consignados en la presente "
                                "declaración son correctos y completos, que fue confeccionada sin omitir ni falsear "
                                "dato alguno que deba contener y que es fiel expresión de la verdad."),
                 aviso);
    struct Firma {
        double izquierda;
        const char16_t* arriba;
        const char16_t* abajo;
    };
    static constexpr Firma kFirmas[3] = {
        {400, u"Lugar y fecha de emisión", u""},
        {3800, u"Firma y Sello Aclaratorio", u"Contador Municipal"},
        {7200, u"Firma y Sello Aclaratorio", u"Director General de Administración o Titular del Organismo"},
    };
    // Three signature boxes, each 3200 wide, start 1250 units below the footer top at x 400, 3800
    // and 7200.
    constexpr double kArribaFirmas = kArribaPie + 1250;
    for (const auto& firma : kFirmas) {
        const QRectF caja(firma.izquierda, kArribaFirmas, 3200, 1900);
        lienzo.Marco(caja, 15);
        // The signature line sits 650 units above the box bottom, inset 200 units on each side,
        // with the captions below it.
        lienzo.Linea(caja.left() + 200, caja.bottom() - 650, caja.right() - 200, caja.bottom() - 650, 8);
        Estilo pie = Alineado(Qt::AlignHCenter | Qt::AlignTop, LienzoHoja::kChica);
        pie.ajustar = true;
        lienzo.Texto(QRectF(caja.left() + 100, caja.bottom() - 620, caja.width() - 200, 200),
                     QString::fromUtf16(firma.arriba), pie);
        lienzo.Texto(QRectF(caja.left() + 100, caja.bottom() - 420, caja.width() - 200, 400),
                     QString::fromUtf16(firma.abajo), pie);
    }
}

}  // namespace

// The bar-code box in form units: the bars use its upper 700 units and the digits its lowest 190.
QRectF PintorHoja::CajaCodigoBarras() { return QRectF(6300, 10950, 4200, 900); }

void PintorHoja::Pintar(QPainter& pintor, const HojaDeclaracion& hoja, const QRectF& destino) {
    // An empty or inverted target draws nothing and leaves the painter untouched.
    if (destino.width() <= 0 || destino.height() <= 0) return;
    pintor.save();
    // One scale for both axes keeps the sheet's proportions: a 1000 × 1000 target takes the height
    // scale, and the sheet comes out about 667 units wide.
    const double escala = std::min(destino.width() / kAncho, destino.height() / kAlto);
    // The sheet is centred horizontally only; any leftover height stays below it.
    const double izquierda = destino.left() + (destino.width() - kAncho * escala) / 2;
    pintor.translate(izquierda, destino.top());
    pintor.scale(escala, escala);
    // Lines and texts are antialiased, while Barra turns antialiasing off for its bars.
    pintor.setRenderHint(QPainter::Antialiasing, true);
    pintor.setRenderHint(QPainter::TextAntialiasing, true);
    // The white fill covers the sheet's area whatever the device background is.
    pintor.fillRect(QRectF(0, 0, kAncho, kAlto), Qt::white);

    LienzoHoja lienzo(pintor);
    PintarEncabezado(lienzo, hoja);
    switch (hoja.tipo) {
        case TipoHoja::Totales:
            PintorTotales::Pintar(lienzo, hoja.totales, kArribaCuerpo);
            // The bar-code text is title field 11, at index 10; only the totals sheet carries a
            // bar code.
            PintarCodigoBarras(lienzo, hoja.titulo[10]);
            break;
        case TipoHoja::Detalle: PintarDetalle(lienzo, hoja); break;
        case TipoHoja::Personas: PintarPersonas(lienzo, hoja); break;
    }
    // The footer is drawn on every kind of sheet.
    PintarPie(lienzo);
    // Restoring undoes the translate, scale and render hints set here, leaving the caller's
    // painter as it was.
    pintor.restore();
}

}  // namespace teso

/*
 * Lays out blocks A to E of the totals sheet on a LienzoHoja, in form units of 1/1440 inch, each
 * block stacked under the one before. Pintar passes a running top position through Rubro (blocks A
 * to C, one call per block with its own row table and subtotal), then RubroD and RubroE. Each
 * returns its own height plus the gap kSeparacion, which moves the next block down. Every block
 * writes its captions and figures first and draws its frame and dividers last, because the table
 * height is only known after the rows. All positions come from the shared column edges in kBordes,
 * so the columns of all five blocks line up.
 */
#include "preview/PintorTotales.h"

#include "preview/LienzoHoja.h"

#include <QRectF>

#include <array>
#include <vector>

namespace teso {

namespace {

using Estilo = LienzoHoja::Estilo;

/// Column edges of blocks A to C: regime, agents, nominal, personal, %, employer, %.
constexpr std::array<double, 8> kBordes{300, 2700, 3600, 5500, 7250, 7750, 9850, 10515};
// Height of one regime row in blocks A to C; the eight rows of block A take 8 × 180 = 1440.
constexpr double kFila = 180;
// Gap left under each block; it is part of the height each block function returns.
constexpr double kSeparacion = 80;
// Filler printed in a figure column when the totals hold no row for that regime, and in the unused
// personal cell of the rounding row.
constexpr const char* kPuntos = "..............";

/// One row of the form: its index in the totals section, caption and printed percentages.
struct FilaForm {
    // Position in TotalesDeclaracion::filas, not in this table: block A skips 6 to 9, which are
    // the rows of block C.
    int indice;
    const char16_t* rotulo;
    // The percentages are printed text taken from the table; they are never computed from the
    // figures.
    const char16_t* personal;
    const char16_t* patronal;
};

constexpr FilaForm kRubroA[] = {
    {1, u"General", u"14", u"12"},
    {2, u"Docentes", u"16", u"12"},
    {3, u"Insalubres", u"16", u"12"},
    {4, u"Discapacitados", u"14", u"18"},
    {5, u"Artístico", u"18", u"12"},
    {10, u"Guardavidas", u"16", u"12"},
    {11, u"Serv. Penitenciario", u"18", u"20"},
    {12, u"Serv. Penitenciario Aum", u"100", u"100"},
};
// Same regimes and percentages as block A; only the indices differ (13 to 24 against 1 to 12), so
// the figures come from other rows of the totals.
constexpr FilaForm kRubroB[] = {
    {13, u"General", u"14", u"12"},
    {14, u"Docentes", u"16", u"12"},
    {15, u"Insalubres", u"16", u"12"},
    {16, u"Discapacitados", u"14", u"18"},
    {17, u"Artístico", u"18", u"12"},
    {22, u"Guardavidas", u"16", u"12"},
    {23, u"Serv. Penitenciario", u"18", u"20"},
    {24, u"Serv. Penitenciario Aum", u"100", u"100"},
};
constexpr FilaForm kRubroC[] = {
    {6, u"Concejales Municipales", u"14", u"12"},
    {7, u"Legisladores Provinciales", u"14", u"16"},
    {8, u"Mag. y Func. Judiciales", u"15", u"12"},
    {9, u"Consejeros Escolares", u"14", u"12"},
};

// Every style built here is vertically centred, whatever horizontal alignment is passed; the size
// defaults to the canvas's normal size.
Estilo Con(Qt::Alignment alineacion, bool negrita = false, double puntos = LienzoHoja::kNormal) {
    Estilo estilo;
    estilo.alineacion = alineacion | Qt::AlignVCenter;
    estilo.negrita = negrita;
    estilo.puntos = puntos;
    return estilo;
}

// Cell between edges columna and columna + 1, inset 60 on each side: column 1 (2700 to 3600) gives
// x 2760 and width 780. columna may be at most 6, the last value for which kBordes[columna + 1]
// exists.
QRectF Celda(std::size_t columna, double arriba, double alto) {
    return QRectF(kBordes[columna] + 60, arriba, kBordes[columna + 1] - kBordes[columna] - 120, alto);
}

// Same 60 inset as Celda, but between any two x positions, for text that spans several columns or
// uses positions that are not edges in kBordes.
QRectF Entre(double izquierda, double derecha, double arriba, double alto) {
    return QRectF(izquierda + 60, arriba, derecha - izquierda - 120, alto);
}

/// The heading of a block; returns its height.
double Titulo(LienzoHoja& lienzo, double arriba, const QString& texto, double alto) {
    // Bold 7-point heading across the full table width; the caller sets the height, 220 for most
    // blocks and 400 for the longer caption of block C.
    Estilo estilo = Con(Qt::AlignLeft, true, 7);
    estilo.ajustar = true;
    lienzo.Texto(QRectF(kBordes.front() + 60, arriba, kBordes.back() - kBordes.front() - 120, alto), texto, estilo);
    return alto;
}

/// The two lines of column headings of blocks A to C; returns their height.
double TitulosColumnas(LienzoHoja& lienzo, double arriba) {
    // The first line, 190 high, holds the group captions. The nominal caption fills both lines
    // (380) of its own column. The second line names the single columns, and the rule at 380
    // separates the headings from the rows.
    const Estilo centro = Con(Qt::AlignHCenter, true, LienzoHoja::kChica);
    lienzo.Texto(Entre(kBordes[0], kBordes[2], arriba, 190), QStringLiteral("Agentes por Encuadre Previsional"),
                 centro);
    Estilo nominal = centro;
    nominal.ajustar = true;
    lienzo.Texto(Celda(2, arriba, 380), QStringLiteral("Nominal sujeto a Aportes y Contrib."), nominal);
    lienzo.Texto(Entre(kBordes[3], kBordes[7], arriba, 190), QStringLiteral("Orvental"), centro);
    const double abajo = arriba + 190;
    lienzo.Texto(Celda(0, abajo, 190), QStringLiteral("Encuadre Prev."), centro);
    lienzo.Texto(Celda(1, abajo, 190), QStringLiteral("Cantidad"), centro);
    lienzo.Texto(Celda(3, abajo, 190), QStringLiteral("Aporte Personal"), centro);
    lienzo.Texto(Celda(4, abajo, 190), QStringLiteral("%"), centro);
    lienzo.Texto(Celda(5, abajo, 190), QStringLiteral("Contribución Patronal"), centro);
    lienzo.Texto(Celda(6, abajo, 190), QStringLiteral("%"), centro);
    lienzo.Linea(kBordes[0], arriba + 380, kBordes.back(), arriba + 380, 8);
    return 380;
}

/// Blocks A, B and C: heading, column headings, one row per regime and the subtotal.
double Rubro(LienzoHoja& lienzo, double arriba, const QString& titulo, double altoTitulo, const FilaForm* filas,
             std::size_t cantidad, const TotalesDeclaracion& totales, const TotalesDeclaracion::Subtotal& subtotal,
             const QString& rotuloSubtotal) {
    const double inicio = arriba;
    arriba += Titulo(lienzo, arriba, titulo, altoTitulo);
    // The frame and dividers start here, under the heading, so the heading stays outside the
    // table.
    const double arribaTabla = arriba;
    arriba += TitulosColumnas(lienzo, arriba);
    const Estilo izquierda = Con(Qt::AlignLeft);
    const Estilo derecha = Con(Qt::AlignRight);
    const Estilo centro = Con(Qt::AlignHCenter);
    for (std::size_t i = 0; i < cantidad; ++i) {
        const FilaForm& forma = filas[i];
        lienzo.Texto(Celda(0, arriba, kFila), QString::fromUtf16(forma.rotulo), izquierda);
        // A regime with no row in the totals prints dots in its four figure columns; its caption
        // and percentages still show.
        const auto& fila = totales.filas[static_cast<std::size_t>(forma.indice)];
        lienzo.Texto(Celda(1, arriba, kFila), fila ? fila->agentes : kPuntos, derecha);
        lienzo.Texto(Celda(2, arriba, kFila), fila ? fila->nominal : kPuntos, derecha);
        lienzo.Texto(Celda(3, arriba, kFila), fila ? fila->personal : kPuntos, derecha);
        lienzo.Texto(Celda(4, arriba, kFila), QString::fromUtf16(forma.personal), centro);
        lienzo.Texto(Celda(5, arriba, kFila), fila ? fila->patronal : kPuntos, derecha);
        lienzo.Texto(Celda(6, arriba, kFila), QString::fromUtf16(forma.patronal), centro);
        arriba += kFila;
    }
    lienzo.Linea(kBordes[0], arriba, kBordes.back(), arriba, 8);
    const Estilo negritaDerecha = Con(Qt::AlignRight, true);
    lienzo.Texto(Celda(0, arriba, 200), rotuloSubtotal, Con(Qt::AlignLeft, true));
    lienzo.Texto(Celda(1, arriba, 200), subtotal.agentes, negritaDerecha);
    lienzo.Texto(Celda(2, arriba, 200), subtotal.nominal, negritaDerecha);
    lienzo.Texto(Celda(3, arriba, 200), subtotal.personal, negritaDerecha);
    lienzo.Texto(Celda(5, arriba, 200), subtotal.patronal, negritaDerecha);
    arriba += 200;
    // The frame is drawn after the subtotal so that it reaches exactly the bottom of the subtotal
    // row.
    lienzo.Marco(QRectF(kBordes.front(), arribaTabla, kBordes.back() - kBordes.front(), arriba - arribaTabla));
    // Inner edges 1 to 6 (edge 7 is the frame). Edges 2 and 3 run from the table top because they
    // bound the two-line nominal column. Edge 1 and edges 4 to 6 start 190 lower, under the group
    // captions that span them on the first heading line.
    for (std::size_t c = 1; c + 1 < kBordes.size(); ++c)
        lienzo.Linea(kBordes[c], arribaTabla + (c >= 4 ? 190 : (c == 1 ? 190 : 0)), kBordes[c], arriba, 8);
    // Block height including the gap: block A is 220 + 380 + 8 × 180 + 200 + 80 = 2320, and block
    // C is 400 + 380 + 4 × 180 + 200 + 80 = 1780.
    return arriba + kSeparacion - inicio;
}

double RubroD(LienzoHoja& lienzo, double arriba, const TotalesDeclaracion& t) {
    const double inicio = arriba;
    arriba += Titulo(lienzo, arriba,
                     QStringLiteral("RUBRO D: Subtotales de Aportes Personales y Contribuciones Patronales "
                                    "(Rubros A, B y C)"),
                     220);
    const double arribaTabla = arriba;
    // Splits the space of the first two columns (300 to 3600, edges 0 to 2) into three columns of
    // agent counts.
    constexpr std::array<double, 4> kAgentes{300, 1300, 2400, 3600};
    const Estilo centro = Con(Qt::AlignHCenter, true, LienzoHoja::kChica);
    lienzo.Texto(Entre(kAgentes[0], kAgentes[3], arriba, 190), QStringLiteral("Total discr. de Agentes según :"),
                 centro);
    lienzo.Texto(Celda(2, arriba, 380), QStringLiteral("Nominal"), centro);
    lienzo.Texto(Celda(3, arriba, 380), QStringLiteral("Aporte Personal"), centro);
    lienzo.Texto(Celda(5, arriba, 380), QStringLiteral("Contribución Patronal"), centro);
    lienzo.Texto(Entre(kAgentes[0], kAgentes[1], arriba + 190, 190), QStringLiteral("Enc. Prev."), centro);
    lienzo.Texto(Entre(kAgentes[1], kAgentes[2], arriba + 190, 190), QStringLiteral("Cant Ag."), centro);
    lienzo.Texto(Entre(kAgentes[2], kAgentes[3], arriba + 190, 190), QStringLiteral("Aportantes"), centro);
    arriba += 380;
    lienzo.Linea(kBordes.front(), arriba, kBordes.back(), arriba, 8);
    const Estilo derecha = Con(Qt::AlignRight, true);
    lienzo.Texto(Entre(kAgentes[0], kAgentes[1], arriba, 200), t.TOTAGGEP, derecha);
    lienzo.Texto(Entre(kAgentes[1], kAgentes[2], arriba, 200), t.TOTAGGND, derecha);
    lienzo.Texto(Entre(kAgentes[2], kAgentes[3], arriba, 200), t.TOTAGAP, derecha);
    lienzo.Texto(Celda(2, arriba, 200), t.TOTNOMG, derecha);
    lienzo.Texto(Celda(3, arriba, 200), t.TOTAPPERG, derecha);
    lienzo.Texto(Celda(5, arriba, 200), t.TOTAPPATG, derecha);
    arriba += 200;
    lienzo.Marco(QRectF(kBordes.front(), arribaTabla, kBordes.back() - kBordes.front(), arriba - arribaTabla));
    // The agent dividers start under their shared caption. Edges 2, 3, 5 and 6 run full height,
    // and edge 4 gets no line, so each personal figure and its percentage column form one cell.
    for (const double x : {kAgentes[1], kAgentes[2]}) lienzo.Linea(x, arribaTabla + 190, x, arriba, 8);
    for (const double x : {kBordes[2], kBordes[3], kBordes[5], kBordes[6]}) lienzo.Linea(x, arribaTabla, x, arriba, 8);
    // Block D is 220 + 380 + 200 + 80 = 880 high.
    return arriba + kSeparacion - inicio;
}

double RubroE(LienzoHoja& lienzo, double arriba, const TotalesDeclaracion& t) {
    const double inicio = arriba;
    arriba += Titulo(lienzo, arriba,
                     QStringLiteral("RUBRO E: Ajuste por redondeo en el cálculo de Contribuciones Patronales y "
                                    "TOTALES"),
                     220);
    const double arribaTabla = arriba;
    constexpr double kAlto = 190;
    const Estilo rotulo = Con(Qt::AlignLeft);
    const Estilo derecha = Con(Qt::AlignRight, true);
    lienzo.Texto(Entre(kBordes[0], kBordes[3], arriba, kAlto), QStringLiteral("Ajuste por redondeo"), rotulo);
    lienzo.Texto(Celda(3, arriba, kAlto), std::string(kPuntos), Con(Qt::AlignRight));
    lienzo.Texto(Celda(5, arriba, kAlto), t.AJUSTEAPPATGR, derecha);
    arriba += kAlto;
    lienzo.Texto(Entre(kBordes[0], kBordes[3], arriba, kAlto), QStringLiteral("Subtotal"), rotulo);
    lienzo.Texto(Celda(3, arriba, kAlto), t.TOTAPPERGR, derecha);
    lienzo.Texto(Celda(5, arriba, kAlto), t.TOTAPPATGR, derecha);
    arriba += kAlto;
    lienzo.Linea(kBordes.front(), arriba, kBordes.back(), arriba, 8);
    lienzo.Texto(Entre(kBordes[0], kBordes[5], arriba, kAlto),
                 QStringLiteral("Total Aporte Personal + Contribución Patronal"), Con(Qt::AlignRight, true));
    lienzo.Texto(Celda(5, arriba, kAlto), t.TOTGAPEAPA, derecha);
    arriba += kAlto;
    // The label and the value split at x 1700, which is not a column edge.
    lienzo.Texto(Entre(kBordes[0], 1700, arriba, kAlto), QStringLiteral("Total en pesos :"), Con(Qt::AlignLeft, true));
    lienzo.Texto(Entre(1700, kBordes.back(), arriba, kAlto), t.TLPESOS, Con(Qt::AlignLeft, true));
    arriba += kAlto;
    lienzo.Marco(QRectF(kBordes.front(), arribaTabla, kBordes.back() - kBordes.front(), arriba - arribaTabla));
    // The dividers stop after the two figure rows; the grand total and the amount in pesos below
    // them run across the full width.
    const double abajoCifras = arribaTabla + 2 * kAlto;
    for (const double x : {kBordes[3], kBordes[5], kBordes[6]}) lienzo.Linea(x, arribaTabla, x, abajoCifras, 8);
    // Block E is 220 + 4 × 190 + 80 = 1060 high.
    return arriba + kSeparacion - inicio;
}

}  // namespace

// From top t, the blocks end at t + 2320 + 2320 + 1780 + 880 + 1060 = t + 8360. That value
// includes the gap after block E and is what is returned. rubros[0] to rubros[2] hold the
// subtotals of blocks A to C.
double PintorTotales::Pintar(LienzoHoja& lienzo, const TotalesDeclaracion& totales, double arriba) {
    arriba += Rubro(lienzo, arriba, QStringLiteral("RUBRO A: Planta Permanente y Temporaria"), 220, kRubroA,
                    std::size(kRubroA), totales, totales.rubros[0], QStringLiteral("Subtotal Rubro A"));
    arriba += Rubro(lienzo, arriba, QStringLiteral("RUBRO B: Contratos de Locación de Servicios"), 220, kRubroB,
                    std::size(kRubroB), totales, totales.rubros[1], QStringLiteral("Subtotal Rubro B"));
    arriba += Rubro(lienzo, arriba,
                    QStringLiteral("RUBRO C: Concejales Municipales,  Legisladores Provinciales,  Magist. y Func. "
                                   "Judiciales y Consejeros Escolares"),
                    400, kRubroC, std::size(kRubroC), totales, totales.rubros[2], QStringLiteral("Subtotal Rubro C"));
    arriba += RubroD(lienzo, arriba, totales);
    arriba += RubroE(lienzo, arriba, totales);
    return arriba;
}

}  // namespace teso

/*
 * Implements the declaration preview: a narrow left panel (sheet list, sheet count, ZIP, printer,
 * paper, print and exit buttons) plus a separate sheet widget, both placed in the main window's
 * area. Crear opens the report and returns null when it cannot. The caller then uses Mostrar,
 * which shows both widgets, selects sheet 1 and emits abierta. Picking a list row loads that sheet
 * into hoja_; SC scrolls the sheet and SF slides the button frame up. An event filter on the area
 * lays everything out again on resize. Salir (or Esc) sets cerrando_, which makes later handlers
 * return at once, deletes the sheet, emits cerrada and schedules the panel's own deletion.
 */
#include "app/VerDecJurada.h"

#include "app/Controles.h"
#include "app/EleccionPapel.h"
#include "app/ImpSelecc.h"
#include "app/TextoQt.h"
#include "app/Twips.h"
#include "app/VerDecJuradaHoja.h"
#include "common/Dialogos.h"
#include "preview/ExportadorHojas.h"
#include "preview/PintorHoja.h"
#include "preview/ReporteDeclaracion.h"
#include "transfer/AdicionarZip.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cstdio>

namespace teso::app {

namespace {

// The panel's size in twips: 1005 x 7725 is 67 x 515 pixels.
constexpr int kAnchoPanel = 1005;
constexpr int kAltoPanel = 7725;
// The button frame starts 3000 twips down, below the sheet list. SC fills the scroll column above
// that line, and SF fills it from that line down.
constexpr int kArribaMarco = 3000;
constexpr int kAnchoContenido = 870;  // the scroll bars take the rest
// The farthest SF can slide the frame up. At 2300 the frame's top sits at 700 twips.
constexpr int kMaximoSF = 2300;

/// A button of the narrow panel: its caption wraps over two lines as on the form. The
/// button keeps its caption as its text (drawn by a label over it).
QPushButton* BotonAngosto(QWidget* padre, const QString& nombre, const QString& texto, const QRect& caja) {
    auto* boton = Boton(padre, nombre, texto, caja);
    // Transparent text hides the button's own caption, which would not wrap. The button's text()
    // still returns the caption.
    boton->setStyleSheet(QStringLiteral("QPushButton { color: transparent; }"));
    auto* rotulo = new QLabel(texto, boton);
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setWordWrap(true);
    // Clicks pass through the label to the button underneath.
    rotulo->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The button's style sheet stops the panel's type from reaching its children.
    rotulo->setFont(padre->font());
    // The 2-pixel inset leaves the button's bevel visible around the label.
    rotulo->setGeometry(QRect(QPoint(2, 2), caja.size() - QSize(4, 4)));
    return boton;
}

// Right-aligns numbers below 10 in two characters: 7 becomes " 7" and 12 stays "12". Larger
// numbers simply take more characters; the 16-byte buffer holds any int.
std::string DosCaracteres(int numero) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%2d", numero);
    return texto;
}

}  // namespace

VerDecJurada* VerDecJurada::Crear(const CarpetaPrograma& programa, const std::string& arch, Dialogos& dialogos,
                                  ImpresoraActual& impresora, QWidget* area) {
    // Crear returns nullptr when ReporteDeclaracion::Abrir yields nothing, so no panel is built
    // for a report that cannot be opened.
    auto reporte = ReporteDeclaracion::Abrir(programa.ReportesOk(), arch, dialogos);
    if (!reporte) return nullptr;
    return new VerDecJurada(programa, std::move(reporte), dialogos, impresora, area);
}

VerDecJurada::VerDecJurada(const CarpetaPrograma& programa, std::unique_ptr<ReporteDeclaracion> reporte,
                           Dialogos& dialogos, ImpresoraActual& impresora, QWidget* area)
    : QWidget(area),
      programa_(programa),
      reporte_(std::move(reporte)),
      dialogos_(dialogos),
      impresora_(impresora),
      area_(area),
      hoja_(new VerDecJuradaHoja(area)) {
    setObjectName(QStringLiteral("VERDECJURADA"));
    setAutoFillBackground(true);
    // Both widgets stay hidden until Mostrar is called.
    hoja_->hide();
    hide();
    Armar();
    ListarHojas();
    // Without this filter, a resize of the area would not re-centre the sheet or update SC's
    // range.
    if (area_ != nullptr) area_->installEventFilter(this);
    Acomodar();
}

VerDecJurada::~VerDecJurada() { delete hoja_.data(); }

void VerDecJurada::Armar() {
    setGeometry(RectTw(0, 0, kAnchoPanel, kAltoPanel));
    // The form's small type: the panel is 1005 twips wide.
    QFont letra = font();
    // The 7-point font is set on the panel itself, so the children created afterwards inherit it.
    letra.setPointSize(7);
    setFont(letra);

    auto* titulo = new QLabel(QStringLiteral("Hojas"), this);
    titulo->setObjectName(QStringLiteral("Label1"));
    titulo->setGeometry(RectTw(45, 30, 800, 240));

    hojas_ = new QListWidget(this);
    hojas_->setObjectName(QStringLiteral("HOJAS"));
    hojas_->setGeometry(RectTw(45, 270, 780, 2400));
    hojas_->setToolTip(QStringLiteral(" Ver hoja seleccionada "));
    // currentRowChanged gives a 0-based row, while sheets are numbered from 1. Row -1 (no
    // selection) becomes 0, which ElegirHoja rejects.
    connect(hojas_, &QListWidget::currentRowChanged, this, [this](int fila) { ElegirHoja(fila + 1); });

    cantidad_ = new QLabel(this);
    cantidad_->setObjectName(QStringLiteral("CANTPLANILLAS"));
    cantidad_->setGeometry(RectTw(45, 2700, 240, 240));
    cantidad_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* planillas = new QLabel(QStringLiteral("Planillas"), this);
    planillas->setObjectName(QStringLiteral("Label2"));
    planillas->setGeometry(RectTw(300, 2700, 570, 240));

    sc_ = new QScrollBar(Qt::Vertical, this);
    sc_->setObjectName(QStringLiteral("SC"));
    // SC takes the 135-twip column to the right of the content, from the top down to 30 twips
    // above the button frame.
    sc_->setGeometry(RectTw(kAnchoContenido, 0, kAnchoPanel - kAnchoContenido, kArribaMarco - 30));
    sc_->setSingleStep(300);
    sc_->setPageStep(4000);
    connect(sc_, &QScrollBar::valueChanged, this, &VerDecJurada::DesplazarHoja);

    ArmarBotones();

    sf_ = new QScrollBar(Qt::Vertical, this);
    sf_->setObjectName(QStringLiteral("SF"));
    sf_->setGeometry(RectTw(kAnchoContenido, kArribaMarco, kAnchoPanel - kAnchoContenido, kAltoPanel - kArribaMarco));
    // SF's range is fixed, while SC's range is set again by Acomodar from the area's height.
    sf_->setRange(0, kMaximoSF);
    sf_->setSingleStep(100);
    sf_->setPageStep(1200);
    connect(sf_, &QScrollBar::valueChanged, this, &VerDecJurada::DesplazarBotones);
}

void VerDecJurada::ArmarBotones() {
    marco_ = new QFrame(this);
    marco_->setObjectName(QStringLiteral("FRAME_OK"));
    marco_->setGeometry(RectTw(0, kArribaMarco, kAnchoContenido, kAltoPanel - kArribaMarco));
    marco_->setAutoFillBackground(true);
    // The chosen paper in RGB(200, 80, 0), the other in black.
    marco_->setStyleSheet(
        QStringLiteral("* { font-size: 7pt; } QRadioButton { color: black; } "
                       "QRadioButton:checked { color: rgb(200, 80, 0); }"));

    // adicionar_ is kept as a member because ElegirHoja enables or disables it for each sheet.
    adicionar_ =
        BotonAngosto(marco_, QStringLiteral("ADDZIP"), QStringLiteral("Adicionar  a ZIP"), RectTw(45, 0, 780, 600));
    adicionar_->setToolTip(QStringLiteral(" Para adicionar esta Información al ZIP "));
    connect(adicionar_, &QPushButton::clicked, this, &VerDecJurada::AdicionarAZip);

    auto* seleccion =
        BotonAngosto(marco_, QStringLiteral("S_IMPRE"), QStringLiteral("Selecc Impre"), RectTw(45, 660, 780, 450));
    connect(seleccion, &QPushButton::clicked, this, &VerDecJurada::SeleccionarImpresora);

    auto* rotulo = new QLabel(QStringLiteral("Selecc Hoja"), marco_);
    rotulo->setObjectName(QStringLiteral("Label3"));
    rotulo->setGeometry(RectTw(45, 1150, 780, 400));
    rotulo->setWordWrap(true);
    papel_ = new EleccionPapel(marco_, RectTw(45, 1570, 780, 240), RectTw(45, 1810, 780, 240));

    struct Impresion {
        QString nombre;
        QString ayuda;
        QStyle::StandardPixmap dibujo;
        int arriba;
        bool completo;
    };
    // IMPRESIONES(0) prints the visible sheet and IMPRESIONES(1) the whole report. Each lambda
    // captures its own copy of completo.
    const Impresion impresiones[] = {
        {QStringLiteral("IMPRESIONES(0)"), QStringLiteral(" Imprimir Hoja visible "), QStyle::SP_FileIcon, 2100, false},
        {QStringLiteral("IMPRESIONES(1)"), QStringLiteral(" Imprimir Reporte Completo "),
         QStyle::SP_FileDialogDetailedView, 2700, true},
    };
    for (const auto& impresion : impresiones) {
        auto* boton = Boton(marco_, impresion.nombre, QString(), RectTw(45, impresion.arriba, 780, 560));
        boton->setIcon(style()->standardIcon(impresion.dibujo));
        boton->setIconSize(QSize(24, 24));
        boton->setToolTip(impresion.ayuda);
        const bool completo = impresion.completo;
        connect(boton, &QPushButton::clicked, this, [this, completo] { Imprimir(completo); });
    }

    auto* salir = BotonAngosto(marco_, QStringLiteral("SALIR"), QStringLiteral("Salir"), RectTw(45, 3330, 780, 400));
    salir->setToolTip(QStringLiteral(" Salir de esta Opción "));
    connect(salir, &QPushButton::clicked, this, &VerDecJurada::Salir);
}

void VerDecJurada::ListarHojas() {
    const int total = reporte_->CantidadHojas();
    for (int numero = 1; numero <= total; ++numero) {
        auto* item = new QListWidgetItem(Q(DosCaracteres(numero)), hojas_);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    cantidad_->setText(QString::number(total));
}

void VerDecJurada::Mostrar() {
    show();
    raise();
    hoja_->show();
    // setCurrentRow(0) fires currentRowChanged only when row 0 was not already current. The
    // explicit ElegirHoja(1) covers the case where it was, so sheet 1 is loaded either way,
    // possibly twice.
    hojas_->setCurrentRow(0);
    ElegirHoja(1);
    emit abierta();
}

void VerDecJurada::ElegirHoja(int numero) {
    // Sheet numbers outside 1..CantidadHojas, and any call after Salir, are ignored.
    if (cerrando_ || numero < 1 || numero > reporte_->CantidadHojas()) return;
    // Every newly chosen sheet starts at its top. Through DesplazarHoja, this moves hoja_ back to
    // y = 0.
    sc_->setValue(0);
    hojaActual_ = numero;
    // If the report yields nothing for this number, the previous content stays on screen while
    // hojaActual_ already holds the new number.
    if (auto hoja = reporte_->Hoja(numero)) hoja_->Mostrar(std::move(*hoja));
    if (hojas_->currentRow() != numero - 1) {
        // The blocker stops setCurrentRow from re-entering ElegirHoja through currentRowChanged.
        const QSignalBlocker bloqueo(hojas_);
        hojas_->setCurrentRow(numero - 1);
    }
    // AdicionarAZip also checks the sheet itself and accepts only sheets 1 and 2.
    adicionar_->setEnabled(AdicionarZipEnHoja(numero));
    Acomodar();
}

void VerDecJurada::Imprimir(bool completo) {
    if (cerrando_) return;
    // For example, with hojaActual_ at 3 and completo false, pages 3 to 3 are printed and rango
    // reads "LA HOJA 3". With completo true, pages 1 to CantidadHojas are printed.
    const int desde = completo ? 1 : hojaActual_;
    const int hasta = completo ? reporte_->CantidadHojas() : hojaActual_;
    const std::string rango = completo ? std::string("REPORTE COMPLETO") : "LA HOJA " + std::to_string(hojaActual_);
    const std::string papel = papel_->Elegido() == Papel::Legal ? "LEGAL" : "A4";
    // The question reads, for example, "DESEA IMPRIMIR LA HOJA 3 EN HOJA A4". Cancelling returns
    // before anything reaches the printer.
    if (!dialogos_.preguntar("DESEA IMPRIMIR " + rango + " EN HOJA " + papel, " IMPRIMIR", Icono::Pregunta,
                             Botones::AceptarCancelar))
        return;
    {
        // The job name is the report's name plus "_COMPLETO" or, for example, "_HOJA_3".
        std::string trabajo = reporte_->Nombre();
        trabajo += completo ? "_COMPLETO" : "_HOJA_" + std::to_string(hojaActual_);
        // When Preparar yields nothing, no pages are painted, but the notice below is still shown.
        // The braces end the prepared printer's lifetime before that notice is requested.
        if (const auto impresora = impresora_.Preparar(papel_->Elegido(), Q(trabajo)))
            ExportadorHojas::PintarPaginas(*impresora, *reporte_, desde, hasta);
    }
    // The notice's text, title and icon all come from impresora_.
    const AvisoImpresion aviso = impresora_.Aviso("IMPRESION DE '" + rango + "'");
    dialogos_.mensaje(aviso.texto, aviso.titulo, aviso.icono);
}

void VerDecJurada::AdicionarAZip() {
    // Only sheets 1 and 2 can be added to the ZIP, whatever state the button is in.
    if (cerrando_ || (hojaActual_ != 1 && hojaActual_ != 2)) return;
    AdicionarZip(programa_.Raiz(), dialogos_).Adicionar(reporte_->Nombre());
}

void VerDecJurada::SeleccionarImpresora() {
    // Its top at the top of the button panel, its left 100 twips right of the side panel.
    const QPoint esquina(width() + Px(100), marco_->y());
    ImpSelecc::Imp_Inic(impresora_, dialogos_, mapToGlobal(esquina), this);
}

void VerDecJurada::keyPressEvent(QKeyEvent* evento) {
    // Esc leaves the preview as "Salir" does.
    if (evento->key() == Qt::Key_Escape) {
        Salir();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void VerDecJurada::Salir() {
    if (cerrando_) return;
    // cerrando_ is set before anything else. Any handler reached during the steps below then
    // returns at once, and a second Salir (a click and Esc together) does nothing.
    cerrando_ = true;
    // The filter is removed before the sheet is deleted, so a later resize of the area no longer
    // reaches Acomodar.
    if (area_ != nullptr) area_->removeEventFilter(this);
    delete hoja_.data();
    hide();
    emit cerrada();
    // deleteLater, not delete, because Salir can be running inside this widget's own click or key
    // handler.
    deleteLater();
}

bool VerDecJurada::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == area_ && evento->type() == QEvent::Resize) Acomodar();
    // The filter only watches; returning the base result lets the resize still reach the area.
    return QWidget::eventFilter(objeto, evento);
}

void VerDecJurada::Acomodar() {
    if (cerrando_ || hoja_ == nullptr) return;
    // Without an area, the panel's own size stands in for it.
    const int altoArea = area_ != nullptr ? area_->height() : height();
    const int anchoArea = area_ != nullptr ? area_->width() : width();
    // Pixels are turned back into twips (x15) to compare with the sheet height. For an area 500
    // pixels high (7500 twips), SC's maximum is kAlto - 7500, or 0 when the sheet fits.
    const int sobrante = std::max(0, static_cast<int>(PintorHoja::kAlto) - altoArea * 15);
    sc_->setRange(0, sobrante);
    // The sheet is centred in the area and shifted 200 twips (13 px) right, but never placed left
    // of the panel's 67-pixel edge. For example, an 800-pixel area and a 600-pixel sheet give x =
    // 100 + 13 = 113.
    const int centrada = (anchoArea - hoja_->width()) / 2 + Px(200);
    // y follows SC's current value, so the scroll position survives a resize.
    hoja_->move(std::max(centrada, Px(kAnchoPanel)), -Px(sc_->value()));
    // Raising keeps the panel drawn above the sheet wherever the two overlap.
    raise();
}

void VerDecJurada::DesplazarHoja(int valor) {
    // SC's value is in twips; the sheet moves up by value / 15 pixels, keeping its x.
    if (hoja_ != nullptr) hoja_->move(hoja_->x(), -Px(valor));
}

void VerDecJurada::DesplazarBotones(int valor) {
    // For example, at SF value 1200 the frame's top is at 1800 twips (120 px), the panel shrinks
    // to 6525 twips, and SF itself to 3525 twips.
    marco_->move(marco_->x(), Px(kArribaMarco - valor));
    marco_->raise();
    resize(width(), Px(kAltoPanel - valor));
    sf_->setGeometry(
        RectTw(kAnchoContenido, kArribaMarco, kAnchoPanel - kAnchoContenido, kAltoPanel - kArribaMarco - valor));
    sf_->raise();
}

}  // namespace teso::app

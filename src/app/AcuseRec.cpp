/*
 * Builds the receipt acknowledgement form as a fixed-size, frameless modal dialog. It holds a
 * heading, three buttons, a paper choice and, for each of `Recibo::kValores` values, a title label
 * and a framed value label, placed in two columns by `LugarDe`. `VerRecibo` reads a receipt file
 * and shows the form only when the read gives values. Printing hides the buttons and paper choice,
 * asks `ImpresoraActual` for a printer on the chosen paper, and paints the form scaled to the page
 * through `Pintar`. It then shows the printer's notice and shows the controls again. Printer
 * selection opens `ImpSelecc` anchored near the form's top-right corner.
 */
#include "app/AcuseRec.h"

#include "app/Controles.h"
#include "app/EleccionPapel.h"
#include "app/ImpSelecc.h"
#include "app/TextoQt.h"
#include "app/Twips.h"
#include "common/Dialogos.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace teso::app {
namespace {

// Form size in twips; `TamanoTw` turns it into pixels.
constexpr int kAncho = 11295;
constexpr int kAlto = 9195;
// Width and top offset, in twips, of the printer-selection popup. `SeleccionarImpresora` uses them
// to put the popup's corner 5400 twips left of the form's right edge and 650 twips down.
constexpr int kAnchoImpSelecc = 5400;
constexpr int kArribaImpSelecc = 650;

/// Where each value goes: the left column holds lines 2 to 6, the right one 7 to 13.
struct Lugar {
    int izquierda;
    int arriba;
};
constexpr int kAnchoColumna = 5100;
// For k up to 5, the left column at 300 with rows 1000 twips apart: k=1 gives top 2400, k=5 gives
// 6400. From k=6, the right column at 5800 with rows 780 apart: k=6 gives 2400, k=13 gives
// 2400+7×780=7860.
Lugar LugarDe(int k) { return k <= 5 ? Lugar{300, 2400 + (k - 1) * 1000} : Lugar{5800, 2400 + (k - 6) * 780}; }

QFont Letra(const char* familia, bool negrita) {
    QFont letra(QString::fromLatin1(familia));
    // Every letter starts at 9.75 points. The heading, title and version text override the size
    // afterwards.
    letra.setPointSizeF(9.75);
    letra.setBold(negrita);
    return letra;
}

}  // namespace

AcuseRec::AcuseRec(const Recibo::Valores& valores, Dialogos& dialogos, ImpresoraActual& impresora, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint), dialogos_(dialogos), impresora_(impresora) {
    setObjectName(QStringLiteral("ACUSEREC"));
    setModal(true);
    setFixedSize(TamanoTw(kAncho, kAlto));
    setAutoFillBackground(true);
    setStyleSheet(
        QStringLiteral("QDialog#ACUSEREC { background: white; border: 1px solid black; } "
                       "QRadioButton { color: black; } QRadioButton:checked { color: rgb(200, 80, 0); }"));

    // Heading: the institute's short and full name, and the title.
    auto* sigla = Etiqueta(this, QStringLiteral("Label1"), QStringLiteral("OVT"), RectTw(300, 180, 1500, 600));
    QFont grande = Letra("Verdana", true);
    grande.setPointSize(24);
    sigla->setFont(grande);
    auto* nombre = Etiqueta(this, QStringLiteral("Label2"), QStringLiteral("Orvental"), RectTw(1900, 360, 4000, 330));
    nombre->setFont(Letra("Verdana", true));
    auto* titulo =
        Etiqueta(this, QStringLiteral("Label3"), QStringLiteral("Acuse de Recibo"), RectTw(300, 1200, 10695, 500));
    QFont letraTitulo = Letra("Verdana", true);
    letraTitulo.setPointSize(16);
    titulo->setFont(letraTitulo);
    titulo->setAlignment(Qt::AlignCenter);

    // Object names are passed as Latin-1 and texts are used as given.
    const auto boton = [this](const char* nombreBoton, const QString& texto, QRect lugar) {
        return Boton(this, QString::fromLatin1(nombreBoton), texto, lugar);
    };
    selecImpre_ = boton("SELEC_IMPRE", QStringLiteral("Selecc Impresora"), RectTw(6400, 180, 1800, 400));
    imprimir_ = boton("IMPRIMIR", QStringLiteral("Imprimir"), RectTw(8300, 180, 1300, 400));
    salir_ = boton("SALIR", QStringLiteral("Salir"), RectTw(9700, 180, 1300, 400));
    // The paper choice has two controls, exposed later as `A4()` and `Legal()`.
    papel_ = new EleccionPapel(this, RectTw(6400, 660, 800, 285), RectTw(7300, 660, 1000, 285));

    const auto& titulos = Recibo::Titulos();
    // k is 1-based for object names and `LugarDe`, while i=k-1 indexes `titulos` and `valores`.
    // Both are read at indices 0 to `kValores`-1.
    for (int k = 1; k <= static_cast<int>(Recibo::kValores); ++k) {
        const Lugar l = LugarDe(k);
        const auto i = static_cast<std::size_t>(k - 1);
        auto* rotulo = Etiqueta(this, QStringLiteral("TITULO(%1)").arg(k), Q(titulos[i]),
                                RectTw(l.izquierda, l.arriba, kAnchoColumna, 285));
        rotulo->setFont(Letra("Verdana", false));
        rotulo->setAlignment(Qt::AlignCenter);
        // Each value sits 300 twips below its title, in the same column width.
        auto* valor = Etiqueta(this, QStringLiteral("LINEA(%1)").arg(k), Q(valores[i]),
                               RectTw(l.izquierda, l.arriba + 300, kAnchoColumna, 330));
        valor->setFont(Letra("Microsoft Sans Serif", true));
        valor->setAlignment(Qt::AlignCenter);
        valor->setFrameShape(QFrame::Panel);
        valor->setFrameShadow(QFrame::Sunken);
        // Kept in order so that `Linea(k)` returns the text of value k.
        lineas_.append(valor);
    }

    auto* nota = Etiqueta(this, QStringLiteral("Label4"),
                          QString::fromUtf8("Este  Acuse  de  Recibo solo  garantiza la recepción  de la Información "
                                            "por parte del  Orvental,  pudiendo  estar sujeta a contingencias  durante "
                                            "el proceso de la actualización de nuestra Base de Datos, en cuyo caso les "
                                            "será notificado."),
                          // 60 twips taller than drawn: the three lines of the note need it
                          // with the fonts that stand in for Verdana.
                          RectTw(300, 8000, 10695, 760));
    nota->setWordWrap(true);
    nota->setFont(Letra("Verdana", false));
    auto* version = Etiqueta(this, QStringLiteral("Label5"), QStringLiteral("TESO DDJJ 2012 VERSION 1.4"),
                             RectTw(8200, 8800, 2800, 240));
    QFont chica = Letra("Verdana", false);
    chica.setPointSize(7);
    version->setFont(chica);
    version->setAlignment(Qt::AlignRight);

    connect(selecImpre_, &QPushButton::clicked, this, &AcuseRec::SeleccionarImpresora);
    connect(imprimir_, &QPushButton::clicked, this, &AcuseRec::Imprimir);
    connect(salir_, &QPushButton::clicked, this, &QDialog::accept);
}

void AcuseRec::VerRecibo(const QString& arch, Dialogos& dialogos, ImpresoraActual& impresora, QWidget* padre) {
    const auto valores = Recibo::Leer(arch.toStdString(), dialogos);
    // When `Recibo::Leer` gives no values, no form is shown.
    if (!valores) return;
    AcuseRec ventana(*valores, dialogos, impresora, padre);
    ventana.exec();
}

void AcuseRec::showEvent(QShowEvent* evento) {
    // Centred across, and a quarter of the height left free above it.
    const QRect pantalla = screen()->availableGeometry();
    // For an available height of 1000 px and a dialog of 600 px, 100 px are left above. A dialog
    // taller than the screen gets 0, so its top stays visible.
    move(pantalla.left() + (pantalla.width() - width()) / 2,
         pantalla.top() + std::max(0, (pantalla.height() - height()) / 4));
    QDialog::showEvent(evento);
}

// Any k outside 1 to the number of values gives an empty string.
QString AcuseRec::Linea(int k) const { return k >= 1 && k <= lineas_.size() ? lineas_[k - 1]->text() : QString(); }

// These are the controls hidden during printing so they stay off the page.
QList<QWidget*> AcuseRec::Controles() const { return {salir_, imprimir_, selecImpre_, papel_->A4(), papel_->Legal()}; }

void AcuseRec::Imprimir() {
    const auto controles = Controles();
    // `Pintar` skips controls that are not visible, so hiding them first keeps the buttons and
    // paper choice out of the printout.
    for (QWidget* control : controles) control->hide();
    if (const auto impresora = impresora_.Preparar(papel_->Elegido(), QStringLiteral("Acuse de Recibo"))) {
        // At the window's own resolution the letters keep their size against the layout; the
        // form is then scaled to fill the page within a small margin.
        impresora->setResolution(logicalDpiX());
        QPainter pintor;
        // If painting cannot begin, nothing is drawn, but the printer's notice is still shown
        // below.
        if (pintor.begin(impresora.get())) {
            const QRectF hoja = impresora->pageLayout().fullRectPixels(impresora->resolution());
            // The margin is 5% of the page width on all four sides. The smaller fit ratio keeps
            // the form's proportions. For a page of 1000×1400 px (margin 50) and a form of
            // 800×650, the scale is min(900/800, 1300/650) = 1.125.
            const double margen = hoja.width() * 0.05;
            const double escala =
                std::min((hoja.width() - 2 * margen) / width(), (hoja.height() - 2 * margen) / height());
            pintor.translate(hoja.left() + margen, hoja.top() + margen);
            pintor.scale(escala, escala);
            Pintar(pintor);
            pintor.end();
        }
    }
    // The notice and the restoring of the controls happen whether or not a printer was prepared.
    const AvisoImpresion aviso = impresora_.Aviso("IMPRESION");
    dialogos_.mensaje(aviso.texto, aviso.titulo, aviso.icono);
    for (QWidget* control : controles) control->show();
}

void AcuseRec::Pintar(QPainter& pintor) const {
    // The form drawn control by control rather than as a picture of the screen: the letters
    // stay text (sharp at any size, searchable in a PDF) and the page stays small.
    pintor.fillRect(rect(), Qt::white);
    pintor.setPen(Qt::black);
    // Shrinking by one pixel keeps the border's right and bottom lines inside the form's
    // rectangle.
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
    for (const QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Visibility is taken relative to the dialog, so the hidden print controls are skipped
        // even while the dialog is shown.
        if (!control->isVisibleTo(this)) continue;
        pintor.setFont(control->font());
        const QRect lugar = control->geometry();
        if (const auto* etiqueta = qobject_cast<const QLabel*>(control)) {
            if (etiqueta->frameShape() != QFrame::NoFrame) pintor.drawRect(lugar.adjusted(0, 0, -1, -1));
            // The label's alignment is combined with word wrap, so the note wraps on paper as it
            // does on screen.
            const int forma = static_cast<int>(etiqueta->alignment()) | (etiqueta->wordWrap() ? Qt::TextWordWrap : 0);
            pintor.drawText(lugar, forma, etiqueta->text());
        } else if (const auto* boton = qobject_cast<const QAbstractButton*>(control)) {
            pintor.drawRect(lugar.adjusted(0, 0, -1, -1));
            // '&' marks a keyboard shortcut in button text and is not printed.
            pintor.drawText(lugar, Qt::AlignCenter, QString(boton->text()).remove(QLatin1Char('&')));
        }
    }
}

void AcuseRec::SeleccionarImpresora() {
    // `Px` converts twips to pixels, and `mapToGlobal` turns the corner into screen coordinates
    // for the popup.
    const QPoint esquina(width() - Px(kAnchoImpSelecc), Px(kArribaImpSelecc));
    ImpSelecc::Imp_Inic(impresora_, dialogos_, mapToGlobal(esquina), this);
}

}  // namespace teso::app

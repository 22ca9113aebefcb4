/*
 * Builds and runs the modal, frameless viewer for a record file. Crear opens the file, and the
 * constructor lays out, in twips, a title bar, one label per page line, a topics panel and a
 * bottom bar of moves, searches, print and range choices. Each press calls a ModeloVisor member
 * and then MostrarPagina, which copies the model's page, totals and enabled states back into the
 * widgets. Page-size changes go to the model first; AjustarLineas then adds or deletes line labels
 * and resizes the window and bottom bar to match. Actions that read the file first pass
 * ArchivoVigente, whose cerrando_ flag turns every later action into a no-op once the file is gone
 * and the dialog is being rejected.
 */
#include "app/Visor.h"

#include "app/Controles.h"
#include "app/EleccionPapel.h"
#include "app/ImpSelecc.h"
#include "app/TextoQt.h"
#include "app/Twips.h"
#include "app/VisorImpresion.h"
#include "common/Texto.h"

#include <QButtonGroup>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <filesystem>

namespace teso::app {

namespace {

constexpr int kAncho = 11895;
constexpr int kAltoInicial = 8430;  // with the first 29 lines
constexpr int kAltoLinea = 240;
constexpr int kMargenPantalla = 720;  // "+" stops this close to the screen's height
constexpr int kAltoBarraInferior = 930;
constexpr int kAltoSeleccionImpresora = 4200;  // IMP_SELECC opens just above the button
const QColor kFondoMarcado(0xE0, 0xE0, 0xE0);
const QString kLetraLineas = QStringLiteral("Courier New");

// Window height in twips for a page of `lineas` lines: it moves by 240 per line from kAltoInicial.
// For example, three lines more than ModeloVisor::kLineasIniciales give 8430 + 720 = 9150.
int AltoVentana(int lineas) { return kAltoInicial + kAltoLinea * (lineas - ModeloVisor::kLineasIniciales); }
// Top of the bottom bar in twips. AjustarLineas puts line i at 240·(i+2), so for 30 lines the last
// one ends at 240·32 = 7680 and the bar starts 60 lower, at 7740.
int ArribaBarraInferior(int lineas) { return kAltoLinea * (lineas + 2) + 60; }

// Courier New with a typewriter hint keeps columns aligned; size, bold and italic come from the
// line. With a default LineaVisor it also seeds the printer's font.
QFont LetraDe(const LineaVisor& linea) {
    QFont letra(kLetraLineas);
    letra.setStyleHint(QFont::TypeWriter);
    letra.setPointSize(linea.puntos);
    letra.setBold(linea.negrita);
    letra.setItalic(linea.cursiva);
    return letra;
}

QString AyudaTitulo() { return QStringLiteral(" Consulte Manual de Usuario (Temas 6 y 7) "); }

}  // namespace

// On failure Crear has already shown the message, so nothing more happens. The unique_ptr deletes
// the window once exec returns.
void Visor::VerArchivo(const PedidoVisor& pedido, Dialogos& dialogos, ImpresoraActual& impresora, QWidget* padre) {
    if (auto visor = Crear(pedido, dialogos, impresora, padre)) visor->exec();
}

std::unique_ptr<Visor> Visor::Crear(const PedidoVisor& pedido, Dialogos& dialogos, ImpresoraActual& impresora,
                                    QWidget* padre) {
    // The folder is a path of this system as it stands; the name is one of the system's own
    // (Windows-1252) names.
    const std::filesystem::path ruta =
        std::filesystem::path(pedido.carpeta) / std::filesystem::path(texto::AUtf8(pedido.archivo));
    // Abrir fills `fallo` with the reason whenever it returns nothing; MensajeFallo turns that
    // reason and the name into the error text.
    FalloApertura fallo{};
    auto archivo = ArchivoRegistros::Abrir(ruta, pedido.largoRegistro, fallo);
    if (!archivo) {
        dialogos.mensaje(ArchivoRegistros::MensajeFallo(fallo, pedido.archivo), " ERROR", Icono::Critico);
        return nullptr;
    }
    // The opened file is moved into the model, which keeps it for the window's life.
    return std::unique_ptr<Visor>(
        new Visor(ModeloVisor(std::move(*archivo), pedido.conTemas), pedido, dialogos, impresora, padre));
}

Visor::Visor(ModeloVisor modelo, const PedidoVisor& pedido, Dialogos& dialogos, ImpresoraActual& impresora,
             QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint),
      modelo_(std::move(modelo)),
      pedido_(pedido),
      dialogos_(dialogos),
      impresora_(impresora) {
    setObjectName(QStringLiteral("VISOR"));
    setModal(true);
    setAutoFillBackground(true);
    // The window has no frame, so this one-pixel border is its only outline. The object name
    // limits the rule to the dialog itself, not its children.
    setStyleSheet(QStringLiteral("QDialog#VISOR { border: 1px solid black; }"));

    // Order matters: the bottom bar must exist before AjustarLineas moves it. The topics panel is
    // built last, so AjustarLineas skips its raise on this pass (panelTemas_ is still null) and
    // the panel is created above the line labels.
    ArmarBarraSuperior(Q(pedido.titulo));
    ArmarBarraInferior();
    AjustarLineas();
    ArmarPanelTemas();

    // The "Espere ..." box that Buscar shows while a search runs.
    espera_ = new QFrame(this);
    espera_->setObjectName(QStringLiteral("Frame3"));
    espera_->setFrameShape(QFrame::Box);
    espera_->setAutoFillBackground(true);
    espera_->setGeometry(RectTw(4200, 3000, 3500, 900));
    auto* espere = new QLabel(QStringLiteral("Espere ..."), espera_);
    espere->setObjectName(QStringLiteral("Label3"));
    QFont grande(QStringLiteral("Arial"));
    grande.setPointSizeF(14.25);
    grande.setBold(true);
    espere->setFont(grande);
    espere->setAlignment(Qt::AlignCenter);
    // The label covers the whole frame, whose pixel size is already set by the geometry above.
    espere->setGeometry(0, 0, espera_->width(), espera_->height());
    espera_->hide();

    if (pedido_.conTemas) {
        titulo_->setToolTip(QString());
        lineas_[0]->setToolTip(QString());
    }
    // The Temas button is built for every file but shown only for files with topics.
    temas_->setVisible(pedido_.conTemas);

    // At the top of the screen, centred across it.
    QScreen* pantalla = padre ? padre->screen() : QGuiApplication::primaryScreen();
    // The available geometry leaves out task bars. The top edge is the first usable row, and x is
    // centred: a 1920-px screen and a 793-px window give x = 563.
    const QRect disponible = pantalla->availableGeometry();
    move(disponible.x() + (disponible.width() - width()) / 2, disponible.y());
    // The first page is drawn at its initial size; Agrandar then grows it to what fits on the
    // screen and draws it again.
    MostrarPagina();
    Agrandar();
}

void Visor::ArmarBarraSuperior(const QString& titulo) {
    titulo_ = new QLabel(titulo, this);
    titulo_->setObjectName(QStringLiteral("Label2"));
    QFont arial(QStringLiteral("Arial"), 12);
    arial.setBold(true);
    titulo_->setFont(arial);
    titulo_->setTextFormat(Qt::PlainText);
    titulo_->setToolTip(AyudaTitulo());
    titulo_->setGeometry(RectTw(120, 60, 6200, 330));

    auto* etiqueta = new QLabel(QStringLiteral("Total de Lineas :"), this);
    etiqueta->setObjectName(QStringLiteral("Label1"));
    etiqueta->setGeometry(RectTw(6400, 90, 1400, 255));
    totalLineas_ = new QLabel(this);
    totalLineas_->setObjectName(QStringLiteral("TOTALLINEAS"));
    totalLineas_->setGeometry(RectTw(7800, 90, 1000, 255));
    porcentaje_ = new QLabel(this);
    porcentaje_->setObjectName(QStringLiteral("PORC"));
    porcentaje_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    porcentaje_->setGeometry(RectTw(8800, 90, 550, 255));
    auto* signo = new QLabel(QStringLiteral("%"), this);
    signo->setObjectName(QStringLiteral("Label4"));
    signo->setGeometry(RectTw(9380, 90, 250, 255));

    temas_ = Boton(this, QStringLiteral("TEMAS"), QStringLiteral("Temas"), 9700, 45, 900);
    temas_->setToolTip(QString::fromUtf8(" Búsqueda por Temas "));
    connect(temas_, &QPushButton::clicked, this, &Visor::MostrarTemas);
    auto* agrandar = Boton(this, QStringLiteral("AGRANDAR"), QStringLiteral("+"), 10650, 45, 330);
    agrandar->setToolTip(QStringLiteral(" Expandir Edición "));
    // "+" and "-" first check the file, so a vanished file closes the viewer instead of resizing
    // it.
    connect(agrandar, &QPushButton::clicked, this, [this] {
        if (ArchivoVigente()) Agrandar();
    });
    auto* achicar = Boton(this, QStringLiteral("ACHICAR"), QStringLiteral("-"), 11010, 45, 330);
    achicar->setToolTip(QString::fromUtf8(" Ajustar Edición "));
    connect(achicar, &QPushButton::clicked, this, [this] {
        if (ArchivoVigente()) Achicar();
    });
    auto* cerrar = Boton(this, QStringLiteral("UNLO"), QStringLiteral("X"), 11430, 45, 330);
    cerrar->setToolTip(QStringLiteral(" Cerrar Visor "));
    // "X" and "Salir" both just accept the dialog.
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
}

void Visor::ArmarPanelTemas() {
    panelTemas_ = new QFrame(this);
    panelTemas_->setObjectName(QStringLiteral("Frame4"));
    panelTemas_->setFrameShape(QFrame::Box);
    panelTemas_->setAutoFillBackground(true);
    panelTemas_->setGeometry(RectTw(5900, 480, 5875, 4260));

    // A flat, link-style button. ElegirTema shows it only while the selected row is a real topic.
    imprimirTema_ = new QPushButton(QString::fromUtf8("Click aquí para imprimir Tema seleccionado"), panelTemas_);
    imprimirTema_->setObjectName(QStringLiteral("IMPTEMA"));
    imprimirTema_->setFlat(true);
    imprimirTema_->setCursor(Qt::PointingHandCursor);
    imprimirTema_->setStyleSheet(
        QStringLiteral("QPushButton#IMPTEMA { color: blue; text-align: left; border: none; }"));
    imprimirTema_->setGeometry(RectTw(60, 30, 5300, 285));
    imprimirTema_->hide();
    connect(imprimirTema_, &QPushButton::clicked, this, &Visor::ImprimirTema);

    auto* ocultar = Boton(panelTemas_, QStringLiteral("SALIR_T"), QStringLiteral("x"), 5500, 30, 300, 285);
    ocultar->setToolTip(QStringLiteral(" Ocultar Temas "));
    connect(ocultar, &QPushButton::clicked, this, &Visor::OcultarTemas);

    listaTemas_ = new QListWidget(panelTemas_);
    listaTemas_->setObjectName(QStringLiteral("COMBO1"));
    listaTemas_->setGeometry(RectTw(60, 360, 5755, 3840));
    // Each entry is the heading's whole record; its style code lies beyond the list's width.
    listaTemas_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listaTemas_->setTextElideMode(Qt::ElideNone);
    // Rows match the model's topic list by index. ElegirTema and ImprimirTema pass the row number
    // straight to the model.
    for (const Tema& tema : modelo_.Temas().Lista()) listaTemas_->addItem(Q(tema.texto));
    listaTemas_->hide();
    connect(listaTemas_, &QListWidget::currentRowChanged, this, &Visor::ElegirTema);
    // Choosing the entry already selected shows its topic again.
    connect(listaTemas_, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* item) { ElegirTema(listaTemas_->row(item)); });
    panelTemas_->hide();
}

void Visor::ArmarBarraInferior() {
    barraInferior_ = new QFrame(this);
    barraInferior_->setObjectName(QStringLiteral("Frame1"));
    barraInferior_->setFrameShape(QFrame::StyledPanel);
    barraInferior_->setStyleSheet(
        QStringLiteral("QRadioButton { color: black; } "
                       "QRadioButton:checked { color: rgb(200, 80, 0); }"));
    barraInferior_->resize(TamanoTw(kAncho, kAltoBarraInferior));

    // Each move carries a pointer to the ModeloVisor member it runs, so one Mover slot serves all
    // six buttons.
    struct Movimiento {
        const char* nombre;
        const char* texto;
        int izquierda;
        int ancho;
        void (ModeloVisor::*accion)();
    };
    const Movimiento movimientos[] = {
        {"AVLINEA", "&Av Linea", 60, 1050, &ModeloVisor::AvLinea},
        {"RETLINEA", "&Ret Linea", 1140, 1050, &ModeloVisor::RetLinea},
        {"AVPAG", "A&v Página", 2220, 1140, &ModeloVisor::AvPagina},
        {"RETPAG", "R&et Página", 3390, 1140, &ModeloVisor::RetPagina},
        {"PINIC", "Pag. &Inicial", 4560, 1140, &ModeloVisor::PagInicial},
        {"PFIN", "Pag &Fin", 5730, 1000, &ModeloVisor::PagFin},
    };
    for (const Movimiento& m : movimientos) {
        auto* boton =
            Boton(barraInferior_, QString::fromLatin1(m.nombre), QString::fromUtf8(m.texto), m.izquierda, 60, m.ancho);
        connect(boton, &QPushButton::clicked, this, [this, accion = m.accion] { Mover(accion); });
        // navegacion_ keeps a fixed order: 0–5 are these moves and 6–7 the two searches. Buscar
        // reads index 6 + i, and MostrarTemas focuses index 0.
        navegacion_.append(boton);
    }
    const QString busquedas[] = {QStringLiteral("&Buscar desde principio"), QStringLiteral("B&uscar desde pos actual")};
    const QString etiquetas[] = {QStringLiteral("Buscar desde principio"),
                                 QString::fromUtf8("Buscar desde posición actual")};
    for (int i = 0; i < 2; ++i) {
        auto* boton = Boton(barraInferior_, QStringLiteral("BUSCAR(%1)").arg(i), busquedas[i], i == 0 ? 6760 : 9290, 60,
                            i == 0 ? 2500 : 2545);
        // Tag holds the full caption that Buscar shows as the prompt's title, since the button
        // text is shortened.
        boton->setProperty("Tag", etiquetas[i]);
        connect(boton, &QPushButton::clicked, this, [this, i] { Buscar(i); });
        navegacion_.append(boton);
    }

    auto* seleccion =
        Boton(barraInferior_, QStringLiteral("S_IMPRE"), QString::fromUtf8("Selección Impresora"), 60, 480, 2000);
    connect(seleccion, &QPushButton::clicked, this, &Visor::SeleccionImpresora);
    auto* imprimir = Boton(barraInferior_, QStringLiteral("IMPRIMIR"), QStringLiteral("I&mprimir"), 2120, 480, 1100);
    connect(imprimir, &QPushButton::clicked, this, &Visor::Imprimir);

    // Both print paths and PapelElegido read the chosen paper from this control.
    papel_ = new EleccionPapel(barraInferior_, RectTw(3330, 510, 650, 285), RectTw(3990, 510, 850, 285));

    struct Opcion {
        QString nombre;
        QString texto;
        int izquierda;
        int ancho;
    };
    auto* alcances = new QButtonGroup(this);
    const Opcion rangos[] = {{QStringLiteral("Option1(0)"), QStringLiteral("Completo"), 4900, 1250},
                             {QStringLiteral("Option1(1)"), QStringLiteral("Desde pos. Actual"), 6180, 2000},
                             {QStringLiteral("Option1(2)"), QString::fromUtf8("Página Visible"), 8220, 1800}};
    for (int i = 0; i < 3; ++i) {
        auto* opcion = new QRadioButton(rangos[i].texto, barraInferior_);
        opcion->setObjectName(rangos[i].nombre);
        opcion->setGeometry(RectTw(rangos[i].izquierda, 510, rangos[i].ancho, 285));
        // The button ids 0, 1 and 2 are the RangoImpresion values. A click casts its id into the
        // model's range, and MostrarPagina checks rangos_[Rango()].
        alcances->addButton(opcion, i);
        rangos_.append(opcion);
    }
    connect(alcances, &QButtonGroup::idClicked, this,
            [this](int id) { modelo_.ElegirRango(static_cast<RangoImpresion>(id)); });

    auto* salir = Boton(barraInferior_, QStringLiteral("SALIR"), QStringLiteral("&Salir"), 10200, 480, 1635);
    connect(salir, &QPushButton::clicked, this, &QDialog::accept);
}

// Converts the twip rectangle to pixels for the shared button builder; the height defaults to 330
// twips.
QPushButton* Visor::Boton(QWidget* padre, const QString& nombre, const QString& texto, int izquierda, int arriba,
                          int ancho, int alto) {
    return app::Boton(padre, nombre, texto, RectTw(izquierda, arriba, ancho, alto));
}

void Visor::AjustarLineas() {
    const int lineas = modelo_.LineasPagina();
    // Labels are only added or removed at the end, so existing ones keep their names and
    // positions. Growing from 30 to 32 lines adds LINEA(30) at 240·32 and LINEA(31) at 240·33.
    while (lineas_.size() < lineas) {
        const int i = static_cast<int>(lineas_.size());
        auto* linea = new QLabel(this);
        linea->setObjectName(QStringLiteral("LINEA(%1)").arg(i));
        linea->setTextFormat(Qt::PlainText);
        linea->setAutoFillBackground(true);
        linea->setGeometry(RectTw(120, kAltoLinea * (i + 2), kAncho - 240, kAltoLinea));
        if (i == 0 && !pedido_.conTemas) linea->setToolTip(AyudaTitulo());
        // A child created after its window is visible stays hidden until it is shown, and "+" adds
        // labels then.
        linea->show();
        lineas_.append(linea);
    }
    while (lineas_.size() > lineas) delete lineas_.takeLast();
    barraInferior_->move(PuntoTw(0, ArribaBarraInferior(lineas)));
    // The size is fixed, so only "+" and "-" change the height.
    setFixedSize(TamanoTw(kAncho, AltoVentana(lineas)));
    // The topics panel overlaps the line area, so it is raised again above any newly created
    // labels.
    if (panelTemas_) panelTemas_->raise();
}

void Visor::MostrarPagina() {
    // The page is indexed by label position. The model's page must hold at least lineas_.size()
    // lines; AjustarLineas keeps that count equal to LineasPagina.
    const auto& pagina = modelo_.Lineas();
    for (int i = 0; i < lineas_.size(); ++i) {
        const LineaVisor& linea = pagina[static_cast<std::size_t>(i)];
        QLabel* etiqueta = lineas_[i];
        etiqueta->setText(Q(linea.texto));
        etiqueta->setFont(LetraDe(linea));
        QPalette paleta = etiqueta->palette();
        paleta.setColor(QPalette::Window, i == 0 && modelo_.PrimeraMarcada() ? kFondoMarcado : QColor(Qt::white));
        etiqueta->setPalette(paleta);
    }
    totalLineas_->setText(QString::number(modelo_.Total()));
    porcentaje_->setText(QString::number(modelo_.Porcentaje()));

    // With navigation off, the moves, the searches and the first two ranges are disabled, so only
    // "Página Visible" stays selectable. The model's current range is then checked again.
    const bool habilitada = modelo_.NavegacionHabilitada();
    for (QPushButton* boton : navegacion_) boton->setEnabled(habilitada);
    rangos_[0]->setEnabled(habilitada);
    rangos_[1]->setEnabled(habilitada);
    rangos_[static_cast<int>(modelo_.Rango())]->setChecked(true);
}

void Visor::Agrandar() {
    // Counts the 240-twip lines that fit before the screen height less a 720-twip margin. With a
    // 600-px window, a 1000-px limit and 16-px lines, the loop runs 600, 616 … 984, so lugar = 25.
    const int limite = screen()->availableGeometry().height() - Px(kMargenPantalla);
    int lugar = 0;
    for (int alto = height(); alto < limite; alto += Px(kAltoLinea)) ++lugar;
    // The model decides how many of those lines to add; AjustarLineas then follows its new
    // LineasPagina.
    modelo_.Agrandar(lugar);
    AjustarLineas();
    MostrarPagina();
}

void Visor::Achicar() {
    modelo_.Achicar();
    AjustarLineas();
    MostrarPagina();
}

void Visor::Mover(void (ModeloVisor::*movimiento)()) {
    if (!ArchivoVigente()) return;
    (modelo_.*movimiento)();
    MostrarPagina();
}

void Visor::Buscar(int indice) {
    if (!ArchivoVigente()) return;
    // 6 + indice picks the search button, since the six moves come first in navegacion_.
    const QString etiqueta = navegacion_[6 + indice]->property("Tag").toString();
    const auto respuesta =
        dialogos_.pedirTexto("Ingrese cadena a localizar", " " + W(etiqueta), modelo_.TextoBuscado());
    // A cancelled prompt or empty text leaves the page as it is.
    if (!respuesta || respuesta->empty()) return;
    espera_->show();
    espera_->raise();
    // repaint draws the box at once, because the search holds the event loop until it returns.
    espera_->repaint();
    // Index 0 searches from the start, 1 from the current position. The page is redrawn even on a
    // miss, before the message.
    const bool hallado = modelo_.Buscar(indice == 0, *respuesta);
    espera_->hide();
    MostrarPagina();
    if (!hallado) dialogos_.mensaje("NO SE HALLARON COINCIDENCIAS", " NO", Icono::Critico);
}

void Visor::MostrarTemas() {
    panelTemas_->show();
    panelTemas_->raise();
    listaTemas_->show();
    // Temas stays disabled while the panel is open; OcultarTemas enables it again.
    temas_->setEnabled(false);
    // With no current row, the next pick always counts as a change. The print link stays hidden
    // until a topic is chosen.
    listaTemas_->setCurrentRow(-1);
    imprimirTema_->hide();
    navegacion_[0]->setFocus();
}

void Visor::OcultarTemas() {
    panelTemas_->hide();
    listaTemas_->hide();
    temas_->setEnabled(true);
}

void Visor::ElegirTema(int fila) {
    // A row that is not a topic only hides the print link. A topic row shows the link and, while
    // the file is still there, moves the page to it.
    const bool esTema = fila >= 0 && modelo_.Temas().EsTema(static_cast<std::size_t>(fila));
    imprimirTema_->setVisible(esTema);
    if (!esTema || !ArchivoVigente()) return;
    modelo_.MostrarTema(static_cast<std::size_t>(fila));
    MostrarPagina();
}

void Visor::ImprimirTema() {
    const int fila = listaTemas_->currentRow();
    if (fila < 0 || !modelo_.Temas().EsTema(static_cast<std::size_t>(fila)) || !ArchivoVigente()) return;
    {
        const auto impresora =
            impresora_.Preparar(papel_->Elegido(), NombreTrabajo() + QStringLiteral("_TEMA_%1").arg(fila + 1));
        // LineaVisor{} supplies the base font; each printed line then sets its own size, bold and
        // italic.
        VisorImpresion impresion(impresora.get(), LetraDe(LineaVisor{}));
        modelo_.ImprimirTema(static_cast<std::size_t>(fila), [&](const LineaVisor& linea) { impresion.Linea(linea); });
    }
    MostrarPagina();
    ConfirmarImpresion();
}

void Visor::Imprimir() {
    if (!ArchivoVigente()) return;
    {
        const auto impresora = impresora_.Preparar(papel_->Elegido(), NombreTrabajo());
        VisorImpresion impresion(impresora.get(), LetraDe(LineaVisor{}));
        // Prints the range chosen with the radio buttons, which the model keeps.
        modelo_.Imprimir(modelo_.Rango(), [&](const LineaVisor& linea) { impresion.Linea(linea); });
    }
    MostrarPagina();
    ConfirmarImpresion();
}

void Visor::ConfirmarImpresion() {
    const AvisoImpresion aviso = impresora_.Aviso("IMPRESION");
    dialogos_.mensaje(aviso.texto, aviso.titulo, aviso.icono);
}

void Visor::SeleccionImpresora() {
    const QWidget* boton = barraInferior_->findChild<QWidget*>(QStringLiteral("S_IMPRE"));
    // The selection window opens 4200 twips above the bottom bar, at the S_IMPRE button's x,
    // mapped to screen coordinates.
    const QPoint esquina(boton->x(), barraInferior_->y() - Px(kAltoSeleccionImpresora));
    ImpSelecc::Imp_Inic(impresora_, dialogos_, mapToGlobal(esquina), this);
}

bool Visor::ArchivoVigente() {
    // cerrando_ keeps a second press from showing the message again while the dialog is closing.
    if (cerrando_) return false;
    if (modelo_.ArchivoVigente()) return true;
    cerrando_ = true;
    dialogos_.mensaje(ArchivoRegistros::MensajeNoDisponible(pedido_.archivo), " ERROR", Icono::Critico);
    // reject ends exec, and every caller returns on false, so no model call follows once the file
    // is gone.
    reject();
    return false;
}

// The file's name is the file system's bytes, not the system's text.
QString Visor::NombreTrabajo() const {
    // decodeName reads the raw bytes in the file system's encoding. completeBaseName drops only
    // the last suffix, so ERR.A.TXT gives ERR.A.
    return QFileInfo(QFile::decodeName(pedido_.archivo.c_str())).completeBaseName();
}

}  // namespace teso::app

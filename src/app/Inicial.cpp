/*
 * Main screen: the user chooses the data folder through drive, folder and file lists, sees the
 * registered employer and types the declaration numbers. From here the user runs the verification
 * or the TXT capture and browses the reports of one of the views. The constructor builds the upper
 * part (data source) and the lower part (declaration data, view buttons, report list). `Cargar`
 * must follow it, to create the working folders, show the employer, go to the program folder and
 * open the `DeclaracionesOk` view. Every folder change passes through `CambioDeCarpeta`, which
 * brings the drive list, file list and DIRECTORIO box into line and resets the five number boxes.
 * `Verificar` and `PegarTxt` hand `*this` to the core, which reports back through
 * `MostrarDeteccion`, `Leyenda` and the bar methods. Meanwhile `procesando_` and `Bloquear` keep
 * the user's actions out.
 */
#include "app/Inicial.h"

#include "app/BarraProgreso.h"
#include "app/CajaTexto.h"
#include "app/Controles.h"
#include "app/ListaArchivos.h"
#include "app/ListaCarpetas.h"
#include "app/ListaMarcable.h"
#include "app/ListaUnidades.h"
#include "app/TextoQt.h"
#include "app/Twips.h"
#include "common/ClaseReporte.h"
#include "common/Dialogos.h"
#include "common/VistasReportes.h"
#include "declaration/Empleador.h"
#include "declaration/Verificacion.h"
#include "txtcapture/CapturaTXT.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace teso::app {

namespace {

// This marker text appears beside a declaration-number box whose content `Marcas` rejects.
constexpr const char* kMarcaDato = " <- Ingrese Dato Válido";

// The length is passed explicitly, so the bytes need no terminating zero.
QString U(TextoUtf8 texto) { return QString::fromUtf8(texto.utf8.data(), static_cast<qsizetype>(texto.utf8.size())); }

/// The button of `vista` among the four, in the order of `kVistasReportes`.
std::size_t Indice(VistaReportes vista) {
    // A view missing from `kVistasReportes` falls back to the first button.
    for (std::size_t k = 0; k < kVistasReportes.size(); ++k)
        if (kVistasReportes[k].vista == vista) return k;
    return 0;
}

// The new control is created with `padre` as its Qt parent, which deletes it along with itself.
template <typename W>
W* Crear(QWidget* padre, const char* nombre, QRect geometria) {
    auto* control = new W(padre);
    control->setObjectName(QString::fromUtf8(nombre));
    control->setGeometry(geometria);
    return control;
}

}  // namespace

Inicial::Inicial(const CarpetaPrograma& programa, Dialogos& dialogos, QWidget* padre)
    : QWidget(padre), programa_(programa), dialogos_(dialogos), listaReportes_(dialogos) {
    setObjectName(QStringLiteral("INICIAL"));
    setFixedSize(TamanoTw(kAncho, kAltoCompleto));
    setAutoFillBackground(true);
    setMouseTracking(true);
    ArmarParteSuperior();
    ArmarParteInferior();
    // Normal (non-text) mode is set last, because it touches `archivos_`, `captTxt_`, `pegarTxt_`
    // and `verifica_`, which only now exist.
    PonerModo(false);
}

Inicial::~Inicial() = default;

void Inicial::ArmarParteSuperior() {
    auto* ovt = Etiqueta(this, "Label20", "OVT", RectTw(120, 60, 1500, 700));
    QFont logo(QStringLiteral("Arial"), 27);
    logo.setBold(true);
    ovt->setFont(logo);
    Etiqueta(this, "Label27", "INSTITUTO ORVENTAL", RectTw(1700, 120, 4600, 255));
    Etiqueta(this, "Label22", "DE PREVISIÓN SOCIAL", RectTw(1700, 400, 4600, 255));
    auto* version =
        Etiqueta(this, "Label15", "TESO DD JJ  VERSION 1.4 (Años anteriores 2003)", RectTw(6500, 120, 3600, 500));
    version->setWordWrap(true);
    version->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    manual_ = Etiqueta(this, "CONS_M_U", "Click aquí para consultar Manual de Usuario", RectTw(6500, 680, 3600, 255));
    manual_->setStyleSheet(QStringLiteral("color: red;"));
    manual_->setCursor(Qt::PointingHandCursor);
    manual_->setMouseTracking(true);
    // The filter underlines the label on hover and opens the manual on release; see `eventFilter`.
    manual_->installEventFilter(this);

    auto* origen = Etiqueta(this, "Label17", "Origen de Datos a validar", RectTw(120, 1000, 4000, 255));
    origen->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Etiqueta(this, "Label2", "Seleccione Unidad", RectTw(120, 1320, 1800, 255));
    auto* refrescar = Crear<QPushButton>(this, "Image1", RectTw(1950, 1260, 360, 360));
    refrescar->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    refrescar->setFlat(true);
    refrescar->setAutoDefault(true);
    refrescar->setToolTip(QStringLiteral(" Click aqui para actualizar Dispositivos "));
    unidades_ = Crear<ListaUnidades>(this, "Drive1", RectTw(2400, 1280, 3975, 330));
    carpetas_ = Crear<ListaCarpetas>(this, "Dir1", RectTw(120, 1680, 6255, 1620));

    // The title, like the `CAPTTXT` button's text, is filled in by `PonerModo` for the current
    // mode.
    tituloArchivos_ = Etiqueta(this, "Label3", "", RectTw(6500, 1000, 3600, 255));
    archivos_ = Crear<ListaArchivos>(this, "File1", RectTw(6500, 1300, 3600, 1300));
    captTxt_ = Boton(this, "CAPTTXT", "", RectTw(6500, 2700, 2050, 550));
    pegarTxt_ = Boton(this, "PEGARTXT", "Pasar a DBF", RectTw(8650, 2700, 1450, 550));

    connect(refrescar, &QPushButton::clicked, unidades_, &ListaUnidades::Refrescar);
    connect(unidades_, &ListaUnidades::unidadElegida, this, &Inicial::CambioDeUnidad);
    connect(carpetas_, &ListaCarpetas::rutaCambiada, this, &Inicial::CambioDeCarpeta);
    connect(carpetas_, &ListaCarpetas::entradaAbierta, this, &Inicial::AbrirCarpeta);
    // Every change to the file selection rebuilds `seleccion_` from the selected names.
    connect(archivos_, &QListWidget::itemSelectionChanged, this, [this] { ArmarSeleccion(1); });
    connect(captTxt_, &QPushButton::clicked, this, &Inicial::CambiarModo);
    connect(pegarTxt_, &QPushButton::clicked, this, &Inicial::PegarTxt);
}

void Inicial::ArmarParteInferior() {
    marcoBase_ = Crear<QWidget>(this, "FRAME_BASE", RectTw(0, 3820, 10095, 5775));
    // `marcoOk_` is taller than `marcoBase_` (5895 against 5775); `Desplazar` slides it up inside
    // it.
    marcoOk_ = Crear<QWidget>(marcoBase_, "FRAME_OK", RectTw(0, 0, 10095, 5895));

    Etiqueta(marcoOk_, "Label1", "Carpeta seleccionada :", RectTw(120, 60, 1950, 255));
    directorio_ = Crear<CajaTexto>(marcoOk_, "DIRECTORIO", RectTw(2100, 20, 7900, 320));
    directorio_->setReadOnly(true);

    frame2_ = Crear<QGroupBox>(marcoOk_, "Frame2", RectTw(60, 420, 9975, 2520));
    frame2_->setTitle(QString::fromUtf8("Ingreso de Datos, Verificación y Generación de Declaración Jurada"));
    Etiqueta(frame2_, "Label5", "Empleador :", RectTw(120, 300, 1000, 255));
    codEmp_ = Etiqueta(frame2_, "CODEMP", "", RectTw(1150, 300, 900, 255));
    nomEmp_ = Etiqueta(frame2_, "NOMEMP", "", RectTw(2100, 300, 5000, 255));
    Etiqueta(frame2_, "Label18", "Nº Cuit :", RectTw(7150, 300, 800, 255));
    nuCuit_ = Etiqueta(frame2_, "NUCUIT", "", RectTw(7950, 300, 1900, 255));
    for (auto* l : {codEmp_, nomEmp_, nuCuit_}) l->setStyleSheet(QStringLiteral("font-weight: bold;"));

    // `caja` is a reference to the member pointer, so the loop below stores each new box straight
    // into `numeroDDJJ_`, `numeroDelMes_` and the rest.
    struct Caja {
        CajaTexto*& caja;
        const char* etiqueta;
        const char* texto;
        QRect rEtiqueta;
        QRect rCaja;
        int largo;  ///< 0: no limit (the detected liquidation number shows at any length)
        const char* inicial;
    };
    // The order matters: entry i becomes "text1(i)", and only entries 0 and 1, the two declaration
    // numbers, can be edited.
    const Caja cajas[] = {
        {numeroDDJJ_, "Label6", "Nº  Dec. Jurada :", RectTw(120, 700, 1800, 255), RectTw(1950, 665, 700, 320),
         Regla(NumeroDeclaracion::DDJJ).largo, ""},
        {numeroDelMes_, "Label12", "Nº  Dec. Jurada del mes :", RectTw(4900, 700, 2300, 255),
         RectTw(7250, 665, 500, 320), Regla(NumeroDeclaracion::DelMes).largo, ""},
        {mes_, "Label10", "Período Liquidado  detectado :", RectTw(120, 1100, 2700, 255), RectTw(2850, 1065, 450, 320),
         2, "12"},
        {anio_, "Label11", "/", RectTw(3330, 1100, 120, 255), RectTw(3480, 1065, 700, 320), 4, "2002"},
        {numeroLiquidacion_, "Label16", "Nº  Liquid. detectada :", RectTw(4900, 1100, 2300, 255),
         RectTw(7250, 1065, 1200, 320), 0, ""},
    };
    for (int i = 0; i < 5; ++i) {
        const Caja& c = cajas[i];
        Etiqueta(frame2_, c.etiqueta, c.texto, c.rEtiqueta);
        c.caja = Crear<CajaTexto>(frame2_, QStringLiteral("text1(%1)").arg(i).toUtf8().constData(), c.rCaja);
        if (c.largo > 0) c.caja->setMaxLength(c.largo);
        // The "tag" property keeps the starting text, for example "12" for the month and "2002"
        // for the year, and `RestaurarValores` puts it back.
        c.caja->setProperty("tag", QString::fromUtf8(c.inicial));
        c.caja->setText(QString::fromUtf8(c.inicial));
        // Every box, including month, year and liquidation, takes the allowed characters of the
        // DDJJ rule.
        c.caja->Permitidos(std::string(Regla(NumeroDeclaracion::DDJJ).permitidos));
        c.caja->setEnabled(i < 2);
    }
    marcaDDJJ_ = Etiqueta(frame2_, "ID(0)", kMarcaDato, RectTw(2700, 700, 2150, 255));
    marcaDelMes_ = Etiqueta(frame2_, "ID(1)", kMarcaDato, RectTw(7800, 700, 2100, 255));
    for (auto* marca : {marcaDDJJ_, marcaDelMes_}) marca->setStyleSheet(QStringLiteral("color: red;"));
    // Any edit to either number re-evaluates both markers together, because `Marcas` receives the
    // two texts at once.
    for (auto* caja : {numeroDDJJ_, numeroDelMes_})
        connect(caja, &QLineEdit::textChanged, this,
                [this] { MostrarMarcas(Marcas(W(numeroDDJJ_->text()), W(numeroDelMes_->text()))); });
    // The markers start in the state given for two empty numbers.
    MostrarMarcas(Marcas("", ""));

    auto* etiquetaDecJ = Etiqueta(frame2_, "Label8", "Tipo de Dec. Jurada", RectTw(120, 1500, 1800, 255));
    etiquetaDecJ->setToolTip(QStringLiteral(" Original o Rectificativa "));
    tDecJ_ = Crear<CajaTexto>(frame2_, "TDECJ", RectTw(1950, 1465, 1500, 320));
    tDecJ_->setMaxLength(10);
    tDecJ_->setText(QStringLiteral("O-Original"));
    auto* etiquetaLiq = Etiqueta(frame2_, "Label9", "Tipo de Liquidación", RectTw(4900, 1500, 2000, 255));
    etiquetaLiq->setToolTip(QStringLiteral(" Normal, Adicional o Complementaria "));
    tLiq_ = Crear<CajaTexto>(frame2_, "TLIQ", RectTw(7250, 1465, 1500, 320));
    tLiq_->setMaxLength(11);
    tLiq_->setText(QStringLiteral("A-Adicional"));
    // The two type boxes keep their fixed texts and are never enabled on this screen.
    tDecJ_->setEnabled(false);
    tLiq_->setEnabled(false);

    verifica_ = Boton(frame2_, "VERIFICA", "&Verificar", RectTw(120, 1900, 1800, 480));
    leyenda_ = Etiqueta(frame2_, "LEYENDA_SUCESOS", "", RectTw(2100, 1880, 7700, 255));
    barra_ = new BarraProgreso(frame2_);
    barra_->setGeometry(RectTw(2100, 2170, 4575, 210));
    barra_->PonerAncho(kAnchoBarraReposo);

    // There is one checkable, mutually exclusive button per view, 1300 apart: k=0 at 60, k=1 at
    // 1360, k=2 at 2660. The index k matches the one `Indice` returns.
    for (std::size_t k = 0; k < kVistasReportes.size(); ++k) {
        const DefinicionVista& definicion = kVistasReportes[k];
        auto* vista = Boton(marcoOk_, QStringLiteral("VISTA(%1)").arg(k).toUtf8().constData(), "",
                            RectTw(60 + static_cast<int>(k) * 1300, 3020, 1250, 420));
        vista->setText(U(definicion.titulo));
        vista->setToolTip(U(definicion.ayuda));
        vista->setCheckable(true);
        vista->setAutoExclusive(true);
        connect(vista, &QPushButton::clicked, this, [this, v = definicion.vista] { Vista(v); });
        vistas_[k] = vista;
    }
    frame4_ = Etiqueta(marcoOk_, "FRAME4", "", RectTw(5400, 3080, 4600, 255));
    frame4_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    listaReport_ = Crear<ListaMarcable>(marcoOk_, "LISTAREPORT", RectTw(60, 3480, 6500, 1950));
    listaReport_->setToolTip(QStringLiteral("Tilde para Eliminar "));
    verReport_ = Boton(marcoOk_, "VERREPORT", "Ver Rep Err", RectTw(6700, 3480, 1600, 480));
    eliminar_ = Boton(marcoOk_, "ELIMINAR", "Eliminar", RectTw(6700, 4020, 1600, 480));
    auto* info = Boton(marcoOk_, "C_INFO", "INFO", RectTw(8400, 3480, 1600, 480));
    auto* salir = Boton(marcoOk_, "SALIR", "Salir del Aplicativo", RectTw(8400, 4020, 1600, 480));

    // This group is a child of the screen itself, not of `marcoOk_`, so `Desplazar` does not move
    // it. It stays hidden until `MostrarSalida`.
    frameSalida_ = Crear<QGroupBox>(this, "FRAMESALIDA", RectTw(1600, 4200, 7000, 1200));
    frameSalida_->setAutoFillBackground(true);
    auto* avisoSalida = Etiqueta(frameSalida_, "Label4", "Cerrando conexión y saliendo del Sistema.  Espere un momento",
                                 RectTw(200, 300, 6600, 600));
    avisoSalida->setWordWrap(true);
    avisoSalida->setAlignment(Qt::AlignCenter);
    frameSalida_->setVisible(false);

    // The report list widget must be bound before the first `Vista` call refreshes it.
    listaReportes_.Lista(*listaReport_);
    connect(verifica_, &QPushButton::clicked, this, &Inicial::Verificar);
    connect(listaReport_, &ListaMarcable::marcasCambiadas, this, &Inicial::ActualizarMarcas);
    connect(listaReport_, &QListWidget::itemDoubleClicked, this, &Inicial::VerReporte);
    connect(verReport_, &QPushButton::clicked, this, &Inicial::VerReporte);
    connect(eliminar_, &QPushButton::clicked, this, &Inicial::Eliminar);
    connect(info, &QPushButton::clicked, this, &Inicial::infoPedida);
    connect(salir, &QPushButton::clicked, this, &Inicial::salirPedido);
}

void Inicial::Cargar() {
    std::string error;
    // A failure to create the working folders is reported, but loading goes on.
    if (!programa_.CrearCarpetasTrabajo(error)) dialogos_.mensaje(error, " ERROR", Icono::Critico);
    MostrarEmpleador(Empleador::Registrado(programa_, dialogos_));
    // Going to the program folder also fills the drive and file lists and resets the boxes,
    // through `CambioDeCarpeta`.
    IrACarpeta(QString::fromStdString(programa_.Raiz().string()));
    // With `PEGARTXT` off, the screen is in non-text mode, because `ModoTexto` reads that button's
    // state.
    pegarTxt_->setEnabled(false);
    Vista(VistaReportes::DeclaracionesOk);
}

void Inicial::MostrarEmpleador(const std::optional<Empleador::Campos>& campos) {
    // With no registered employer, the labels keep whatever they show.
    if (!campos) return;
    codEmp_->setText(Q(campos->Codigo()));
    nomEmp_->setText(Q(campos->Nombre()));
    // Only a line with the sixth field changes the CUIT label.
    if (!campos->Cuit().empty()) nuCuit_->setText(Q(Empleador::CuitConGuiones(campos->Cuit())));
}

// Unlike `MostrarEmpleador`, this always rewrites the CUIT label, even when `cuit` is empty.
void Inicial::PonerEmpleador(const std::string& codigo, const std::string& nombre, const std::string& cuit) {
    codEmp_->setText(Q(codigo));
    nomEmp_->setText(Q(nombre));
    nuCuit_->setText(Q(Empleador::CuitConGuiones(cuit)));
}

// `v` hides the top v of `marcoOk_` and shortens the screen by the same amount; v = 0 restores the
// full height.
void Inicial::Desplazar(int v) {
    marcoOk_->move(0, -Px(v));
    setFixedHeight(Px(kAltoCompleto - v));
}

bool Inicial::IrACarpeta(const QString& carpeta) {
    if (!carpetas_->PonerRuta(carpeta)) {
        dialogos_.mensaje("NO SE PUEDE ACCEDER A LA CARPETA", " ERROR", Icono::Critico);
        return false;
    }
    // The same folder again still refreshes the lists and empties the boxes.
    CambioDeCarpeta(carpetas_->Ruta());
    return true;
}

void Inicial::CambioDeUnidad(const QString& raiz) {
    if (carpetas_->PonerRuta(raiz)) return;
    // After an unavailable drive, both lists return to the program folder.
    dialogos_.mensaje("Dispositivo \"" + W(raiz.toUpper()) + "\"\rNO DISPONIBLE", " ERROR !!!", Icono::Critico);
    const QString programa = QString::fromStdString(programa_.Raiz().string());
    unidades_->ElegirPorCarpeta(programa);
    carpetas_->PonerRuta(programa);
}

void Inicial::CambioDeCarpeta(const QString& ruta) {
    unidades_->ElegirPorCarpeta(ruta);
    archivos_->Carpeta(ruta);
    // Folder names keep their letter case: the file system tells them apart.
    QString texto = ruta;
    // For example, "/datos" becomes "/datos/". `CarpetaDatos` reads this text back, so the core
    // receives the path with the trailing separator.
    if (!texto.endsWith('/')) texto += '/';
    directorio_->setText(texto);
    // The repaint shows the new path at once, even before control returns to the event loop.
    directorio_->repaint();
    RestaurarValores();
}

void Inicial::AbrirCarpeta() {
    if (!carpetas_->PonerRuta(carpetas_->RutaSeleccionada())) {
        dialogos_.mensaje("NO SE PUEDE ACCEDER A LA CARPETA", " ERROR", Icono::Critico);
        return;
    }
    // The file list is pointed at the new folder, and `ArmarSeleccion(2)` empties both the file
    // selection and `seleccion_`.
    archivos_->Carpeta(carpetas_->Ruta());
    ArmarSeleccion(2);
}

void Inicial::RestaurarValores() {
    for (auto* caja : {numeroDDJJ_, numeroDelMes_, mes_, anio_, numeroLiquidacion_})
        caja->setText(caja->property("tag").toString());
}

void Inicial::MostrarMarcas(const MarcasEntrada& marcas) {
    marcaDDJJ_->setVisible(marcas.numeroDDJJ);
    marcaDelMes_->setVisible(marcas.numeroDelMes);
}

// `modo` 1 rebuilds `seleccion_` from the selected files, and any other value clears both. The
// signal blocker stops `clearSelection` from calling back into `ArmarSeleccion(1)` through
// `itemSelectionChanged`.
void Inicial::ArmarSeleccion(int modo) {
    seleccion_.clear();
    if (modo == 1) {
        std::vector<std::string> nombres;
        for (const QString& nombre : archivos_->Seleccionados()) nombres.push_back(W(nombre));
        seleccion_ = CapturaTXT::ArmarSeleccion(nombres);
    } else {
        const QSignalBlocker bloqueo(archivos_);
        archivos_->clearSelection();
    }
}

// `Bloquear` never touches `pegarTxt_`, so the mode read here is unaffected while the screen is
// locked.
bool Inicial::ModoTexto() const { return pegarTxt_->isEnabled(); }

void Inicial::CambiarModo() { PonerModo(!ModoTexto()); }

void Inicial::PonerModo(bool texto) {
    const ModoArchivos modo = CapturaTXT::Modo(texto);
    tituloArchivos_->setText(Q(modo.titulo));
    archivos_->Patron(Q(modo.patron));
    captTxt_->setText(Q(modo.botonModo));
    pegarTxt_->setEnabled(modo.pegarHabilitado);
    verifica_->setEnabled(modo.verificarHabilitado);
    // The file pattern has just changed, so a selection made under the old one is dropped.
    seleccion_.clear();
}

// `conVistas` false, as used by `PegarTxt`, leaves the view buttons and report list usable during
// the run. On unlock, "Ver" and "Eliminar" are worked out again from the list, not simply
// re-enabled.
void Inicial::Bloquear(bool bloquear, bool conVistas) {
    procesando_ = bloquear;
    for (QWidget* control : std::initializer_list<QWidget*>{unidades_, carpetas_, captTxt_, verReport_, eliminar_,
                                                            numeroDDJJ_, numeroDelMes_})
        control->setEnabled(!bloquear);
    // In text mode "Verificar" stays off, even after unlocking.
    verifica_->setEnabled(!bloquear && !ModoTexto());
    if (conVistas) {
        for (auto* vista : vistas_) vista->setEnabled(!bloquear);
        listaReport_->setEnabled(!bloquear);
    }
    if (!bloquear) {
        verReport_->setEnabled(listaReport_->count() > 0);
        ActualizarMarcas();
    }
    frame2_->setTitle(bloquear
                          ? QString::fromUtf8("Procesando Información")
                          : QString::fromUtf8("Ingreso de Datos, Verificación y Generación de Declaración Jurada"));
    frame2_->setStyleSheet(bloquear ? QStringLiteral("QGroupBox#Frame2 { color: #c00000; }") : QString());
    frame2_->repaint();
    emit procesando(bloquear);
}

// The `procesando_` guard also stops a second run started from events that `PonerAnchoBarra`
// processes in the middle of a verification.
void Inicial::Verificar() {
    if (procesando_) return;
    // The run works on what the screen shows now; the controls stay locked until it ends.
    const PedidoVerificacion pedido{CarpetaDatos(),
                                    W(numeroDDJJ_->text()),
                                    W(numeroDelMes_->text()),
                                    {W(codEmp_->text()), W(nomEmp_->text()), W(nuCuit_->text())}};
    // The stop request is reset before each run, so an old request does not end the new one.
    detencionPedida_ = false;
    Bloquear(true, true);
    // The verification runs synchronously; the screen stays locked until `Ejecutar` returns.
    const ResultadoVerificacion resultado = Verificacion(programa_, *this, dialogos_).Ejecutar(pedido);
    Bloquear(false, true);
    // When the typed data were refused, the result's markers are shown and focus goes to the box
    // it names.
    if (resultado.rechazo == Rechazo::Entrada) {
        MostrarMarcas(resultado.entrada.marcas);
        if (resultado.entrada.foco)
            (*resultado.entrada.foco == NumeroDeclaracion::DDJJ ? numeroDDJJ_ : numeroDelMes_)->setFocus();
    }
    // Whatever the outcome, the five boxes go back to their tag values.
    RestaurarValores();
}

// The view's button is checked, and its tooltip becomes the FRAME4 heading and the list's tag. The
// report list is then pointed at the view's folder and pattern and refreshed.
void Inicial::Vista(VistaReportes vista) {
    const DefinicionVista& definicion = Definicion(vista);
    QPushButton* boton = vistas_[Indice(vista)];
    boton->setChecked(true);
    frame4_->setText(boton->toolTip());
    listaReport_->setProperty("tag", frame4_->text());
    listaReportes_.Sendero(CarpetaVista(programa_, vista).string());
    listaReportes_.Patron(std::string(definicion.patron));
    listaReportes_.Refresh_D();
    verReport_->setText(U(definicion.botonAbrir));
    verReport_->setEnabled(listaReport_->count() > 0 && !procesando_);
    ActualizarMarcas();
}

void Inicial::ActualizarMarcas() { eliminar_->setEnabled(!listaReport_->Marcadas().empty() && !procesando_); }

void Inicial::VerReporte() {
    // Nothing opens on an empty list or during a run.
    if (listaReport_->count() == 0 || procesando_) return;
    const QListWidgetItem* elegido = listaReport_->currentItem();
    if (!elegido) return;
    const QString nombre = elegido->text();
    // The file is found by the file system's bytes of its name; titles show it as text.
    const std::string archivo = QFile::encodeName(nombre).toStdString();
    switch (ClaseDeReporte(archivo)) {
        case ClaseReporte::Declaracion: dialogos_.verDeclaracion(archivo); break;
        case ClaseReporte::Errores: {
            PedidoVisor pedido = PedidoReporteErrores(programa_, archivo);
            pedido.titulo = W(nombre);
            dialogos_.verReporte(pedido);
            break;
        }
        case ClaseReporte::Recibo:
            // Receipts and sent files open only when the matching callback has been set; otherwise
            // the choice does nothing.
            if (abrirRecibo_) abrirRecibo_(QFile::decodeName((programa_.Recibos() / archivo).c_str()));
            break;
        case ClaseReporte::Envio:
            if (abrirArchivo_) abrirArchivo_(nombre);
            break;
    }
}

void Inicial::Eliminar() {
    // The buttons are updated only when something was actually deleted.
    if (!listaReportes_.EliminarMarcados()) return;
    ActualizarMarcas();
    verReport_->setEnabled(listaReport_->count() > 0);
}

void Inicial::PegarTxt() {
    if (procesando_) return;
    CapturaTXT captura(programa_, {CarpetaDatos(), W(codEmp_->text())}, dialogos_);
    // The capture works on the files selected now, and the user can still decline at the
    // confirmation.
    if (!captura.ConfirmarProceso(seleccion_)) return;
    Bloquear(true, false);
    const ResultadoCaptura resultado = captura.Procesar(seleccion_, *this);
    Bloquear(false, false);
    // Only a converted capture moves the screen to the result folder and returns it to normal
    // mode.
    if (resultado.estado != EstadoCaptura::Convertida) return;
    IrACarpeta(QFile::decodeName(resultado.carpeta.string().c_str()));
    PonerModo(false);
}

void Inicial::AbrirManual() {
    dialogos_.verReporte(PedidoManual(programa_));
    // The underline is removed after the manual is opened.
    SubrayarManual(false);
}

void Inicial::SubrayarManual(bool subrayar) {
    QFont letra = manual_->font();
    // This avoids a `setFont` call on every mouse move when nothing changes.
    if (letra.underline() == subrayar) return;
    letra.setUnderline(subrayar);
    manual_->setFont(letra);
}

bool Inicial::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == manual_) {
        if (evento->type() == QEvent::Enter || evento->type() == QEvent::MouseMove) SubrayarManual(true);
        if (evento->type() == QEvent::Leave) SubrayarManual(false);
        if (evento->type() == QEvent::MouseButtonRelease) AbrirManual();
    }
    // The event always goes on to the base class, so the label still receives it.
    return QWidget::eventFilter(objeto, evento);
}

void Inicial::MostrarSalida() {
    frameSalida_->setVisible(true);
    // `raise` puts the notice above `marcoBase_`, which was created earlier in the same parent.
    frameSalida_->raise();
    frameSalida_->repaint();
}

// A path goes to the core as the file system's own bytes.
std::string Inicial::CarpetaDatos() const { return QFile::encodeName(directorio_->text()).toStdString(); }
// The name is read from the label, in the form it is shown.
std::string Inicial::NombreEmpleador() const { return W(nomEmp_->text()); }

// The core calls this to show the period and liquidation number it detected in the data.
void Inicial::MostrarDeteccion(const std::string& mes, const std::string& anio, const std::string& numeroLiquidacion) {
    mes_->setText(Q(mes));
    anio_->setText(Q(anio));
    numeroLiquidacion_->setText(Q(numeroLiquidacion));
}

void Inicial::Leyenda(const std::string& texto) {
    leyenda_->setText(Q(texto));
    leyenda_->repaint();
}

int Inicial::AnchoBarra() const { return barra_->Ancho(); }

// Because events are processed here, clicks can arrive in the middle of a run; `procesando_` and
// `Bloquear` stop them from starting anything new.
void Inicial::PonerAnchoBarra(int ancho) {
    barra_->PonerAncho(ancho);
    // Pending window events run whenever the bar moves, so the window stays alive.
    QApplication::processEvents();
}

}  // namespace teso::app

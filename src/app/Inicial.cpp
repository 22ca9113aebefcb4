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
#include "common/Numeros.h"
#include "common/Tokenizen.h"
#include "declaration/Empleador.h"
#include "declaration/FaltanDatos.h"
#include "declaration/GeneraDecJurada.h"
#include "txtcapture/CapturaTXT.h"
#include "verify/VerifZorvel.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace teso::app {

namespace {

constexpr const char* kMarcaDato = " <- Ingrese Dato Válido";

/// The four report buttons: caption, tool tip and tag (folder;pattern;open button caption).
struct VistaReporte {
    const char* titulo;
    const char* ayuda;
    const char* etiqueta;
};
constexpr VistaReporte kVistas[] = {
    {"DDJJ Ok", " Declaraciones Juradas Ok ", "\\REPORTES_OK;??????_NV????_????_??.DJ;Ver DDJJ"},
    {"Envíos", " Archivos para Enviar ", "\\ENVIOS;??????_????_??????_??.ZIP;Enviar"},
    {"Errores", " Reportes de Errores ", "\\REPORTES_ERR;??????_*.ERR;Ver Reporte"},
    {"Recibos", " Constancias de Recepción", "\\RECIBOS;??????_????_??????_??.REC;Ver Recibo"},
};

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
    manual_->installEventFilter(this);

    auto* origen = Etiqueta(this, "Label17", "Origen de Datos a validar", RectTw(120, 1000, 4000, 255));
    origen->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Etiqueta(this, "Label2", "Seleccione Unidad", RectTw(120, 1320, 1800, 255));
    auto* refrescar = Crear<QPushButton>(this, "Image1", RectTw(1950, 1260, 360, 360));
    refrescar->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    refrescar->setFlat(true);
    refrescar->setToolTip(QStringLiteral(" Click aqui para actualizar Dispositivos "));
    unidades_ = Crear<ListaUnidades>(this, "Drive1", RectTw(2400, 1280, 3975, 330));
    carpetas_ = Crear<ListaCarpetas>(this, "Dir1", RectTw(120, 1680, 6255, 1620));

    tituloArchivos_ = Etiqueta(this, "Label3", "", RectTw(6500, 1000, 3600, 255));
    archivos_ = Crear<ListaArchivos>(this, "File1", RectTw(6500, 1300, 3600, 1300));
    captTxt_ = Boton(this, "CAPTTXT", "", RectTw(6500, 2700, 2050, 550));
    pegarTxt_ = Boton(this, "PEGARTXT", "Pasar a DBF", RectTw(8650, 2700, 1450, 550));

    connect(refrescar, &QPushButton::clicked, unidades_, &ListaUnidades::Refrescar);
    connect(unidades_, &ListaUnidades::unidadElegida, this, &Inicial::CambioDeUnidad);
    connect(carpetas_, &ListaCarpetas::rutaCambiada, this, &Inicial::CambioDeCarpeta);
    connect(carpetas_, &ListaCarpetas::entradaAbierta, this, &Inicial::AbrirCarpeta);
    connect(archivos_, &QListWidget::itemSelectionChanged, this, [this] { ArmarSeleccion(1); });
    connect(captTxt_, &QPushButton::clicked, this, &Inicial::CambiarModo);
    connect(pegarTxt_, &QPushButton::clicked, this, &Inicial::PegarTxt);
}

void Inicial::ArmarParteInferior() {
    marcoBase_ = Crear<QWidget>(this, "FRAME_BASE", RectTw(0, 3820, 10095, 5775));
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

    struct Caja {
        const char* etiqueta;
        const char* texto;
        QRect rEtiqueta;
        QRect rCaja;
        int largo;
        const char* inicial;
    };
    const Caja cajas[] = {
        {"Label6", "Nº  Dec. Jurada :", RectTw(120, 700, 1800, 255), RectTw(1950, 665, 700, 320), 4, ""},
        {"Label12", "Nº  Dec. Jurada del mes :", RectTw(4900, 700, 2300, 255), RectTw(7250, 665, 500, 320), 2, ""},
        {"Label10", "Período Liquidado  detectado :", RectTw(120, 1100, 2700, 255), RectTw(2850, 1065, 450, 320), 2,
         "12"},
        {"Label11", "/", RectTw(3330, 1100, 120, 255), RectTw(3480, 1065, 700, 320), 4, "2002"},
        {"Label16", "Nº  Liquid. detectada :", RectTw(4900, 1100, 2300, 255), RectTw(7250, 1065, 500, 320), 2, ""},
    };
    for (int i = 0; i < 5; ++i) {
        Etiqueta(frame2_, cajas[i].etiqueta, cajas[i].texto, cajas[i].rEtiqueta);
        auto* caja = Crear<CajaTexto>(frame2_, QStringLiteral("text1(%1)").arg(i).toUtf8().constData(), cajas[i].rCaja);
        caja->setMaxLength(cajas[i].largo);
        caja->setProperty("tag", QString::fromUtf8(cajas[i].inicial));
        caja->setText(QString::fromUtf8(cajas[i].inicial));
        caja->Permitidos("0123456789");
        caja->setEnabled(i < 2);
        numeros_[static_cast<std::size_t>(i)] = caja;
    }
    for (int i = 0; i < 2; ++i) {
        auto* marca = Etiqueta(frame2_, i == 0 ? "ID(0)" : "ID(1)", kMarcaDato,
                               i == 0 ? RectTw(2700, 700, 2150, 255) : RectTw(7800, 700, 2100, 255));
        marca->setStyleSheet(QStringLiteral("color: red;"));
        marca->setVisible(false);
        marcas_[static_cast<std::size_t>(i)] = marca;
        CajaTexto* caja = numeros_[static_cast<std::size_t>(i)];
        connect(caja, &QLineEdit::textChanged, marca,
                [marca](const QString& texto) { marca->setVisible(numeros::Val(W(texto)) == 0); });
    }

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
    tDecJ_->setEnabled(false);
    tLiq_->setEnabled(false);

    verifica_ = Boton(frame2_, "VERIFICA", "&Verificar", RectTw(120, 1900, 1800, 480));
    leyenda_ = Etiqueta(frame2_, "LEYENDA_SUCESOS", "", RectTw(2100, 1880, 7700, 255));
    barra_ = new BarraProgreso(frame2_);
    barra_->setGeometry(RectTw(2100, 2170, 4575, 210));
    barra_->PonerAncho(15);

    for (int k = 0; k < 4; ++k) {
        auto* vista = Boton(marcoOk_, QStringLiteral("VISTA(%1)").arg(k).toUtf8().constData(), kVistas[k].titulo,
                            RectTw(60 + k * 1300, 3020, 1250, 420));
        vista->setToolTip(QString::fromUtf8(kVistas[k].ayuda));
        vista->setProperty("tag", QString::fromUtf8(kVistas[k].etiqueta));
        vista->setCheckable(true);
        vista->setAutoExclusive(true);
        connect(vista, &QPushButton::clicked, this, [this, k] { Vista(k); });
        vistas_[static_cast<std::size_t>(k)] = vista;
    }
    frame4_ = Etiqueta(marcoOk_, "FRAME4", "", RectTw(5400, 3080, 4600, 255));
    frame4_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    listaReport_ = Crear<ListaMarcable>(marcoOk_, "LISTAREPORT", RectTw(60, 3480, 6500, 1950));
    listaReport_->setToolTip(QStringLiteral("Tilde para Eliminar "));
    verReport_ = Boton(marcoOk_, "VERREPORT", "Ver Rep Err", RectTw(6700, 3480, 1600, 480));
    eliminar_ = Boton(marcoOk_, "ELIMINAR", "Eliminar", RectTw(6700, 4020, 1600, 480));
    auto* info = Boton(marcoOk_, "C_INFO", "INFO", RectTw(8400, 3480, 1600, 480));
    auto* salir = Boton(marcoOk_, "SALIR", "Salir del Aplicativo", RectTw(8400, 4020, 1600, 480));

    frameSalida_ = Crear<QGroupBox>(this, "FRAMESALIDA", RectTw(1600, 4200, 7000, 1200));
    frameSalida_->setAutoFillBackground(true);
    auto* avisoSalida = Etiqueta(frameSalida_, "Label4", "Cerrando conexión y saliendo del Sistema.  Espere un momento",
                                 RectTw(200, 300, 6600, 600));
    avisoSalida->setWordWrap(true);
    avisoSalida->setAlignment(Qt::AlignCenter);
    frameSalida_->setVisible(false);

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
    if (!programa_.CrearCarpetasTrabajo(error)) dialogos_.mensaje(error, " ERROR", Icono::Critico);
    MostrarEmpleador(Empleador::Registrado(programa_, dialogos_));
    IrACarpeta(QString::fromStdString(programa_.Raiz().string()));
    pegarTxt_->setEnabled(false);
    Vista(0);
}

void Inicial::MostrarEmpleador(const std::optional<std::array<std::string, 6>>& campos) {
    if (!campos) return;
    codEmp_->setText(Q((*campos)[0]));
    nomEmp_->setText(Q((*campos)[1]));
    // Only a line with the sixth field changes the CUIT label.
    if (!(*campos)[5].empty()) nuCuit_->setText(Q(Empleador::CuitConGuiones((*campos)[5])));
}

void Inicial::PonerEmpleador(const std::string& codigo, const std::string& nombre, const std::string& cuit) {
    codEmp_->setText(Q(codigo));
    nomEmp_->setText(Q(nombre));
    nuCuit_->setText(Q(Empleador::CuitConGuiones(cuit)));
}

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
    if (!texto.endsWith('/')) texto += '/';
    directorio_->setText(texto);
    directorio_->repaint();
    RestaurarValores();
}

void Inicial::AbrirCarpeta() {
    if (!carpetas_->PonerRuta(carpetas_->RutaSeleccionada())) {
        dialogos_.mensaje("NO SE PUEDE ACCEDER A LA CARPETA", " ERROR", Icono::Critico);
        return;
    }
    archivos_->Carpeta(carpetas_->Ruta());
    ArmarSeleccion(2);
}

void Inicial::RestaurarValores() {
    for (auto* caja : numeros_) caja->setText(caja->property("tag").toString());
}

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

bool Inicial::ModoTexto() const { return pegarTxt_->isEnabled(); }

void Inicial::CambiarModo() { PonerModo(!ModoTexto()); }

void Inicial::PonerModo(bool texto) {
    const ModoArchivos modo = CapturaTXT::Modo(texto);
    tituloArchivos_->setText(Q(modo.titulo));
    archivos_->Patron(Q(modo.patron));
    captTxt_->setText(Q(modo.botonModo));
    pegarTxt_->setEnabled(modo.pegarHabilitado);
    verifica_->setEnabled(modo.verificarHabilitado);
    seleccion_.clear();
}

bool Inicial::DetectarDatos() {
    VerifZorvel deteccion(dialogos_);
    deteccion.Carpeta(Directorio());
    deteccion.CompletarSA();
    if (!deteccion.Datos_Ok()) return false;
    numeros_[2]->setText(Q(deteccion.dato(2)));
    numeros_[3]->setText(Q(deteccion.dato(3)));
    numeros_[4]->setText(Q(deteccion.dato(6)));
    return true;
}

bool Inicial::FaltanDatos() {
    const auto resultado = teso::FaltanDatos(
        {Directorio(), archivos_->count(), W(numeros_[0]->text()), W(numeros_[1]->text())}, dialogos_);
    marcas_[0]->setVisible(resultado.marcaDDJJ);
    marcas_[1]->setVisible(resultado.marcaDelMes);
    if (resultado.foco >= 0) numeros_[static_cast<std::size_t>(resultado.foco)]->setFocus();
    return resultado.falta;
}

void Inicial::Bloquear(bool bloquear, bool conVistas) {
    procesando_ = bloquear;
    for (QWidget* control : std::initializer_list<QWidget*>{unidades_, carpetas_, captTxt_, verReport_, eliminar_})
        control->setEnabled(!bloquear);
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

void Inicial::Verificar() {
    if (procesando_) return;
    if (DetectarDatos() && !FaltanDatos()) {
        GeneraDecJurada corrida(programa_, dialogos_);
        corrida.FormularioControles(*this);
        if (corrida.CodigoEmpOK()) {
            Bloquear(true, true);
            corrida.Verif_y_GenDDJJ();
            Bloquear(false, true);
        }
    }
    RestaurarValores();
}

void Inicial::Vista(int k) {
    if (k < 0 || k > 3) return;
    QPushButton* boton = vistas_[static_cast<std::size_t>(k)];
    boton->setChecked(true);
    frame4_->setText(boton->toolTip());
    Tokenizen partes;
    partes.GenerarCortes(W(boton->property("tag").toString()), ";");
    std::string carpeta = partes.Corte(1);
    while (!carpeta.empty() && (carpeta.front() == '\\' || carpeta.front() == '/')) carpeta.erase(0, 1);
    listaReport_->setProperty("tag", frame4_->text());
    listaReportes_.Sendero((programa_.Raiz() / carpeta).string());
    listaReportes_.Patron(partes.Corte(2));
    listaReportes_.Refresh_D();
    verReport_->setText(Q(partes.Corte(3)));
    verReport_->setEnabled(listaReport_->count() > 0 && !procesando_);
    ActualizarMarcas();
}

void Inicial::ActualizarMarcas() { eliminar_->setEnabled(!listaReport_->Marcadas().empty() && !procesando_); }

void Inicial::VerReporte() {
    if (listaReport_->count() == 0 || procesando_) return;
    const QListWidgetItem* elegido = listaReport_->currentItem();
    if (!elegido) return;
    const QString nombre = elegido->text();
    switch (ClaseDeReporte(W(nombre))) {
        case ClaseReporte::Declaracion: dialogos_.verDeclaracion(W(nombre)); break;
        case ClaseReporte::Errores: dialogos_.verReporte(PedidoReporteErrores(programa_, W(nombre))); break;
        case ClaseReporte::Recibo:
            if (abrirRecibo_)
                abrirRecibo_(QString::fromStdString((programa_.Recibos() / nombre.toStdString()).string()));
            break;
        case ClaseReporte::Envio:
            if (abrirArchivo_) abrirArchivo_(nombre);
            break;
    }
}

void Inicial::Eliminar() {
    if (!listaReportes_.EliminarMarcados()) return;
    ActualizarMarcas();
    verReport_->setEnabled(listaReport_->count() > 0);
}

void Inicial::PegarTxt() {
    if (procesando_) return;
    CapturaTXT captura(programa_, dialogos_);
    if (!captura.ConfirmarProceso(seleccion_)) return;
    Bloquear(true, false);
    const ResultadoCaptura resultado = captura.Procesar(seleccion_, *this);
    Bloquear(false, false);
    if (resultado.estado != EstadoCaptura::Convertida) return;
    IrACarpeta(QFile::decodeName(resultado.carpeta.string().c_str()));
    PonerModo(false);
}

void Inicial::AbrirManual() {
    dialogos_.verReporte(PedidoManual(programa_));
    SubrayarManual(false);
}

void Inicial::SubrayarManual(bool subrayar) {
    QFont letra = manual_->font();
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
    return QWidget::eventFilter(objeto, evento);
}

void Inicial::MostrarSalida() {
    frameSalida_->setVisible(true);
    frameSalida_->raise();
    frameSalida_->repaint();
}

// A path goes to the core as the file system's own bytes.
std::string Inicial::Directorio() const { return QFile::encodeName(directorio_->text()).toStdString(); }
std::string Inicial::CodigoEmpleador() const { return W(codEmp_->text()); }
std::string Inicial::NombreEmpleador() const { return W(nomEmp_->text()); }
std::string Inicial::Cuit() const { return W(nuCuit_->text()); }
std::string Inicial::Numero(int indice) const {
    if (indice < 0 || indice > 4) return {};
    return W(numeros_[static_cast<std::size_t>(indice)]->text());
}
void Inicial::PonerNumero(int indice, const std::string& texto) {
    if (indice >= 0 && indice <= 4) numeros_[static_cast<std::size_t>(indice)]->setText(Q(texto));
}
std::string Inicial::TipoDeclaracion() const { return W(tDecJ_->text()); }
std::string Inicial::TipoLiquidacion() const { return W(tLiq_->text()); }

void Inicial::Leyenda(const std::string& texto) {
    leyenda_->setText(Q(texto));
    leyenda_->repaint();
}

int Inicial::AnchoBarra() const { return barra_->Ancho(); }

void Inicial::PonerAnchoBarra(int ancho) {
    barra_->PonerAncho(ancho);
    // Pending window events run whenever the bar moves, so the window stays alive.
    QApplication::processEvents();
}

}  // namespace teso::app

// The report viewer window on a real error report and on the user manual: moves, "+" and "-",
// searches, topics and the three print ranges to the PDF printer, read back with pdftotext.
#include "app/ImpresoraActual.h"
#include "app/TextoQt.h"
#include "app/Twips.h"
#include "app/Visor.h"
#include "common/Texto.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"
#include "viewer/FuenteManual.h"
#include "viewer/LineaVisor.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <deque>
#include <filesystem>

using namespace teso;
using namespace teso::prueba;

namespace {

// Fixture report, copied by init into each test's fresh REPORTES_ERR folder under kNombreReporte.
const std::filesystem::path kReporteAfiliado =
    std::filesystem::path(TESO_TESTS_DIR) / "verify" / "cases" / "afiliado.ERR";
// Name the copy is given. A printed PDF's file name starts with its stem.
constexpr const char* kNombreReporte = "P60004_000101_1202_OA.ERR";

/// Scripted dialogs that also answer the input boxes, in order, and keep the text offered.
class DialogosConRespuestas : public DialogosGuionados {
public:
    // Answers are taken from the front in order. A nullopt entry or an empty queue acts as a
    // cancelled box.
    std::deque<std::optional<std::string>> textos;
    // Initial text each box offered, so a test can check that a repeated search proposes the
    // previous string.
    std::vector<std::string> ofrecidos;

    std::optional<std::string> pedirTexto(const std::string& texto, const std::string& titulo,
                                          const std::string& inicial) override {
        // The base call runs first so the box is recorded in llamadas like any other dialog. A
        // cancelled search therefore still adds one call.
        DialogosGuionados::pedirTexto(texto, titulo, inicial);
        ofrecidos.push_back(inicial);
        if (textos.empty()) return std::nullopt;
        auto respuesta = textos.front();
        textos.pop_front();
        return respuesta;
    }
};

// Runs pdftotext with "-" as output, so the text comes on stdout. It waits up to 60 s and does not
// check the exit status; a failed run yields what was read, and the contains checks then fail.
QString TextoPdf(const std::filesystem::path& pdf) {
    QProcess proceso;
    proceso.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf.string()), QStringLiteral("-")});
    proceso.waitForFinished(60000);
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// Same as TextoPdf for pdfinfo, whose output gives the page count and page size.
QString InfoPdf(const std::filesystem::path& pdf) {
    QProcess proceso;
    proceso.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
    proceso.waitForFinished(60000);
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

}  // namespace

class VisorTest : public QObject {
    Q_OBJECT

private:
    // Fresh temporary program folder for each test, created in init and dropped in cleanup.
    std::unique_ptr<CarpetaTemporal> raiz_;
    // Built on raiz_'s path, so cleanup resets it before the folder goes away.
    std::unique_ptr<app::ImpresoraActual> impresora_;
    // Reassigned in init so no test sees calls or queued answers left by another.
    DialogosConRespuestas dialogos_;

    std::filesystem::path Programa() const { return raiz_->Ruta(); }

    PedidoVisor PedidoReporte(const std::string& nombre = kNombreReporte) const {
        PedidoVisor pedido;
        pedido.archivo = nombre;
        // The folder is passed with a trailing "/". The 86-character record length matches the
        // records written in imprimeCadaRango.
        pedido.carpeta = (Programa() / "REPORTES_ERR").string() + "/";
        pedido.largoRegistro = 86;
        pedido.titulo = nombre;
        return pedido;
    }

    // The manual uses 99-character records. conTemas is what makes the TEMAS button visible,
    // unlike in the error report.
    PedidoVisor PedidoManual() const {
        PedidoVisor pedido;
        pedido.archivo = FuenteManual::kNombreArchivo;
        pedido.carpeta = Programa().string() + "/";
        pedido.largoRegistro = 99;
        pedido.titulo = "MANUAL DE USUARIO";
        pedido.conTemas = true;
        return pedido;
    }

    template <typename W>
    static W* Hijo(const QWidget& visor, const QString& nombre) {
        // A missing control aborts the run with qFatal and names the control, instead of
        // dereferencing null later.
        W* hijo = visor.findChild<W*>(nombre);
        if (!hijo) qFatal("no hay control %s", qPrintable(nombre));
        return hijo;
    }
    static QString Linea(const QWidget& visor, int i) {
        return Hijo<QLabel>(visor, QStringLiteral("LINEA(%1)").arg(i))->text().trimmed();
    }
    static void Presionar(const QWidget& visor, const QString& nombre) {
        QTest::mouseClick(Hijo<QPushButton>(visor, nombre), Qt::LeftButton);
    }
    // Counts only labels named exactly LINEA(n), so the number of line rows on screen can be
    // compared with LineasPagina.
    static int CantidadLineas(const QWidget& visor) {
        return static_cast<int>(
            visor.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^LINEA\\(\\d+\\)$"))).size());
    }

private slots:
    void init() {
        // Each test starts by copying the real report, converting the manual source into the
        // viewer's file and choosing the PDF printer. Every print therefore leaves a file to read
        // back.
        raiz_ = std::make_unique<CarpetaTemporal>();
        const auto reportes = raiz_->Sub("REPORTES_ERR");
        std::filesystem::copy_file(kReporteAfiliado, reportes / kNombreReporte);
        std::string manual;
        std::string error;
        QVERIFY(FuenteManual::Convertir(
            LeerArchivo(std::filesystem::path(TESO_TESTS_DIR) / ".." / "resources" / "manual" / "AYUDA_D2003.txt"),
            manual, error));
        EscribirArchivo(Programa() / FuenteManual::kNombreArchivo, manual);
        impresora_ = std::make_unique<app::ImpresoraActual>(Programa());
        // With the PDF printer chosen, UltimoPdf points at each new print.
        QVERIFY(impresora_->Elegir(app::ImpresoraActual::NombrePdf()));
        dialogos_ = DialogosConRespuestas{};
    }

    void cleanup() {
        // The printer goes first, since it was built on the folder.
        impresora_.reset();
        raiz_.reset();
    }

    void abreElReporteYSeMueve() {
        auto visor = app::Visor::Crear(PedidoReporte(), dialogos_, *impresora_);
        QVERIFY(visor);
        QCOMPARE(visor->objectName(), QStringLiteral("VISOR"));
        QCOMPARE(Hijo<QLabel>(*visor, "Label2")->text(), QString::fromLatin1(kNombreReporte));
        // The fixture report has 97 lines; the moves below are computed from that total.
        QCOMPARE(Hijo<QLabel>(*visor, "TOTALLINEAS")->text(), QStringLiteral("97"));
        QCOMPARE(Linea(*visor, 0), QStringLiteral("ERRORES DETECTADOS EN LA INFORMACION A ENVIAR"));
        QVERIFY(Hijo<QLabel>(*visor, "LINEA(0)")->font().italic());
        QCOMPARE(Hijo<QLabel>(*visor, "LINEA(0)")->toolTip(),
                 QStringLiteral(" Consulte Manual de Usuario (Temas 6 y 7) "));
        QVERIFY(!Hijo<QPushButton>(*visor, "TEMAS")->isVisibleTo(visor.get()));
        QVERIFY(Hijo<QRadioButton>(*visor, "Option1(0)")->isChecked());
        QVERIFY(Hijo<QRadioButton>(*visor, "SELEC_HOJA(9)")->isChecked());
        // p is the page size in lines; the expected positions are derived from it.
        const int p = visor->Modelo().LineasPagina();

        Presionar(*visor, "AVPAG");
        QCOMPARE(visor->Modelo().Tope(), p);
        Presionar(*visor, "AVLINEA");
        QCOMPARE(visor->Modelo().Tope(), p + 1);
        Presionar(*visor, "RETLINEA");
        Presionar(*visor, "RETLINEA");
        // From p + 1, two lines back gives p - 1.
        QCOMPARE(visor->Modelo().Tope(), p - 1);
        Presionar(*visor, "PFIN");
        QCOMPARE(Hijo<QLabel>(*visor, "PORC")->text(), QStringLiteral("100"));
        // At the end the last shown row holds the report's final line.
        QCOMPARE(Linea(*visor, p - 1), QStringLiteral("-No se han hallado inconsistencias-"));
        Presionar(*visor, "RETPAG");
        // PFIN leaves the top at 97 - p, and one page back gives 97 - 2p; with p = 29 that is 68,
        // then 39.
        QCOMPARE(visor->Modelo().Tope(), 97 - 2 * p);
        Presionar(*visor, "PINIC");
        QCOMPARE(Linea(*visor, 0), QStringLiteral("ERRORES DETECTADOS EN LA INFORMACION A ENVIAR"));
        // The percentage counts lines up to the bottom of the page, using integer division; with p
        // = 29, 100 * 29 / 97 = 29.
        QCOMPARE(Hijo<QLabel>(*visor, "PORC")->text(), QString::number(100 * p / 97));
        QVERIFY(dialogos_.llamadas.empty());
    }

    void masYMenosSiguenLaPantalla() {
        auto visor = app::Visor::Crear(PedidoReporte(), dialogos_, *impresora_);
        QVERIFY(visor);
        // Px scales the layout units this test uses, 240 per line. The limit is the screen's
        // available height minus 720 of them.
        const int limite = visor->screen()->availableGeometry().height() - app::Px(720);
        const int alto = visor->height();
        const int lineas = visor->Modelo().LineasPagina();
        // Loading grew the page as "+" does: to the screen, or 29 lines when it was already full.
        QVERIFY(lineas == 29 || (alto >= limite && alto - app::Px(240) < limite));
        QCOMPARE(CantidadLineas(*visor), lineas);

        for (int i = 0; i < 5; ++i) Presionar(*visor, "ACHICAR");
        QCOMPARE(visor->Modelo().LineasPagina(), lineas - 5);
        QCOMPARE(CantidadLineas(*visor), lineas - 5);
        // Each "-" removes one line, so the window loses 240 units per press.
        QCOMPARE(visor->height(), alto - app::Px(5 * 240));
        // Frame1 sits below the rows plus two more line heights and a 60-unit gap.
        QCOMPARE(Hijo<QWidget>(*visor, "Frame1")->y(), app::Px(240 * (lineas - 5 + 2) + 60));

        // One "+" grows the page back until it meets the screen limit, and the new last row is
        // filled.
        Presionar(*visor, "AGRANDAR");
        QVERIFY(visor->height() >= limite);
        QVERIFY(visor->height() - app::Px(240) < limite);
        QCOMPARE(CantidadLineas(*visor), visor->Modelo().LineasPagina());
        QCOMPARE(Linea(*visor, visor->Modelo().LineasPagina() - 1).isEmpty(), false);

        // Forty presses stop at the floor of 11 lines; the height is then Px(8430 - 4320) =
        // Px(4110).
        for (int i = 0; i < 40; ++i) Presionar(*visor, "ACHICAR");
        QCOMPARE(visor->Modelo().LineasPagina(), 11);
        QCOMPARE(CantidadLineas(*visor), 11);
        QCOMPARE(visor->height(), app::Px(8430 - 18 * 240));
    }

    void buscaHalladoYNoHallado() {
        auto visor = app::Visor::Crear(PedidoReporte(), dialogos_, *impresora_);
        QVERIFY(visor);
        // One answer per box below, in order: three searches for "sexo", one for "zzz", then a
        // cancel.
        dialogos_.textos = {std::string("sexo"), std::string("sexo"), std::string("sexo"), std::string("zzz"),
                            std::nullopt};
        // A search from the start puts the match at the top (record 26). Only that row is shaded
        // gray; the others stay white.
        Presionar(*visor, "BUSCAR(0)");
        QCOMPARE(visor->Modelo().Tope(), 26);
        QVERIFY(Linea(*visor, 0).contains(QStringLiteral("Sexo no informado")));
        QCOMPARE(Hijo<QLabel>(*visor, "LINEA(0)")->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(Hijo<QLabel>(*visor, "LINEA(1)")->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(dialogos_.llamadas.back().texto, std::string("Ingrese cadena a localizar"));
        QCOMPARE(dialogos_.llamadas.back().titulo, std::string(" Buscar desde principio"));

        // Searching from the current position finds the next match at 28 and offers the previous
        // string.
        Presionar(*visor, "BUSCAR(1)");
        QCOMPARE(visor->Modelo().Tope(), 28);
        QCOMPARE(dialogos_.llamadas.back().titulo, T(" Buscar desde posición actual"));
        QCOMPARE(dialogos_.ofrecidos.back(), std::string("sexo"));

        // No later match: the top stays at 28, a critical "NO" message appears and the shading is
        // cleared.
        Presionar(*visor, "BUSCAR(1)");
        QCOMPARE(visor->Modelo().Tope(), 28);
        QCOMPARE(dialogos_.llamadas.back().texto, std::string("NO SE HALLARON COINCIDENCIAS"));
        QCOMPARE(dialogos_.llamadas.back().titulo, std::string(" NO"));
        QVERIFY(dialogos_.llamadas.back().icono == Icono::Critico);
        QCOMPARE(Hijo<QLabel>(*visor, "LINEA(0)")->palette().color(QPalette::Window), QColor(Qt::white));

        // "zzz" from the start also fails, which makes two messages; the top does not move.
        Presionar(*visor, "BUSCAR(0)");
        QCOMPARE(dialogos_.Mensajes().size(), std::size_t{2});
        QCOMPARE(visor->Modelo().Tope(), 28);

        const auto antes = dialogos_.llamadas.size();
        // A cancelled box adds only its own recorded call.
        Presionar(*visor, "BUSCAR(0)");  // cancelled: nothing happens
        QCOMPARE(dialogos_.llamadas.size(), antes + 1);
        QCOMPARE(visor->Modelo().Tope(), 28);
    }

    void temasDelManual() {
        auto visor = app::Visor::Crear(PedidoManual(), dialogos_, *impresora_);
        QVERIFY(visor);
        // The window is shown and exposed so that the mouse click on the list viewport below
        // reaches a real item.
        visor->show();
        QVERIFY(QTest::qWaitForWindowExposed(visor.get()));
        auto* temas = Hijo<QPushButton>(*visor, "TEMAS");
        auto* lista = Hijo<QListWidget>(*visor, "COMBO1");
        auto* imprimirTema = Hijo<QPushButton>(*visor, "IMPTEMA");
        QVERIFY(temas->isVisibleTo(visor.get()));
        QVERIFY(!lista->isVisibleTo(visor.get()));
        QVERIFY(Hijo<QLabel>(*visor, "Label2")->toolTip().isEmpty());

        Presionar(*visor, "TEMAS");
        QVERIFY(lista->isVisibleTo(visor.get()));
        QVERIFY(!temas->isEnabled());
        QVERIFY(!imprimirTema->isVisibleTo(visor.get()));
        // One list item per topic. The last item is a line of 48 underscores, not a topic.
        QCOMPARE(lista->count(), static_cast<int>(visor->Modelo().Temas().Lista().size()));
        QCOMPARE(lista->item(lista->count() - 1)->text(), QString(48, QChar('_')));
        QVERIFY(lista->item(0)->text().startsWith(QStringLiteral(" 1) ")));

        // Picking a topic row shows IMPTEMA.
        lista->setCurrentRow(7);
        QVERIFY(imprimirTema->isVisibleTo(visor.get()));
        // Moving off the start first means the later check proves that the click on item 7 moved
        // the view to that topic's record.
        Presionar(*visor, "AVPAG");
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(7)).center());
        QCOMPARE(visor->Modelo().Tope(), visor->Modelo().Temas().Lista()[7].registro);
        QVERIFY(Linea(*visor, 0).startsWith(QStringLiteral("8) REGISTROS DELETEADOS")));
        QCOMPARE(Hijo<QLabel>(*visor, "LINEA(0)")->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
        QVERIFY(Hijo<QLabel>(*visor, "LINEA(0)")->font().bold());

        // Printing the topic writes only topic 8, item 7 counted from zero. Neighbouring topics
        // must be absent, and the file name carries the topic number.
        QTest::mouseClick(imprimirTema, Qt::LeftButton);
        const QString texto = TextoPdf(impresora_->UltimoPdf());
        QVERIFY2(texto.contains(QStringLiteral("REGISTROS DELETEADOS Y NO ELIMINADOS FÍSICAMENTE")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("PACK")));
        QVERIFY(!texto.contains(QStringLiteral("VISTA PREVIA E IMPRESIÓN")));
        QVERIFY(!texto.contains(QStringLiteral("SIGNIFICADO DE LAS LEYENDAS")));
        QVERIFY(QString::fromStdString(impresora_->UltimoPdf().filename().string()).startsWith("AYUDA_D2003_TEMA_8"));
        QCOMPARE(dialogos_.Mensajes().back(), "IMPRESION ENVIADA A " +
                                                  app::W(app::ImpresoraActual::NombrePdf().toUpper()) + "\r" +
                                                  impresora_->UltimoPdf().string());

        // Selecting the underscore line hides IMPTEMA. SALIR_T closes the list and re-enables
        // TEMAS.
        lista->setCurrentRow(lista->count() - 1);
        QVERIFY(!imprimirTema->isVisibleTo(visor.get()));
        Presionar(*visor, "SALIR_T");
        QVERIFY(!lista->isVisibleTo(visor.get()));
        QVERIFY(temas->isEnabled());
    }

    void imprimeElReporteReal() {
        auto visor = app::Visor::Crear(PedidoReporte(), dialogos_, *impresora_);
        QVERIFY(visor);
        // With the default range, Option1(0), the whole report is printed.
        Presionar(*visor, "IMPRIMIR");
        const QString texto = TextoPdf(impresora_->UltimoPdf());
        QVERIFY2(texto.contains(QStringLiteral("ERRORES DETECTADOS EN LA INFORMACION A ENVIAR")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("Variedad de antiguedades en REVISTA por Agente")));
        QVERIFY(texto.contains(QStringLiteral("Número de CUIL erróneo o no informado")));
        QVERIFY(
            QString::fromStdString(impresora_->UltimoPdf().filename().string()).startsWith("P60004_000101_1202_OA"));
        QCOMPARE(dialogos_.Mensajes(),
                 std::vector<std::string>{"IMPRESION ENVIADA A " + app::W(app::ImpresoraActual::NombrePdf().toUpper()) +
                                          "\r" + impresora_->UltimoPdf().string()});
    }

    void impresionPdfQueNoSePuedeEscribir_data() {
        // Two ways to block the IMPRESIONES folder: a plain file with its name, or a symlink to
        // /proc/self, where new files are refused.
        QTest::addColumn<QString>("impresiones");  // what stands where the IMPRESIONES folder goes
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("un archivo con su nombre") << "archivo"
                                                  << "NO SE PUDO CREAR LA CARPETA DE IMPRESIONES"
                                                  << "Existe un archivo con ese nombre";
        QTest::newRow("una carpeta que no admite archivos nuevos") << "/proc/self"
                                                                   << "NO SE PUDO ESCRIBIR EL ARCHIVO PDF"
                                                                   << "Permiso denegado";
    }
    void impresionPdfQueNoSePuedeEscribir() {
        QFETCH(QString, impresiones);
        QFETCH(QString, aviso);
        QFETCH(QString, motivo);
        // The obstacle is set up before the viewer opens, so the first print meets it.
        const auto carpeta = Programa() / "IMPRESIONES";
        if (impresiones == "archivo")
            EscribirArchivo(carpeta, "no es una carpeta");
        else
            std::filesystem::create_directory_symlink(impresiones.toStdString(), carpeta);
        auto visor = app::Visor::Crear(PedidoReporte(), dialogos_, *impresora_);
        QVERIFY(visor);
        Presionar(*visor, "IMPRIMIR");
        // Exactly one critical "ERROR" dialog: warning, folder path and reason, separated by "\r".
        QCOMPARE(dialogos_.llamadas.size(), 1u);
        const QString texto = app::Q(dialogos_.llamadas[0].texto);
        QVERIFY2(texto.startsWith(aviso + '\r'), qPrintable(texto));
        QVERIFY2(texto.endsWith('\r' + motivo), qPrintable(texto));
        QVERIFY2(texto.contains(QString::fromStdString(Programa().string()) + "/IMPRESIONES"), qPrintable(texto));
        QCOMPARE(dialogos_.llamadas[0].titulo, std::string(" ERROR"));
        QVERIFY(dialogos_.llamadas[0].icono == Icono::Critico);
    }

    void imprimeCadaRango() {
        // 200 numbered lines, so each range's lines can be told exactly.
        std::string bytes;
        // Zero-padding to six digits keeps one number from matching inside another; "RENGLON 1"
        // would otherwise be found in "RENGLON 10".
        const auto renglon = [](int k) { return QStringLiteral("RENGLON %1").arg(k, 6, 10, QChar('0')); };
        // Records are built with the same length 86 that PedidoReporte passes.
        for (int k = 0; k < 200; ++k) bytes += LineaVisor::FormarRegistro(renglon(k).toStdString(), "1000", 86);
        EscribirArchivo(Programa() / "REPORTES_ERR" / "P60004_NUMERADO.ERR", bytes);
        auto visor = app::Visor::Crear(PedidoReporte("P60004_NUMERADO.ERR"), dialogos_, *impresora_);
        QVERIFY(visor);
        Presionar(*visor, "AVPAG");
        const int p = visor->Modelo().LineasPagina();
        QCOMPARE(visor->Modelo().Tope(), p);
        struct Caso {
            const char* opcion;
            int primera;
            int ultima;
        };
        // Ranges: Option1(0) is all 200 lines, Option1(1) runs from the top of the view to the
        // end, and Option1(2) is the current page, p to 2p - 1.
        const Caso casos[] = {{"Option1(0)", 0, 199}, {"Option1(1)", p, 199}, {"Option1(2)", p, 2 * p - 1}};
        for (const Caso& caso : casos) {
            QTest::mouseClick(Hijo<QRadioButton>(*visor, caso.opcion), Qt::LeftButton, {}, QPoint(5, 5));
            // Index 8 of "Option1(n)" is the digit n, which must equal the range the model now
            // holds.
            QCOMPARE(static_cast<int>(visor->Modelo().Rango()), QString(caso.opcion).mid(8, 1).toInt());
            Presionar(*visor, "IMPRIMIR");
            const QString texto = TextoPdf(impresora_->UltimoPdf());
            QCOMPARE(static_cast<int>(texto.count(QStringLiteral("RENGLON"))), caso.ultima - caso.primera + 1);
            QVERIFY2(texto.contains(renglon(caso.primera)), caso.opcion);
            QVERIFY2(texto.contains(renglon(caso.ultima)), caso.opcion);
            // The lines just past each end must be missing, so the range has no extra line on
            // either side.
            QVERIFY2(!texto.contains(renglon(caso.ultima + 1)), caso.opcion);
            if (caso.primera > 0) QVERIFY2(!texto.contains(renglon(caso.primera - 1)), caso.opcion);
            QVERIFY(InfoPdf(impresora_->UltimoPdf()).contains(QStringLiteral("(A4)")));
            // Printing must not move the view.
            QCOMPARE(visor->Modelo().Tope(), p);  // the page stays
        }
        // The printer breaks the pages: the whole report takes more than one sheet.
        QTest::mouseClick(Hijo<QRadioButton>(*visor, "Option1(0)"), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(Hijo<QRadioButton>(*visor, "SELEC_HOJA(5)"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(visor->PapelElegido() == app::Papel::Legal);
        Presionar(*visor, "IMPRIMIR");
        const QString info = InfoPdf(impresora_->UltimoPdf());
        QVERIFY2(info.contains(QStringLiteral("612 x 1008 pts")), qPrintable(info));
        const auto paginas = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
        // 200 lines on Legal need at least three pages; the page count is taken from pdfinfo's
        // "Pages:" line.
        QVERIFY2(paginas >= 3, qPrintable(info));
        QCOMPARE(static_cast<int>(TextoPdf(impresora_->UltimoPdf()).count(QStringLiteral("RENGLON"))), 200);
        // Four prints give four confirmation messages.
        QCOMPARE(dialogos_.Mensajes().size(), std::size_t{4});
    }

    void seleccionDeImpresoraJustoArribaDelBoton() {
        auto visor = app::Visor::Crear(PedidoReporte(), dialogos_, *impresora_);
        QVERIFY(visor);
        visor->show();
        QVERIFY(QTest::qWaitForWindowExposed(visor.get()));
        const auto* boton = Hijo<QPushButton>(*visor, "S_IMPRE");
        // The selection dialog is expected at the button's x and 4200 units above Frame1, mapped
        // to screen coordinates.
        const QPoint esperada =
            visor->mapToGlobal(QPoint(boton->x(), Hijo<QWidget>(*visor, "Frame1")->y() - app::Px(4200)));
        QString abierta;
        QPoint posicion;
        // The zero-delay timer fires once the modal dialog's event loop is running. It records the
        // dialog's name and position, then closes it so the click can return.
        QTimer::singleShot(0, this, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                abierta = modal->objectName();
                posicion = modal->pos();
                modal->close();
            }
        });
        Presionar(*visor, "S_IMPRE");
        QCOMPARE(abierta, QStringLiteral("IMP_SELECC"));
        QCOMPARE(posicion, esperada);
    }

    void archivoQueCabeEnLaPaginaOVacio() {
        // An empty report: nothing to move through or search.
        EscribirArchivo(Programa() / "REPORTES_ERR" / "P60004_VACIO.ERR", "");
        auto visor = app::Visor::Crear(PedidoReporte("P60004_VACIO.ERR"), dialogos_, *impresora_);
        QVERIFY(visor);
        QCOMPARE(Hijo<QLabel>(*visor, "TOTALLINEAS")->text(), QStringLiteral("0"));
        QCOMPARE(Hijo<QLabel>(*visor, "PORC")->text(), QStringLiteral("100"));
        for (const char* boton : {"AVLINEA", "RETLINEA", "AVPAG", "RETPAG", "PINIC", "PFIN", "BUSCAR(0)", "BUSCAR(1)"})
            QVERIFY2(!Hijo<QPushButton>(*visor, boton)->isEnabled(), boton);
        QVERIFY(!Hijo<QRadioButton>(*visor, "Option1(0)")->isEnabled());
        QVERIFY(!Hijo<QRadioButton>(*visor, "Option1(1)")->isEnabled());
        // Only the current-page range stays, and it is forced on.
        QVERIFY(Hijo<QRadioButton>(*visor, "Option1(2)")->isChecked());
        Presionar(*visor, "ACHICAR");
        // "-" still works on an empty report.
        QCOMPARE(visor->Modelo().LineasPagina(), 28);
    }

    void archivoInexistente() {
        // VerArchivo reports the missing file with one critical dialog and opens no viewer.
        app::Visor::VerArchivo(PedidoReporte("P60004_NOESTA.ERR"), dialogos_, *impresora_);
        QCOMPARE(dialogos_.llamadas.size(), std::size_t{1});
        QCOMPARE(dialogos_.llamadas[0].texto, std::string("NO SE ENCONTRO EL ARCHIVO P60004_NOESTA.ERR"));
        QCOMPARE(dialogos_.llamadas[0].titulo, std::string(" ERROR"));
        QVERIFY(dialogos_.llamadas[0].icono == Icono::Critico);
    }

    void archivoBorradoMientrasEstaAbierto() {
        auto visor = app::Visor::Crear(PedidoReporte(), dialogos_, *impresora_);
        QVERIFY(visor);
        visor->show();
        QVERIFY(QTest::qWaitForWindowExposed(visor.get()));
        // The report is deleted while the viewer is open; the next move must detect it.
        std::filesystem::remove(Programa() / "REPORTES_ERR" / kNombreReporte);
        Presionar(*visor, "AVPAG");
        QCOMPARE(dialogos_.Mensajes().size(), std::size_t{1});
        QCOMPARE(dialogos_.Mensajes()[0], ArchivoRegistros::MensajeNoDisponible(kNombreReporte));
        QVERIFY(!visor->isVisible());
        // The viewer shows the not-available message, hides itself and ends as Rejected.
        QCOMPARE(visor->result(), static_cast<int>(QDialog::Rejected));
        // After closing, a print click raises no further dialog.
        Presionar(*visor, "IMPRIMIR");  // nothing more after the viewer closed
        QCOMPARE(dialogos_.llamadas.size(), std::size_t{1});
    }
};

QTEST_MAIN(VisorTest)
#include "VisorTest.moc"

// The declaration preview window on a real declaration of the sample payroll: sheets
// listed and switched, scrolling, printing both ranges to the PDF printer, "Adicionar  a ZIP"
// and the way out.
#include "app/ImpresoraActual.h"
#include "app/VerDecJurada.h"
#include "app/VerDecJuradaHoja.h"
#include "common/Texto.h"
#include "declaration/ClaveArchivo.h"
#include "preview/ReporteDeclaracion.h"
#include "preview/ReportePrueba.h"
#include "support/CorridaPrueba.h"
#include "support/ProgramaPrueba.h"
#include "support/PruebasZip.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <regex>

using namespace teso;
using namespace teso::prueba;

namespace {

/// A clean run of the sample payroll (report, companions to come, sending archive) and a
/// main-window area for the preview.
struct Vista {
    // The run reads the sample payroll folder and the employer file from TESO_SAMPLES_DIR; nothing
    // is executed until Abrir calls Ejecutar.
    CorridaPrueba corrida{std::filesystem::path(TESO_SAMPLES_DIR) / "nomina",
                          LeerArchivo(std::filesystem::path(TESO_SAMPLES_DIR) / "empleador.txt")};
    // Members are built in declaration order, so the printer must come after corrida: it is built
    // from the run's program folder.
    app::ImpresoraActual impresora{corrida.programa};
    // Parent for the preview. The sheet widget also ends up as a child of this area, not of the
    // preview window.
    QWidget area;
    // Stays null until Abrir succeeds; every test checks Abrir's result before touching it.
    app::VerDecJurada* vista = nullptr;

    // Returns false without creating any window when the run is not clean, so a failed sample run
    // fails the test at QVERIFY rather than crashing later.
    bool Abrir() {
        if (corrida.Ejecutar() != ResultadoCorrida::Limpia) return false;
        // The 700 px height feeds the vertical scroll range checked in hojasElegidasYDesplazadas
        // as 700 * 15.
        area.resize(1000, 700);
        // Dialogs raised by the run itself are dropped here, so later checks see only what the
        // preview shows.
        corrida.dialogos.llamadas.clear();
        vista = app::VerDecJurada::Crear(corrida.carpetaPrograma, corrida.nombreReporteDJ, corrida.dialogos, impresora,
                                         &area);
        return vista != nullptr;
    }

    [[nodiscard]] QListWidget* Hojas() const { return Hijo<QListWidget>(vista, QStringLiteral("HOJAS")); }
    [[nodiscard]] QPushButton* Boton(const QString& nombre) const { return Hijo<QPushButton>(vista, nombre); }
    // Each recorded dialog text is turned into UTF-8 so it can be compared with plain std::string
    // literals.
    [[nodiscard]] std::vector<std::string> Textos() const {
        std::vector<std::string> textos;
        for (const auto& llamada : corrida.dialogos.llamadas) textos.push_back(Utf8(llamada.texto));
        return textos;
    }
};

// Runs pdfinfo on the quoted path and returns its whole output for the page-count and page-size
// checks.
std::string Info(const std::filesystem::path& pdf) { return Ejecutar("pdfinfo " + Citar(pdf.string())).texto; }

}  // namespace

class VerDecJuradaTest : public QObject {
    Q_OBJECT
private slots:
    void abreConSusHojasYAvisaAlaVentanaPrincipal() {
        Vista v;
        QVERIFY(v.Abrir());
        // The spy is attached before Mostrar so that the single emission is caught.
        QSignalSpy abierta(v.vista, &app::VerDecJurada::abierta);
        v.vista->Mostrar();
        QCOMPARE(abierta.count(), 1);
        QCOMPARE(v.vista->objectName(), QStringLiteral("VERDECJURADA"));
        QCOMPARE(v.vista->size(), QSize(67, 515));
        QCOMPARE(v.Hojas()->count(), 3);
        QCOMPARE(v.Hojas()->item(0)->text(), QStringLiteral(" 1"));
        QCOMPARE(v.Hojas()->item(2)->text(), QStringLiteral(" 3"));
        QCOMPARE(v.Hojas()->currentRow(), 0);
        QCOMPARE(Hijo<QLabel>(v.vista, QStringLiteral("CANTPLANILLAS"))->text(), QStringLiteral("3"));
        QCOMPARE(v.Boton(QStringLiteral("ADDZIP"))->text(), QStringLiteral("Adicionar  a ZIP"));
        // Radio 9 is the paper picked on opening; the print test asks about A4 without touching
        // it.
        QVERIFY(Hijo<QRadioButton>(v.vista, QStringLiteral("SELEC_HOJA(9)"))->isChecked());
        QCOMPARE(v.vista->Hoja()->objectName(), QStringLiteral("frmDJ1P"));
        // The sheet lives in the main-window area, not inside the narrow preview window itself.
        QCOMPARE(v.vista->Hoja()->parentWidget(), &v.area);
        QCOMPARE(v.vista->Hoja()->size(), QSize(721, 1081));
        // The companions were created with the preview.
        QVERIFY(std::filesystem::exists(v.corrida.carpetaPrograma.ReportesOk() / (v.corrida.nombreReporteDJ + "1")));
        QVERIFY(std::filesystem::exists(v.corrida.carpetaPrograma.ReportesOk() / (v.corrida.nombreReporteDJ + "2")));
        // Opening must not raise any dialog.
        QVERIFY(v.corrida.dialogos.llamadas.empty());
    }

    void hojasElegidasYDesplazadas() {
        Vista v;
        QVERIFY(v.Abrir());
        v.vista->Mostrar();
        auto* sc = Hijo<QScrollBar>(v.vista, QStringLiteral("SC"));
        // 16215 is the sheet's 1081 px height times 15, so the range is the sheet height minus the
        // 700 px area, both counted in the same units: 16215 - 10500 = 5715.
        QCOMPARE(sc->maximum(), 16215 - 700 * 15);
        sc->setValue(3000);
        // A value of 3000 moves the sheet up 3000 / 15 = 200 px.
        QCOMPARE(v.vista->Hoja()->y(), -200);
        // Each row switches sheets. ADDZIP is enabled on sheets 1 and 2 and disabled on sheet 3,
        // and the last case goes back to sheet 1 to check it is enabled again.
        const struct {
            int fila;
            QString forma;
            bool adicionar;
        } casos[] = {{1, QStringLiteral("frmDJ2"), true},
                     {2, QStringLiteral("frmDJ3"), false},
                     {0, QStringLiteral("frmDJ1P"), true}};
        for (const auto& caso : casos) {
            v.Hojas()->setCurrentRow(caso.fila);
            QCOMPARE(v.vista->HojaActual(), caso.fila + 1);
            QCOMPARE(v.vista->Hoja()->objectName(), caso.forma);
            QCOMPARE(v.vista->Hoja()->Hoja().numero, caso.fila + 1);
            QCOMPARE(v.vista->Hoja()->Hoja().cantidadHojas, 3);
            QCOMPARE(v.Boton(QStringLiteral("ADDZIP"))->isEnabled(), caso.adicionar);
            // Switching sheets resets the scroll bar and puts the new sheet back at the top.
            QCOMPARE(sc->value(), 0);
            QCOMPARE(v.vista->Hoja()->y(), 0);
        }
        auto* sf = Hijo<QScrollBar>(v.vista, QStringLiteral("SF"));
        // Same 15-to-1 scale as SC: a value of 1500 moves the frame up 100 px. The window shrinks
        // to (7725 - 1500) / 15 = 415 px.
        QCOMPARE(sf->maximum(), 2300);
        auto* marco = Hijo<QWidget>(v.vista, QStringLiteral("FRAME_OK"));
        const int arriba = marco->y();
        sf->setValue(1500);
        QCOMPARE(marco->y(), arriba - 100);
        QCOMPARE(v.vista->height(), (7725 - 1500) / 15);
    }

    void imprimeLaHojaVisibleYElReporteCompleto() {
        Vista v;
        QVERIFY(v.Abrir());
        v.vista->Mostrar();
        // Precondition: the current printer is the PDF printer, so each print leaves a file that
        // can be read back.
        QVERIFY(v.impresora.EsPdf());
        const std::string impresora = app::ImpresoraActual::NombrePdf().toUpper().toStdString();

        // Answers the yes/no question with yes. The confirmation message joins the printer name
        // and the PDF path with "\r".
        v.corrida.dialogos.respuestas = {true};
        v.Boton(QStringLiteral("IMPRESIONES(1)"))->click();
        const auto completo = v.impresora.UltimoPdf();
        QCOMPARE(v.Textos(), (std::vector<std::string>{
                                 "DESEA IMPRIMIR REPORTE COMPLETO EN HOJA A4",
                                 "IMPRESION DE 'REPORTE COMPLETO' ENVIADA A " + impresora + "\r" + completo.string()}));
        QCOMPARE(Utf8(v.corrida.dialogos.llamadas[0].titulo), std::string(" IMPRIMIR"));
        QCOMPARE(v.corrida.dialogos.llamadas[1].titulo, std::string(" OK"));
        // The full report prints as three A4 pages.
        QVERIFY(std::regex_search(Info(completo), std::regex("Pages:\\s+3\n")));
        QVERIFY(Info(completo).find("595 x 842 pts (A4)") != std::string::npos);
        const auto texto = Ejecutar("pdftotext -layout " + Citar(completo.string()) + " -").texto;
        // The layout text must keep a name and its date on one line, separated only by spaces.
        QVERIFY(std::regex_search(texto, std::regex("MEDINA MARIO\\s+15/05/2001")));

        // Sheet 3 on Legal; a cancelled question prints nothing.
        v.Hojas()->setCurrentRow(2);
        // Radio 5 selects Legal for the next print.
        Hijo<QRadioButton>(v.vista, QStringLiteral("SELEC_HOJA(5)"))->click();
        QCOMPARE(v.vista->PapelElegido(), app::Papel::Legal);
        v.corrida.dialogos.llamadas.clear();
        // A "no" answer leaves only the question and writes no PDF, so the last PDF is still the
        // full report.
        v.corrida.dialogos.respuestas = {false};
        v.Boton(QStringLiteral("IMPRESIONES(0)"))->click();
        QCOMPARE(v.Textos(), std::vector<std::string>{"DESEA IMPRIMIR LA HOJA 3 EN HOJA LEGAL"});
        QCOMPARE(v.impresora.UltimoPdf(), completo);

        v.corrida.dialogos.llamadas.clear();
        v.corrida.dialogos.respuestas = {true};
        v.Boton(QStringLiteral("IMPRESIONES(0)"))->click();
        const auto hoja = v.impresora.UltimoPdf();
        QCOMPARE(v.Textos(),
                 (std::vector<std::string>{"DESEA IMPRIMIR LA HOJA 3 EN HOJA LEGAL",
                                           "IMPRESION DE 'LA HOJA 3' ENVIADA A " + impresora + "\r" + hoja.string()}));
        // A second print gets its own file instead of overwriting the first.
        QVERIFY(hoja != completo);
        QVERIFY(std::regex_search(Info(hoja), std::regex("Pages:\\s+1\n")));
        // 612 x 1008 pts is Legal size; one page, because only the sheet shown is printed.
        QVERIFY(Info(hoja).find("612 x 1008 pts") != std::string::npos);
        const auto textoHoja = Ejecutar("pdftotext -layout " + Citar(hoja.string()) + " -").texto;
        QVERIFY(std::regex_search(textoHoja, std::regex("Hoja\\s+3\\s+de\\s+3")));
        // Sheet 3's PDF must not contain "RUBRO A".
        QVERIFY(textoHoja.find("RUBRO A") == std::string::npos);
    }

    void adicionarAZipDejaElArchivoListoParaEnviar() {
        Vista v;
        QVERIFY(v.Abrir());
        v.vista->Mostrar();
        v.Boton(QStringLiteral("ADDZIP"))->click();
        const std::string zip = v.corrida.nombreArchivoZip;
        QCOMPARE(v.Textos(),
                 (std::vector<std::string>{"Se incorporará esta información al Archivo :\r'" + zip + "'", "HECHO"}));
        const auto ruta = v.corrida.carpetaPrograma.Envios() / zip;
        // The archive is opened with a key built from the four characters of its name starting at
        // index 7. It must then list seven entries.
        QCOMPARE(SieteZipNombres(ruta, ClaveArchivo(zip.substr(7, 4))).size(), std::size_t{7});

        // Disabled beyond sheet 2: nothing happens.
        v.Hojas()->setCurrentRow(2);
        v.corrida.dialogos.llamadas.clear();
        v.Boton(QStringLiteral("ADDZIP"))->click();
        // Calling AdicionarAZip directly checks that the method itself does nothing on sheet 3,
        // not only that the button is disabled.
        v.vista->AdicionarAZip();
        QVERIFY(v.corrida.dialogos.llamadas.empty());

        // With the archive removed, adding from sheet 2 reports only that the archive was not
        // found.
        std::filesystem::remove(ruta);
        v.Hojas()->setCurrentRow(1);
        v.Boton(QStringLiteral("ADDZIP"))->click();
        QCOMPARE(v.Textos(), std::vector<std::string>{"NO SE HA ENCONTRADO " + zip});
    }

    void salirDevuelveLaVentanaPrincipal() {
        Vista v;
        QVERIFY(v.Abrir());
        v.vista->Mostrar();
        QSignalSpy cerrada(v.vista, &app::VerDecJurada::cerrada);
        // The QPointer turns null when the window is destroyed. QTRY_VERIFY keeps processing
        // events until then, so deletion may happen after the click returns.
        QPointer<app::VerDecJurada> vista = v.vista;
        QCOMPARE(v.Boton(QStringLiteral("SALIR"))->toolTip(), QStringLiteral(" Salir de esta Opción "));
        v.Boton(QStringLiteral("SALIR"))->click();
        QCOMPARE(cerrada.count(), 1);
        // Leaving also takes the sheet out of the main-window area.
        QVERIFY(v.area.findChild<app::VerDecJuradaHoja*>() == nullptr);
        QTRY_VERIFY(vista.isNull());
    }

    void reporteDeOtraVersionNoSeMuestra() {
        ProgramaPrueba p;
        ReportePrueba reporte;
        // A report recorded with a different version string must be refused.
        reporte.version = "TESO DDJJ v 140";
        reporte.Grabar(p.carpeta.ReportesOk() / "VIEJO.DJ");
        QWidget area;
        // Crear returns null, shows one message and leaves no widget in the area.
        QVERIFY(app::VerDecJurada::Crear(p.carpeta, "VIEJO.DJ", p.dialogos, p.impresora, &area) == nullptr);
        QCOMPARE(p.dialogos.Mensajes(), std::vector<std::string>{"LA VERSION DEL APLICATIVO ES INCORRECTA"});
        QVERIFY(area.findChildren<QWidget*>().isEmpty());
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT test class is
// declared in this .cpp file.
QTEST_MAIN(VerDecJuradaTest)
#include "VerDecJuradaTest.moc"

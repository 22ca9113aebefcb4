// The receipt window: a receipt written by the system shown value by value, receipts of
// another version or damaged refused, printing on one page of the PDF printer without the
// buttons, and the printer choice placed beside it.
#include "app/AcuseRec.h"
#include "app/ImpresoraActual.h"
#include "app/Twips.h"
#include "common/CarpetaPrograma.h"
#include "common/LineaCodificada.h"
#include "common/Texto.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"
#include "support/PruebasZip.h"
#include "support/RecepcionPrueba.h"
#include "transfer/Recibo.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace teso;

namespace {

/// Records, at each message, whether the window's buttons were visible then.
class DialogosConVista : public prueba::DialogosGuionados {
public:
    // Set by the test to a probe of the window; while it is unset, messages pass through without a
    // visibility entry.
    std::function<bool()> botonesVisibles;
    std::vector<bool> visiblesAlAvisar;
    void mensaje(const std::string& texto, const std::string& titulo, Icono icono) override {
        // Sampled before the message is passed on, so the value is the window's state at the
        // moment the message is raised.
        if (botonesVisibles) visiblesAlAvisar.push_back(botonesVisibles());
        DialogosGuionados::mensaje(texto, titulo, icono);
    }
};

/// Runs `mirar` on the modal window that `abrir` opens, then closes it. Returns whether a
/// modal window came up at all.
bool ConLaVentanaModal(const std::function<void()>& abrir, const std::function<void(QWidget*)>& mirar) {
    // Becomes true only when the zero-delay timer actually finds a modal window.
    bool vista = false;
    // Timers scoped to the call: one that did not fire must not fire later in another test.
    QTimer buscar;
    buscar.setSingleShot(true);
    // The timer fires once an event loop runs, which is inside the modal loop that `abrir` starts;
    // closing the window there is what lets `abrir` return.
    QObject::connect(&buscar, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // With no modal window the lambda does not retry, so `vista` stays false.
        if (!modal) return;
        vista = true;
        mirar(modal);
        modal->close();
    });
    buscar.start(0);
    // A guard, never reached when the window behaves.
    QTimer guarda;
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    // After 20 seconds any modal window still open is closed, so a window that ignores `close`
    // cannot hang the test run.
    guarda.start(20000);
    abrir();
    // When `abrir` returned without entering a modal loop, the zero-delay timer runs here, finds
    // nothing, and the call reports that no window came up.
    QApplication::processEvents();
    return vista;
}

/// What a poppler tool says about a PDF (`herramienta`, the file, then `resto`).
QString Poppler(const std::string& herramienta, const QString& pdf, const std::string& resto = "") {
    // The PDF path goes through `prueba::Citar` before joining the command line; only the
    // command's text output is returned.
    return QString::fromStdString(
        prueba::Ejecutar(herramienta + " " + prueba::Citar(pdf.toStdString()) + " " + resto).texto);
}

}  // namespace

class AcuseRecTest : public QObject {
    Q_OBJECT
private slots:
    // Saves a receipt for a sample reception into RECIBOS and opens it: the window must be
    // ACUSEREC, sized from twips, show twelve values in order, start with the A4 option checked
    // and carry three labelled buttons.
    void muestraElReciboGrabado() {
        prueba::CarpetaTemporal carpeta;
        const CarpetaPrograma programa(carpeta.Ruta());
        (void)carpeta.Sub("RECIBOS");
        prueba::DialogosGuionados dialogos;
        app::ImpresoraActual impresora(carpeta.Ruta());
        const auto ruta = Recibo::GrabarRecibo(programa, prueba::RecepcionDePrueba(48210), T("PEÑA Y CÍA"), dialogos);
        QVERIFY(ruta.has_value());

        QStringList lineas;
        QString nombre;
        QSize tamano;
        bool a4 = false;
        QStringList controles;
        const bool vista = ConLaVentanaModal(
            [&] { app::AcuseRec::VerRecibo(QString::fromStdString(ruta->string()), dialogos, impresora, nullptr); },
            [&](QWidget* ventana) {
                nombre = ventana->objectName();
                tamano = ventana->size();
                auto* acuse = qobject_cast<app::AcuseRec*>(ventana);
                // If the modal window is not an AcuseRec, the lists stay empty and the comparisons
                // below fail.
                if (!acuse) return;
                // Queries `Linea` for indexes 1 to 12, one per expected value.
                for (int k = 1; k <= 12; ++k) lineas << acuse->Linea(k);
                a4 = acuse->findChild<QRadioButton*>(QStringLiteral("SELEC_HOJA(9)"))->isChecked();
                for (const char* n : {"SELEC_IMPRE", "IMPRIMIR", "SALIR"})
                    if (auto* b = acuse->findChild<QPushButton*>(QString::fromLatin1(n))) controles << b->text();
            });
        QVERIFY(vista);
        QCOMPARE(nombre, QStringLiteral("ACUSEREC"));
        QCOMPARE(tamano, app::TamanoTw(11295, 9195));
        QCOMPARE(lineas, (QStringList{QString::fromUtf8("PEÑA Y CÍA"), "P60004", "2002/12", "Original", "Adicional",
                                      "P60004_3895_122002_OA.ZIP", "lunes, 2 de diciembre de 2002  09:05:07", "48213",
                                      "P60004_3895_122002_OA.ZIP", "domingo, 15 de junio de 2003  14:32:00", "48210",
                                      "BINARIO"}));
        QVERIFY(a4);
        QCOMPARE(controles, (QStringList{"Selecc Impresora", "Imprimir", "Salir"}));
    }

    // Each case writes X.REC and expects no window and exactly one message: a version line other
    // than the current one, a first line that cannot be decoded, and a file with 2 of the 13 lines
    // a receipt needs.
    void reciboAjenoODanadoNoAbreLaVentana() {
        prueba::CarpetaTemporal carpeta;
        app::ImpresoraActual impresora(carpeta.Ruta());
        const struct {
            const char* caso;
            std::string bytes;
            std::string mensaje;
        } casos[] = {
            {"otra version", CodificarLinea("v 140") + "\r\n" + CodificarLinea("X") + "\r\n",
             "ESTE ACUSE RECIBO NO CORRESPONDE A LA VERSION ACTUAL"},
            {"no codificado", "TESO v 141\r\n",
             T("ERROR AL GENERAR EL REPORTE\r\rEL ARCHIVO X.REC ESTÁ DAÑADO O INCOMPLETO:\rLA LÍNEA 1 (BYTE 1) NO SE "
               "PUEDE DECODIFICAR")},
            {"cortado", CodificarLinea("v 141") + "\r\n" + CodificarLinea("X") + "\r\n",
             T("ERROR AL GENERAR EL REPORTE\r\rEL ARCHIVO X.REC ESTÁ DAÑADO O INCOMPLETO:\rTIENE 2 LÍNEAS Y UN ACUSE "
               "DE RECIBO TIENE 13")},
        };
        for (const auto& c : casos) {
            // A fresh recorder for each case, so `Mensajes` holds only that case's message.
            prueba::DialogosGuionados dialogos;
            const auto ruta = carpeta.Ruta() / "X.REC";
            prueba::EscribirArchivo(ruta, c.bytes);
            const bool vista = ConLaVentanaModal(
                [&] { app::AcuseRec::VerRecibo(QString::fromStdString(ruta.string()), dialogos, impresora, nullptr); },
                [](QWidget*) {});
            // The case name labels a failure.
            QVERIFY2(!vista, c.caso);
            QCOMPARE(dialogos.Mensajes(), std::vector<std::string>{c.mensaje});
        }
    }

    // Prints once for each paper option to the PDF printer and checks each file: one page of the
    // chosen size, the receipt's values present, no control captions, and the controls visible
    // again afterwards.
    void imprimeUnaPaginaSinLosBotones() {
        prueba::CarpetaTemporal carpeta;
        app::ImpresoraActual impresora(carpeta.Ruta());
        // With the PDF printer chosen, each print leaves a file that `UltimoPdf` names and poppler
        // can read.
        QVERIFY(impresora.Elegir(app::ImpresoraActual::NombrePdf()));
        DialogosConVista dialogos;
        const auto valores = [] {
            Recibo::Valores v;
            const auto lineas = Recibo::Lineas(prueba::RecepcionDePrueba(48210), "MUNICIPALIDAD DE EJEMPLO",
                                               "P60004_3895_122002_OA.REC");
            // The first element of the `Lineas` result is skipped; the rest fill `Valores` in
            // order.
            std::copy(lineas.begin() + 1, lineas.end(), v.begin());
            return v;
        }();
        app::AcuseRec ventana(valores, dialogos, impresora);
        ventana.show();
        const QStringList nombres{"SALIR", "IMPRIMIR", "SELEC_IMPRE", "SELEC_HOJA(9)", "SELEC_HOJA(5)"};
        const auto visibles = [&] {
            bool alguno = false;
            for (const auto& n : nombres) alguno = alguno || ventana.findChild<QWidget*>(n)->isVisible();
            return alguno;
        };
        // Installed after the window is shown, so each message records whether any of the five
        // controls was visible when it was raised.
        dialogos.botonesVisibles = visibles;

        const struct {
            const char* opcion;
            const char* tamano;
        } papeles[] = {{"SELEC_HOJA(9)", "pts (A4)"}, {"SELEC_HOJA(5)", "612 x 1008 pts"}};
        std::vector<std::string> avisos;  // each names its file
        for (const auto& papel : papeles) {
            QTest::mouseClick(ventana.findChild<QRadioButton*>(QString::fromLatin1(papel.opcion)), Qt::LeftButton);
            QTest::mouseClick(ventana.findChild<QPushButton*>(QStringLiteral("IMPRIMIR")), Qt::LeftButton);
            const QString pdf = QString::fromStdString(impresora.UltimoPdf().string());
            QVERIFY(QFile::exists(pdf));
            avisos.push_back("IMPRESION ENVIADA A PDF EN LA CARPETA DEL PROGRAMA\r" + pdf.toStdString());
            const QString info = Poppler("pdfinfo", pdf);
            // Exactly one page, and `pdfinfo` must report the page size that belongs to the option
            // just clicked.
            QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
            QVERIFY2(info.contains(QString::fromLatin1(papel.tamano)), qPrintable(info));
            const QString texto = Poppler("pdftotext -layout", pdf, "-");
            for (const char* visto :
                 {"Acuse de Recibo", "MUNICIPALIDAD DE EJEMPLO", "P60004_3895_122002_OA.ZIP", "2002/12", "Adicional",
                  "48213", "BINARIO", "Modo de Transferencia", "TESO DDJJ 2012 VERSION 1.4"})
                QVERIFY2(texto.contains(QString::fromLatin1(visto)),
                         qPrintable(QString::fromLatin1(visto) + "\n" + texto));
            QVERIFY(texto.contains(QString::fromUtf8("domingo, 15 de junio de 2003")));
            // None of these captions may reach the printed text.
            for (const char* oculto : {"Imprimir", "Salir", "Selecc", "Legal"})
                QVERIFY2(!texto.contains(QString::fromLatin1(oculto)), oculto);
            // Once printing is over, at least one control is shown again.
            QVERIFY(visibles());
        }
        QCOMPARE(dialogos.Mensajes(), avisos);
        // The notice carries the title " OK".
        QCOMPARE(dialogos.llamadas[0].titulo, std::string(" OK"));
        // Both print notices were raised while none of the five controls was visible.
        QCOMPARE(dialogos.visiblesAlAvisar, std::vector<bool>(2, false));
        // The last option clicked, SELEC_HOJA(5), leaves the window with Legal paper.
        QCOMPARE(ventana.PapelElegido(), app::Papel::Legal);
    }

    // Clicking SELEC_IMPRE opens IMP_SELECC as a modal window whose corner is placed relative to
    // the receipt window.
    void seleccionDeImpresoraJuntoALaVentana() {
        prueba::CarpetaTemporal carpeta;
        app::ImpresoraActual impresora(carpeta.Ruta());
        prueba::DialogosGuionados dialogos;
        app::AcuseRec ventana(Recibo::Valores{}, dialogos, impresora);
        ventana.show();
        QPoint esquina;
        QString nombre;
        const bool vista = ConLaVentanaModal(
            [&] { QTest::mouseClick(ventana.findChild<QPushButton*>(QStringLiteral("SELEC_IMPRE")), Qt::LeftButton); },
            [&](QWidget* modal) {
                nombre = modal->objectName();
                esquina = modal->pos();
            });
        QVERIFY(vista);
        QCOMPARE(nombre, QStringLiteral("IMP_SELECC"));
        // The expected corner is 5400 twips left of the window's right edge and 650 twips below
        // its top, converted with `Px` and mapped to screen coordinates.
        QCOMPARE(esquina, ventana.mapToGlobal(QPoint(ventana.width() - app::Px(5400), app::Px(650))));
    }
};

QTEST_MAIN(AcuseRecTest)
#include "AcuseRecTest.moc"

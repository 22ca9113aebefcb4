// The small screens: employer form, About, information, printer choice and counts summary.
#include "app/AcercaDe.h"
#include "app/CajaTexto.h"
#include "app/FormEmpleador.h"
#include "app/ImpSelecc.h"
#include "app/Info.h"
#include "app/Inicial.h"
#include "app/ResumenLC.h"
#include "common/Texto.h"
#include "support/ProgramaPrueba.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace teso;
using namespace teso::prueba;

namespace {

// Clears each box before typing, so what is checked is the result of that box's key filter on
// valores[i], not text already there; boxes past valores.size() are left untouched.
void Teclear(app::FormEmpleador* form, const QStringList& valores) {
    for (int i = 0; i < valores.size(); ++i) {
        form->Caja(i)->clear();
        QTest::keyClicks(form->Caja(i), valores[i]);
    }
}

}  // namespace

class PantallasTest : public QObject {
    Q_OBJECT
private slots:
    // Key filters traced: the code box keeps the leading p, upper-cased, and the digits of
    // "p6x0.0a04", giving P60004; the CUIT box keeps digits only, so "30-5006a0004" gives
    // 3050060004.
    void empleadorTeclasYMayusculas() {
        ProgramaPrueba p;
        app::FormEmpleador form(p.carpeta, p.dialogos);
        QTest::keyClicks(form.Caja(0), "p6x0.0a04");
        QCOMPARE(form.Caja(0)->text(), QStringLiteral("P60004"));
        QTest::keyClicks(form.Caja(5), "30-5006a0004");
        QCOMPARE(form.Caja(5)->text(), QStringLiteral("3050060004"));
        // Accented keys arrive as text without an ASCII key code.
        for (const QChar c : QString::fromUtf8("municipalidad ñandú")) {
            // Key_unknown with only text stands for an accented key; the name box still takes it
            // and upper-cases it, ñ to Ñ and ú to Ú.
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(form.Caja(1), &tecla);
        }
        QCOMPARE(form.Caja(1)->text(), QString::fromUtf8("MUNICIPALIDAD ÑANDÚ"));
        QCOMPARE(form.Caja(1)->maxLength(), 40);
        QCOMPARE(form.Caja(2)->maxLength(), 30);
        QCOMPARE(form.Caja(3)->maxLength(), 20);
        QCOMPARE(form.Caja(4)->maxLength(), 6);
    }

    void empleadorRechazos_data() {
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("caja");
        // bueno is a valid row and con swaps one of its fields, so each row carries a single fault
        // except the third.
        const QStringList bueno{"P60004", "MUNI", "CALLE", "PUEBLO", "6300", "30500600043"};
        auto con = [&bueno](int i, const QString& valor) {
            QStringList v = bueno;
            v[i] = valor;
            return v;
        };
        QTest::newRow("código con dígito") << con(0, "600040") << "CODIGO DE EMPLEADOR ERRONEO" << 0;
        QTest::newRow("código corto") << con(0, "P6000") << "CODIGO DE EMPLEADOR ERRONEO" << 0;
        QStringList sinNombre = con(1, "");
        sinNombre[5] = "20123456786";
        // Empty name and bad CUIT together: only the name message is expected and the focus goes
        // to box 1, so checking stops at the first fault in box order.
        QTest::newRow("sin nombre y cuit malo") << sinNombre << "DEBE INGRESAR NOMBRE DE EMPLEADOR" << 1;
        // A CUIT starting with 20 is rejected, with a message holding Nº, a non-ASCII sign.
        QTest::newRow("cuit personal") << con(5, "20500600043") << QString::fromUtf8("Nº DE CUIT INCORRECTO") << 5;
    }
    void empleadorRechazos() {
        QFETCH(QStringList, valores);
        QFETCH(QString, mensaje);
        QFETCH(int, caja);
        ProgramaPrueba p;
        // A previous employer is on file so the test can show that a rejection leaves it
        // untouched.
        p.Empleador("M10001;ANTERIOR;A;B;1;30500600043");
        app::FormEmpleador form(p.carpeta, p.dialogos);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        Teclear(&form, valores);
        QVERIFY(!form.Confirmar());
        QCOMPARE(p.dialogos.llamadas.size(), 1u);
        // The recorded text goes through Utf8() before becoming a QString, which keeps the Nº row
        // comparable.
        QCOMPARE(QString::fromStdString(Utf8(p.dialogos.llamadas[0].texto)), mensaje);
        QCOMPARE(p.dialogos.llamadas[0].titulo, std::string(" ERROR"));
        // The faulty box gets the focus; the wait for an active window above makes focusWidget
        // meaningful.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.Caja(caja)));
        QCOMPARE(LeerArchivo(p.programa / "EMPLEADOR.TXT"), std::string("M10001;ANTERIOR;A;B;1;30500600043\r\n"));
    }

    void empleadorConfirmaYActualizaLaPantalla() {
        ProgramaPrueba p;
        p.Empleador("M10001;ANTERIOR;A;B;1;30500600043");
        auto& principal = p.Principal();
        principal.AbrirEmpleador();
        // While the form is open the SALIR action is disabled; a confirmed save enables it again.
        QVERIFY(!principal.Accion("SALIR")->isEnabled());
        app::FormEmpleador* form = principal.Empleador();
        QCOMPARE(form->Caja(1)->text(), QStringLiteral("ANTERIOR"));
        Teclear(form, {"p60004", "municipalidad", "av. san martin 1250", "villa", "6300", "30500600043"});
        QVERIFY(form->Confirmar());
        // Saved upper-cased, fields joined by semicolons and the line ended by \r\n.
        QCOMPARE(LeerArchivo(p.programa / "EMPLEADOR.TXT"),
                 std::string("P60004;MUNICIPALIDAD;AV. SAN MARTIN 1250;VILLA;6300;30500600043\r\n"));
        QCOMPARE(p.dialogos.llamadas.back().texto, std::string("EMPLEADOR OK"));
        QCOMPARE(p.dialogos.llamadas.back().titulo, std::string(" OK"));
        QCOMPARE(Hijo<QLabel>(principal.PantallaInicial(), "CODEMP")->text(), QStringLiteral("P60004"));
        QCOMPARE(Hijo<QLabel>(principal.PantallaInicial(), "NOMEMP")->text(), QStringLiteral("MUNICIPALIDAD"));
        // The CUIT is shown split 2-8-1: 30500600043 becomes 30-50060004-3.
        QCOMPARE(Hijo<QLabel>(principal.PantallaInicial(), "NUCUIT")->text(), QStringLiteral("30-50060004-3"));
        QVERIFY(principal.Accion("SALIR")->isEnabled());

        // Opened again, the form shows what the file holds.
        principal.AbrirEmpleador();
        QCOMPARE(principal.Empleador()->Caja(2)->text(), QStringLiteral("AV. SAN MARTIN 1250"));
        QCOMPARE(principal.Empleador()->Caja(5)->text(), QStringLiteral("30500600043"));
    }

    // A five-field line still loads; the missing CUIT leaves box 5 empty.
    void empleadorDeCincoCampos() {
        ProgramaPrueba p;
        p.Empleador("P60004;MUNI;CALLE;PUEBLO;6300");
        app::FormEmpleador form(p.carpeta, p.dialogos);
        form.Cargar();
        QCOMPARE(form.Caja(4)->text(), QStringLiteral("6300"));
        QCOMPARE(form.Caja(5)->text(), QString());
    }

    // Mode 0 runs a 3000 ms timer and shows Label14; mode 1 has no timer and shows the Label6
    // prompt, and any key then accepts the dialog.
    void acercaDeEnSusDosModos() {
        app::AcercaDe inicio;
        inicio.Preparar(0);
        QVERIFY(inicio.Reloj()->isActive());
        QCOMPARE(inicio.Reloj()->interval(), 3000);
        QVERIFY(!Hijo<QLabel>(&inicio, "Label6")->isVisibleTo(&inicio));
        QVERIFY(Hijo<QLabel>(&inicio, "Label14")->isVisibleTo(&inicio));
        QCOMPARE(Hijo<QLabel>(&inicio, "Label14")->text(), QStringLiteral("Consulte  Manual de Usuario"));

        app::AcercaDe menu;
        menu.Preparar(1);
        QVERIFY(!menu.Reloj()->isActive());
        QVERIFY(Hijo<QLabel>(&menu, "Label6")->isVisibleTo(&menu));
        QVERIFY(!Hijo<QLabel>(&menu, "Label14")->isVisibleTo(&menu));
        QCOMPARE(Hijo<QLabel>(&menu, "Label6")->text(),
                 QString::fromUtf8("Presione una tecla o Click aquí para salir"));
        QCOMPARE(Hijo<QLabel>(&menu, "Label3")->text(), QString::fromUtf8("Versión 1.4  (Años anteriores 2003)"));
        // A key closes it.
        menu.show();
        QTest::keyClick(&menu, Qt::Key_A);
        QVERIFY(!menu.isVisible());
        QCOMPARE(menu.result(), int(QDialog::Accepted));
    }

    void acercaDeSeCierraSolo() {
        app::AcercaDe inicio;
        QElapsedTimer reloj;
        reloj.start();
        // Ac_de(0) blocks until the dialog ends; this 10 s reject makes the result Rejected if the
        // 3 s timer never fires, so the test fails instead of hanging.
        QTimer::singleShot(10000, &inicio, &QDialog::reject);  // a guard, never reached when it works
        inicio.Ac_de(0);
        QCOMPARE(inicio.result(), int(QDialog::Accepted));
        QVERIFY(reloj.elapsed() >= 2000);  // by its own timer, not at once (coarse timers may fire a little early)
    }

    void informacion() {
        ProgramaPrueba p;
        app::Info info(p.carpeta);
        // Info shows the program folder and its ENVIOS subfolder, and a non-empty, read-only
        // NOM_EQUIP field.
        QCOMPARE(Hijo<QLineEdit>(&info, "PATH_TESO")->text(), QString::fromStdString(p.programa.string()));
        QCOMPARE(Hijo<QLineEdit>(&info, "PATH_ENVIOS")->text(),
                 QString::fromStdString(p.programa.string()) + "/ENVIOS");
        QVERIFY(!Hijo<QLineEdit>(&info, "NOM_EQUIP")->text().isEmpty());
        QVERIFY(Hijo<QLineEdit>(&info, "NOM_EQUIP")->isReadOnly());
    }

    void seleccionDeImpresora() {
        ProgramaPrueba p;
        app::ImpSelecc pantalla(p.impresora, p.dialogos);
        auto* lista = Hijo<QListWidget>(&pantalla, "LISTIMPRE");
        auto* establecer = Hijo<QPushButton>(&pantalla, "EST_PRED");
        // The PDF printer is always there and, with no system printer, current.
        QCOMPARE(lista->item(lista->count() - 1)->text(), app::ImpresoraActual::NombrePdf());
        QCOMPARE(pantalla.IndiceActual(), lista->count() - 1);
        QCOMPARE(lista->currentRow(), pantalla.IndiceActual());
        QVERIFY(!establecer->isEnabled());
        QCOMPARE(Hijo<QLabel>(&pantalla, "Label2")->text(), p.impresora.Nombre());
        QCOMPARE(Hijo<QPushButton>(&pantalla, "UNLO")->toolTip(), QStringLiteral(" Cerrar "));
        // A printer that cannot be chosen leaves the current one.
        QVERIFY(!p.impresora.Elegir("NO EXISTE"));
        QCOMPARE(p.impresora.Nombre(), app::ImpresoraActual::NombrePdf());
    }

    void impresoraPdfEscribeEnLaCarpetaDelPrograma() {
        ProgramaPrueba p;
        // Each Preparar makes a PDF in the IMPRESIONES folder of the program; the second file name
        // starts with the job name and an underscore.
        auto impresora = p.impresora.Preparar(app::Papel::Legal, "PRUEBA");
        QVERIFY(impresora);
        QCOMPARE(p.impresora.UltimoPdf().parent_path(), p.programa / "IMPRESIONES");
        auto segunda = p.impresora.Preparar(app::Papel::A4, "PRUEBA");
        QVERIFY(segunda);
        QVERIFY(p.impresora.UltimoPdf().filename().string().rfind("PRUEBA_", 0) == 0);
    }

    void resumenDeTablas() {
        ResumenTablas resumen{
            "INFORMACION FINAL C/ERRORES",
            {{"DATOSEMP", "1", "1"}, {"AFILIADO", "1.234", "1.234"}, {"REVISTA", "2", "0"}, {"SALARIO", "9", "9"}},
            "ERROR!!. Hay al menos una tabla que no capturó Registros"};
        // The message is converted by DesdeUtf8 before the window is built, and Mensaje() must
        // give back the original UTF-8 text.
        resumen.mensaje = texto::DesdeUtf8(resumen.mensaje);
        app::ResumenLC ventana(resumen);
        QCOMPARE(ventana.Titulo(), QStringLiteral("INFORMACION FINAL C/ERRORES"));
        QCOMPARE(ventana.Mensaje(), QString::fromUtf8("ERROR!!. Hay al menos una tabla que no capturó Registros"));
        // Celda(row, column) counts from 0, with column 0 for the table name: row 1 is AFILIADO,
        // row 2 is REVISTA, whose second count is 0, and row 7, past the four tables, is empty.
        QCOMPARE(ventana.Celda(1, 1), QStringLiteral("1.234"));
        QCOMPARE(ventana.Celda(2, 2), QStringLiteral("0"));
        QCOMPARE(Hijo<QLabel>(&ventana, "CTASA(1)")->text(), QStringLiteral("9"));
        QCOMPARE(Hijo<QLabel>(&ventana, "NTABLA(0)")->text(), QStringLiteral("DATOSEMP"));
        QCOMPARE(ventana.Celda(7, 1), QString());
        // exec() blocks in its own event loop, so the click is queued with a zero timer beforehand
        // and runs inside that loop, accepting the dialog.
        QTimer::singleShot(0, Hijo<QPushButton>(&ventana, "ACEPTAR"), &QPushButton::click);
        QCOMPARE(ventana.exec(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(PantallasTest)
#include "PantallasTest.moc"

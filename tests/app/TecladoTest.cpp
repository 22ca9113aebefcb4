// The keys of the desktop: Enter presses the focused button of every form, Esc leaves a form
// as its "Salir" does, and the printer is chosen without the mouse.
#include "app/AcuseRec.h"
#include "app/CajaTexto.h"
#include "app/ConfigurarServidor.h"
#include "app/FormEmpleador.h"
#include "app/ImpSelecc.h"
#include "app/Info.h"
#include "app/Inicial.h"
#include "app/ResumenLC.h"
#include "app/Transfer.h"
#include "app/support/ProgramaPrueba.h"
#include "transfer/Recibo.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace teso;
using namespace teso::prueba;

namespace {

// Each box is cleared and then typed into key by key, so whatever the box does with keystrokes
// applies; the saved line in enterConfirmaElEmpleador shows lower-case input stored upper-case.
void Teclear(app::FormEmpleador& form, const QStringList& valores) {
    for (int i = 0; i < valores.size(); ++i) {
        form.Caja(i)->clear();
        QTest::keyClicks(form.Caja(i), valores[i]);
    }
}

/// The form named `nombre`, as the program builds it, on the program folder of `p`.
std::unique_ptr<QWidget> Formulario(const QString& nombre, ProgramaPrueba& p) {
    if (nombre == "EMPLEADOR") return std::make_unique<app::FormEmpleador>(p.carpeta, p.dialogos);
    if (nombre == "IMP_SELECC") return std::make_unique<app::ImpSelecc>(p.impresora, p.dialogos);
    if (nombre == "INFO") return std::make_unique<app::Info>(p.carpeta);
    // ACUSE_REC and RESUMEN_LC are built on empty or minimal values, enough for the form to exist
    // and carry its buttons.
    if (nombre == "ACUSE_REC") return std::make_unique<app::AcuseRec>(Recibo::Valores{}, p.dialogos, p.impresora);
    if (nombre == "RESUMEN_LC") return std::make_unique<app::ResumenLC>(ResumenTablas{"INFORMACION FINAL OK", {}, ""});
    if (nombre == "TRANSFER")
        return std::make_unique<app::Transfer>(QStringLiteral("P60004_1234_122002_OA.ZIP"), p.carpeta,
                                               app::OrigenTransfer{p.carpeta.Raiz().string(), "MUNICIPALIDAD"},
                                               p.dialogos, p.impresora);
    if (nombre == "CONFIGURAR_SERVIDOR") return std::make_unique<app::ConfigurarServidor>(p.carpeta, p.dialogos);
    // Any other name gives nullptr, which callers catch with QVERIFY before use.
    return nullptr;
}

}  // namespace

class TecladoTest : public QObject {
    Q_OBJECT
private slots:
    // Qt presses a focused autoDefault button on Enter, so every push button of the main window
    // and of all seven forms must have it set. Counting them and requiring more than 20 keeps a
    // walk that found almost nothing from passing.
    void todosLosBotonesTomanEnter() {
        ProgramaPrueba p;
        qsizetype vistos = 0;
        const auto revisar = [&vistos](const QWidget& form) {
            for (const QPushButton* boton : form.findChildren<QPushButton*>()) {
                ++vistos;
                QVERIFY2(boton->autoDefault(), qPrintable(form.objectName() + ": " + boton->objectName()));
            }
        };
        revisar(p.Principal());
        for (const char* nombre :
             {"EMPLEADOR", "IMP_SELECC", "INFO", "ACUSE_REC", "RESUMEN_LC", "TRANSFER", "CONFIGURAR_SERVIDOR"}) {
            const auto form = Formulario(QString::fromLatin1(nombre), p);
            QVERIFY(form);
            revisar(*form);
        }
        QVERIFY(vistos > 20);
    }

    // qWaitForWindowActive is needed because key events follow the focus only in an active window.
    // Enter in a number box moves the focus on instead of verifying: two Enters carry it from
    // text1(0) to VERIFICA with no click, and only the third, on the button, presses it once.
    void losNumerosYEnterVerifican() {
        ProgramaPrueba p;
        app::Inicial* inicial = p.Principal().PantallaInicial();
        p.Principal().show();
        QVERIFY(QTest::qWaitForWindowActive(&p.Principal()));
        auto* verificar = Hijo<QPushButton>(inicial, "VERIFICA");
        QSignalSpy presionado(verificar, &QPushButton::clicked);
        auto* ddjj = Hijo<app::CajaTexto>(inicial, "text1(0)");
        ddjj->setFocus();
        QTest::keyClicks(ddjj, "1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(verificar));
        QCOMPARE(presionado.count(), 0);
        QTest::keyClick(verificar, Qt::Key_Return);
        QCOMPARE(presionado.count(), 1);
        // The run did start: it asked or said something.
        QVERIFY(!p.dialogos.llamadas.empty());
    }

    // Key_Enter is the keypad key and Key_Return the main one, and the confirm button answers this
    // one too. It writes EMPLEADOR.TXT with the fields upper-cased, joined by ';' and ending in
    // CRLF, says EMPLEADOR OK and hides the form.
    void enterConfirmaElEmpleador() {
        ProgramaPrueba p;
        app::FormEmpleador form(p.carpeta, p.dialogos);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        Teclear(form, {"p60004", "muni", "calle", "pueblo", "6300", "30500600043"});
        auto* confirmar = Hijo<QPushButton>(&form, "CONFIRMAR");
        confirmar->setFocus();
        QTest::keyClick(confirmar, Qt::Key_Enter);
        QCOMPARE(LeerArchivo(p.programa / "EMPLEADOR.TXT"),
                 std::string("P60004;MUNI;CALLE;PUEBLO;6300;30500600043\r\n"));
        QCOMPARE(p.dialogos.Mensajes(), std::vector<std::string>{"EMPLEADOR OK"});
        QVERIFY(!form.isVisible());
    }

    void escCierraComoSalir_data() {
        QTest::addColumn<QString>("formulario");
        for (const char* nombre : {"EMPLEADOR", "IMP_SELECC", "INFO", "ACUSE_REC", "RESUMEN_LC"})
            QTest::newRow(nombre) << QString::fromLatin1(nombre);
    }
    void escCierraComoSalir() {
        QFETCH(QString, formulario);
        ProgramaPrueba p;
        const auto form = Formulario(formulario, p);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Esc goes to the focused widget, or to the form itself when nothing inside has focus; the
        // form must hide with no dialog at all.
        QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(foco, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
        QVERIFY(p.dialogos.llamadas.empty());
    }

    void impresoraElegidaConElTeclado() {
        ProgramaPrueba p;
        app::ImpresoraActual impresora(p.programa, {"OFICINA", "DEPOSITO"});
        QCOMPARE(impresora.Nombre(), app::ImpresoraActual::NombrePdf());
        app::ImpSelecc pantalla(impresora, p.dialogos);
        pantalla.show();
        QVERIFY(QTest::qWaitForWindowActive(&pantalla));
        auto* lista = Hijo<QListWidget>(&pantalla, "LISTIMPRE");
        auto* establecer = Hijo<QPushButton>(&pantalla, "EST_PRED");
        QVERIFY(!establecer->isEnabled());

        // Alt+I reaches the list; an arrow chooses; Alt+E sets it.
        QTest::keyClick(&pantalla, Qt::Key_I, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(lista));
        QTest::keyClick(lista, Qt::Key_Up);
        QCOMPARE(lista->currentItem()->text(), QStringLiteral("DEPOSITO"));
        QVERIFY(establecer->isEnabled());
        // QTRY_COMPARE keeps processing events until the name changes or its timeout passes, since
        // the mnemonic's click does not land at once.
        QTest::keyClick(&pantalla, Qt::Key_E, Qt::AltModifier);
        // A mnemonic presses its button as a click does, after the button is seen down.
        QTRY_COMPARE(impresora.Nombre(), QStringLiteral("DEPOSITO"));
        QCOMPARE(Hijo<QLabel>(&pantalla, "Label2")->text(), QStringLiteral("DEPOSITO"));
        QVERIFY(!establecer->isEnabled());

        // Or Tab to the button and Enter.
        lista->setFocus();
        // In the second way, Up from the list reaches OFICINA, Tab puts focus on EST_PRED and
        // Return sets the printer, while the screen stays open.
        QTest::keyClick(lista, Qt::Key_Up);
        QVERIFY(establecer->isEnabled());
        QTest::keyClick(lista, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(establecer));
        QTest::keyClick(establecer, Qt::Key_Return);
        QCOMPARE(impresora.Nombre(), QStringLiteral("OFICINA"));
        QVERIFY(pantalla.isVisible());
        QVERIFY(p.dialogos.llamadas.empty());
    }
};

// QTEST_MAIN builds the application and runs each private slot in turn.
QTEST_MAIN(TecladoTest)
#include "TecladoTest.moc"

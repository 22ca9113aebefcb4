// Every form drawn whole: no caption larger than its box, and the employer form opaque over
// the main screen. Run at scale 100 % and, by a second test entry, 200 %.
#include "app/AcercaDe.h"
#include "app/AcuseRec.h"
#include "app/FormEmpleador.h"
#include "app/ImpSelecc.h"
#include "app/Info.h"
#include "app/Inicial.h"
#include "app/ResumenLC.h"
#include "app/Twips.h"
#include "app/support/ProgramaPrueba.h"
#include "transfer/Recibo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace teso;
using namespace teso::prueba;

namespace {

/// The first caption of `ventana` that its box cuts, with the sizes; empty when all fit.
QString Recortado(const QWidget& ventana) {
    for (const QLabel* e : ventana.findChildren<QLabel*>()) {
        if (!e->isVisibleTo(&ventana) || e->text().isEmpty() || !e->pixmap().isNull()) continue;
        const QRect caja = e->contentsRect();
        QString texto = e->text();
        if (e->buddy()) texto.remove('&');
        const QFontMetrics m(e->font());
        // One line is measured by its ink (capitals leave the descent free); wrapped lines by
        // their full height.
        const bool unaLinea = !e->wordWrap() || m.horizontalAdvance(texto) <= caja.width();
        const QRect necesario = unaLinea ? QRect(0, 0, m.horizontalAdvance(texto), m.tightBoundingRect(texto).height())
                                         : m.boundingRect(QRect(0, 0, caja.width(), 100000), Qt::TextWordWrap, texto);
        if (necesario.width() > caja.width() || necesario.height() > caja.height())
            return e->objectName() + QStringLiteral(" \"%1\": %2x%3 en %4x%5")
                                         .arg(texto)
                                         .arg(necesario.width())
                                         .arg(necesario.height())
                                         .arg(caja.width())
                                         .arg(caja.height());
    }
    for (const QAbstractButton* b : ventana.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&ventana) || b->text().isEmpty()) continue;
        QString texto = b->text();
        texto.remove('&');
        const int ancho = QFontMetrics(b->font()).horizontalAdvance(texto);
        // Checkable boxes put their mark before the text.
        const int marca = qobject_cast<const QPushButton*>(b) ? 4 : 20;
        if (ancho + marca > b->width()) return b->objectName() + QStringLiteral(" \"%1\"").arg(texto);
    }
    return {};
}

/// The forms that open on their own, as the program builds them.
std::unique_ptr<QWidget> Formulario(const QString& nombre, ProgramaPrueba& p) {
    if (nombre == "EMPLEADOR") return std::make_unique<app::FormEmpleador>(p.carpeta, p.dialogos);
    if (nombre == "IMP_SELECC") return std::make_unique<app::ImpSelecc>(p.impresora, p.dialogos);
    if (nombre == "INFO") return std::make_unique<app::Info>(p.carpeta);
    if (nombre == "ACUSE_REC") return std::make_unique<app::AcuseRec>(Recibo::Valores{}, p.dialogos, p.impresora);
    if (nombre == "RESUMEN_LC")
        return std::make_unique<app::ResumenLC>(
            ResumenTablas{"INFORMACION FINAL C/ERRORES",
                          {{"DATOSEMP", "1", "1"}, {"AFILIADO", "1.234", "1.234"}},
                          "ERROR!!. Hay al menos una tabla que no capturó Registros"});
    if (nombre == "ACERCA_DE(0)" || nombre == "ACERCA_DE(1)") {
        auto acerca = std::make_unique<app::AcercaDe>();
        acerca->Preparar(nombre.endsWith("(1)") ? 1 : 0);
        acerca->Reloj()->stop();
        return acerca;
    }
    return nullptr;
}

}  // namespace

class FormasEnterasTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setFont(app::FuenteFormulario()); }

    void nadaRecortado_data() {
        QTest::addColumn<QString>("formulario");
        for (const char* nombre :
             {"EMPLEADOR", "IMP_SELECC", "INFO", "ACUSE_REC", "RESUMEN_LC", "ACERCA_DE(0)", "ACERCA_DE(1)"})
            QTest::newRow(nombre) << QString::fromLatin1(nombre);
    }
    void nadaRecortado() {
        QFETCH(QString, formulario);
        ProgramaPrueba p;
        const auto form = Formulario(formulario, p);
        QVERIFY(form);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QString recorte = Recortado(*form);
        QVERIFY2(recorte.isEmpty(), qPrintable(recorte));
    }

    void pantallaPrincipalEntera() {
        ProgramaPrueba p;
        p.Empleador("P60004;MUNICIPALIDAD DE EJEMPLO;AV. SAN MARTIN 1250;VILLA EJEMPLO;6300;30500600043");
        p.Principal().show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.Principal()));
        const QString recorte = Recortado(*p.Principal().PantallaInicial());
        QVERIFY2(recorte.isEmpty(), qPrintable(recorte));
    }

    void empleadorOpacoSobreLaPantalla() {
        ProgramaPrueba p;
        auto& principal = p.Principal();
        principal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal));
        principal.AbrirEmpleador();
        app::FormEmpleador* form = principal.Empleador();
        QApplication::processEvents();
        const QImage imagen = form->grab().toImage();
        const QImage sobre = principal.grab(QRect(form->mapTo(&principal, QPoint(0, 0)), form->size())).toImage();
        QCOMPARE(sobre.size(), imagen.size());
        // What the form shows over the main screen is what it shows alone: nothing shines through.
        int distintos = 0;
        for (int y = 0; y < imagen.height(); y += 2)
            for (int x = 0; x < imagen.width(); x += 2)
                if (imagen.pixel(x, y) != sobre.pixel(x, y)) ++distintos;
        QCOMPARE(distintos, 0);
        // Its own background, the form's colour, in a spot without controls.
        const QPoint libre(form->width() - app::Px(300), form->height() - app::Px(200));
        QCOMPARE(QColor(sobre.pixel(libre * sobre.devicePixelRatio())), QColor(0xff, 0xff, 0xe0));
    }
};

QTEST_MAIN(FormasEnterasTest)
#include "FormasEnterasTest.moc"

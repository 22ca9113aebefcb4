// No English word reaches the user: Qt's own texts (standard dialogs, context menus) come
// from its Spanish translation and every screen's captions are the system's.
#include "app/DialogosQt.h"
#include "app/TraduccionesQt.h"
#include "app/support/ProgramaPrueba.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace teso;
using namespace teso::prueba;

namespace {

/// Words Qt shows in English when its translation is missing.
const QRegularExpression kIngles(QStringLiteral(
    "\\b(OK|Cancel|Close|Apply|Open|Save|Undo|Redo|Copy|Paste|Cut|Delete|Select|All|Scroll|Here|Help|Print|Yes|"
    "Browse|Left|Right|Top|Bottom|Page|Up|Down|Edge|Insert|Unicode|Character)\\b"));

// Collects each non-separator action's caption, cut at the tab before its shortcut, and the
// action's tooltip.
QStringList TextosDeMenu(const QMenu& menu) {
    QStringList textos;
    for (const QAction* accion : menu.actions())
        if (!accion->isSeparator()) textos << accion->text().section('\t', 0, 0) << accion->toolTip();
    return textos;
}

/// The captions, titles and tooltips of `ventana` and of all its children.
QStringList TextosVisibles(const QWidget& ventana) {
    // The window's own title and tooltip come first; `findChildren` searches recursively, so
    // nested widgets are included.
    QStringList textos{ventana.windowTitle(), ventana.toolTip()};
    for (const QWidget* w : ventana.findChildren<QWidget*>()) {
        textos << w->toolTip() << w->windowTitle();
        if (const auto* e = qobject_cast<const QLabel*>(w)) textos << e->text();
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) textos << b->text();
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) textos << g->title();
        if (const auto* c = qobject_cast<const QLineEdit*>(w)) textos << c->placeholderText();
        // Menu bars contribute only their top-level captions, not the items inside each menu.
        if (const auto* m = qobject_cast<const QMenuBar*>(w))
            for (const QAction* a : m->actions()) textos << a->text();
    }
    return textos;
}

// Returns the first text that contains an English word, or an empty string when none does, so a
// failure message names the offending text.
QString Ingles(const QStringList& textos) {
    for (const QString& t : textos)
        if (kIngles.match(t).hasMatch()) return t;
    return {};
}

}  // namespace

class EspanolTest : public QObject {
    Q_OBJECT
private slots:
    // Loads Qt's Spanish translation once, before every test; the failure message names the
    // missing file and a package that provides it.
    void initTestCase() { QVERIFY2(traducciones_.Cargar(), "falta qtbase_es.qm (paquete qt6-translations-l10n)"); }

    void menuDeCajaDeTexto() {
        QLineEdit caja;
        caja.setText(QStringLiteral("texto"));
        caja.selectAll();
        // `createStandardContextMenu` hands the caller ownership of the menu; the `unique_ptr`
        // deletes it.
        const std::unique_ptr<QMenu> menu(caja.createStandardContextMenu());
        const QStringList textos = TextosDeMenu(*menu);
        QVERIFY2(Ingles(textos).isEmpty(), qPrintable(Ingles(textos)));
        QVERIFY(textos.contains(QStringLiteral("&Deshacer")));
        QVERIFY(textos.contains(QStringLiteral("&Pegar")));
    }

    void menuDeBarraDeDesplazamiento() {
        // The scroll bar builds its menu while it is shown; its texts come from here.
        for (const char* texto : {"Scroll here", "Left edge", "Top", "Page up", "Scroll down"}) {
            const QString traducido = QCoreApplication::translate("QScrollBar", texto);
            // A text that the translator returns unchanged has no Spanish entry.
            QVERIFY2(traducido != QLatin1String(texto), texto);
        }
    }

    void cajaDeIngresoYPreguntas() {
        app::DialogosQt dialogos;
        QStringList vistos;
        QTimer mirar;
        // Runs every 10 ms inside each dialog's modal loop, records its texts and closes it, so
        // each call below returns as if cancelled.
        QObject::connect(&mirar, &QTimer::timeout, [&vistos] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            vistos << TextosVisibles(*modal);
            modal->close();
        });
        mirar.start(10);
        // Closing counts as cancelling: no text is returned, and both questions answer false.
        QVERIFY(!dialogos.pedirTexto("Ingrese cadena a localizar", " BUSCAR", "").has_value());
        QVERIFY(!dialogos.preguntar("DESEA ELIMINAR", " ELIMINAR", Icono::Pregunta, Botones::AceptarCancelar));
        QVERIFY(!dialogos.preguntar("DESEA ABANDONAR EL SISTEMA", " SALIDA", Icono::Pregunta, Botones::SiNo));
        // Stopped before the checks so that no later modal window is closed by this timer.
        mirar.stop();
        QVERIFY(vistos.contains(QStringLiteral("Aceptar")));
        QVERIFY(vistos.contains(QStringLiteral("Cancelar")));
        QVERIFY(vistos.contains(QString::fromUtf8("Sí")));
        QVERIFY2(Ingles(vistos).isEmpty(), qPrintable(Ingles(vistos)));
    }

    void pantallaPrincipal() {
        // Only the main window's own widgets are scanned; the items inside its menus are not.
        ProgramaPrueba p;
        const QStringList textos = TextosVisibles(p.Principal());
        QVERIFY(textos.contains(QStringLiteral("&Verificar")));
        QVERIFY2(Ingles(textos).isEmpty(), qPrintable(Ingles(textos)));
    }

private:
    app::TraduccionesQt traducciones_;
};

QTEST_MAIN(EspanolTest)
#include "EspanolTest.moc"

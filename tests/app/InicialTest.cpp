// The main screen: input test, number boxes, modes, report lists, deletion, opening by kind,
// drive and folder errors, and a whole run driven from the screen.
#include "app/CajaTexto.h"
#include "app/Inicial.h"
#include "app/ListaCarpetas.h"
#include "app/ListaMarcable.h"
#include "app/ListaUnidades.h"
#include "app/Principal.h"
#include "app/support/ProgramaPrueba.h"
#include "support/ExportarTxt.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace teso;
using namespace teso::prueba;

namespace {

// Employer line loaded before most tests so the main screen has an employer; its first field,
// P60004, is the prefix a report name must carry to be listed, as the report list tests below
// show.
constexpr const char* kEmpleador = "P60004;MUNICIPALIDAD DE EJEMPLO;AV. SAN MARTIN 1250;VILLA EJEMPLO;6300;30500600043";

// Box i of the numeric row, found by its object name text1(i): boxes 0 and 1 take the two numbers
// typed before Verificar, and boxes 2 and 3 hold the period month and year (12 and 2002 after a
// failed attempt).
app::CajaTexto* Numero(app::Inicial* inicial, int i) {
    return Hijo<app::CajaTexto>(inicial, QStringLiteral("text1(%1)").arg(i));
}

// Uses isVisibleTo rather than isVisible, so the answer also holds for screens that were never
// shown, as in most tests here that do not call show().
bool Visible(app::Inicial* inicial, const char* nombre) {
    return Hijo<QWidget>(inicial, QString::fromUtf8(nombre))->isVisibleTo(inicial);
}

/// The sample payroll written as the four text files into a folder of its own; empty when
/// the export failed.
std::filesystem::path NominaEnTexto(const ProgramaPrueba& p) {
    // The export writes into the TEXTOS folder under the test root; the error text is dropped, and
    // callers detect failure by the empty path.
    const auto textos = p.raiz.Sub("TEXTOS");
    std::string error;
    return ExportarTxt(p.NominaDeMuestra(), textos, "P60004", error) ? textos : std::filesystem::path();
}

}  // namespace

// Each slot builds its own ProgramaPrueba and checks what the screen asked of the recorded dialogs
// in p.dialogos: messages, questions, viewer requests, declarations and summaries.
class InicialTest : public QObject {
    Q_OBJECT
private slots:
    // Rows of incomplete or zero input, with the box that must get the focus afterwards: with only
    // the number typed (5) the focus goes to box 1, the empty month; in every other row box 0 gets
    // it, including 0000 and 00.
    void pruebaDeEntrada_data() {
        QTest::addColumn<QString>("ddjj");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<int>("foco");
        QTest::newRow("ambos vacíos") << ""
                                      << "" << 0;
        QTest::newRow("sólo el número") << "5"
                                        << "" << 1;
        QTest::newRow("sólo el del mes") << ""
                                         << "1" << 0;
        QTest::newRow("ceros") << "0000"
                               << "00" << 0;
    }
    // A rejected attempt stays silent: no dialog, no error report, and the boxes reset.
    void pruebaDeEntrada() {
        QFETCH(QString, ddjj);
        QFETCH(QString, mes);
        QFETCH(int, foco);
        ProgramaPrueba p;
        p.Empleador(kEmpleador);
        auto& principal = p.Principal();
        principal.show();
        // Waiting for an active window, not just an exposed one, matters because
        // QApplication::focusWidget is checked below and it reports focus only within the active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(&principal));
        app::Inicial* inicial = principal.PantallaInicial();
        // Points at the sample payroll so that the only reason to reject is the numbers, not
        // missing tables.
        QVERIFY(inicial->IrACarpeta(QString::fromStdString(p.NominaDeMuestra().string())));
        Numero(inicial, 0)->setText(ddjj);
        Numero(inicial, 1)->setText(mes);
        inicial->Verificar();
        // The boxes are emptied after the attempt, so both labels ask for the numbers again.
        QVERIFY(Visible(inicial, "ID(0)"));
        QVERIFY(Visible(inicial, "ID(1)"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Numero(inicial, foco)));
        QVERIFY(p.dialogos.llamadas.empty());
        // Every attempt empties the boxes again; the period goes back to 12/2002.
        QCOMPARE(Numero(inicial, 0)->text(), QString());
        QCOMPARE(Numero(inicial, 2)->text(), QStringLiteral("12"));
        QCOMPARE(Numero(inicial, 3)->text(), QStringLiteral("2002"));
        // Rejection writes nothing into REPORTES_ERR.
        QVERIFY(std::filesystem::is_empty(p.programa / "REPORTES_ERR"));
    }

    // Deleting REVISTA.DBF leaves three of the four tables; with valid numbers 1 and 1 the only
    // fault is the missing file, reported by a single message.
    void carpetaSinLasCuatroTablas() {
        ProgramaPrueba p;
        p.Empleador(kEmpleador);
        app::Inicial* inicial = p.Principal().PantallaInicial();
        const auto nomina = p.NominaDeMuestra();
        std::filesystem::remove(nomina / "REVISTA.DBF");
        QVERIFY(inicial->IrACarpeta(QString::fromStdString(nomina.string())));
        Numero(inicial, 0)->setText("1");
        Numero(inicial, 1)->setText("1");
        inicial->Verificar();
        QCOMPARE(p.dialogos.Mensajes(), std::vector<std::string>{"NO SE ENCUENTRAN LOS ARCHIVOS CORRESPONDIENTES"});
    }

    void teclasDeLasCajasDeNumeros() {
        ProgramaPrueba p;
        p.Empleador(kEmpleador);
        auto& principal = p.Principal();
        principal.show();
        QVERIFY(QTest::qWaitForWindowActive(&principal));
        app::Inicial* inicial = principal.PantallaInicial();
        app::CajaTexto* caja = Numero(inicial, 0);
        caja->setFocus();
        // The key filter traced: of "1a.-2 b34567" only digits are kept, and after 1, 2, 3 and 4
        // the box is full, so 5, 6 and 7 are dropped, leaving 1234.
        QTest::keyClicks(caja, "1a.-2 b34567");
        QCOMPARE(caja->text(), QStringLiteral("1234"));  // at most four digits
        QTest::keyClick(caja, Qt::Key_Backspace);
        QCOMPARE(caja->text(), QStringLiteral("123"));
        // The ID(0) prompt label is hidden while the box holds digits and shows again once the
        // last digit is erased.
        QVERIFY(!Visible(inicial, "ID(0)"));
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClick(caja, Qt::Key_Backspace);
        QVERIFY(Visible(inicial, "ID(0)"));
        QTest::keyClick(caja, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Numero(inicial, 1)));
    }

    void cambioDeModo() {
        ProgramaPrueba p;
        p.Empleador(kEmpleador);
        app::Inicial* inicial = p.Principal().PantallaInicial();
        const auto carpeta = p.NominaDeMuestra();
        // Two text files, one with a lower-case name, are added beside the DBF tables; the DBF
        // list ignores them (4 entries) and the TXT list shows both (2).
        EscribirArchivo(carpeta / "SALARIO.TXT", "");
        EscribirArchivo(carpeta / "afiliado.txt", "");
        QVERIFY(inicial->IrACarpeta(QString::fromStdString(carpeta.string())));
        auto* archivos = Hijo<QListWidget>(inicial, "File1");
        auto* capt = Hijo<QPushButton>(inicial, "CAPTTXT");
        QCOMPARE(archivos->count(), 4);
        // The first click switches to text mode, changing the label, the button caption and which
        // action button is enabled; the second click undoes each of them.
        capt->click();
        QCOMPARE(Hijo<QLabel>(inicial, "Label3")->text(), QStringLiteral("Archivos de la Carpeta seleccionada (TXT)"));
        QCOMPARE(capt->text(), QStringLiteral("Volver a Modalidad DBF"));
        QVERIFY(Hijo<QPushButton>(inicial, "PEGARTXT")->isEnabled());
        QVERIFY(!Hijo<QPushButton>(inicial, "VERIFICA")->isEnabled());
        QCOMPARE(archivos->count(), 2);  // letter case ignored
        capt->click();
        QCOMPARE(Hijo<QLabel>(inicial, "Label3")->text(), QStringLiteral("Tablas de la Carpeta Seleccionada (DBF)"));
        QCOMPARE(capt->text(), QStringLiteral("Capturar desde Arch TXT"));
        QVERIFY(!Hijo<QPushButton>(inicial, "PEGARTXT")->isEnabled());
        QVERIFY(Hijo<QPushButton>(inicial, "VERIFICA")->isEnabled());
    }

    // vista is cast to VistaReportes; the expected names come sorted and filtered, so the
    // out-of-order and non-matching files written in the test body check both.
    void listasDeReportes_data() {
        QTest::addColumn<int>("vista");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QStringList>("listados");
        QTest::newRow("DDJJ Ok") << 0 << " Declaraciones Juradas Ok "
                                 << "Ver DDJJ" << QStringList{"P60004_NV1234_0001_01.DJ", "P60004_NV9999_0002_01.DJ"};
        // The ZIP with a five-digit period (12200) and DEMFINAL.DBF are left out.
        QTest::newRow("Envíos") << 1 << " Archivos para Enviar "
                                << "Enviar" << QStringList{"P60004_1234_122002_OA.ZIP"};
        // Names starting with TXTERR_ are listed beside the employer's own; ABC.ERR is not.
        QTest::newRow("Errores") << 2 << " Reportes de Errores "
                                 << "Ver Reporte" << QStringList{"P60004_A.ERR", "TXTERR_X.ERR"};
        // OTRO.REC is left out; this title has no trailing space, unlike the other three.
        QTest::newRow("Recibos") << 3 << QString::fromUtf8(" Constancias de Recepción") << "Ver Recibo"
                                 << QStringList{"P60004_1234_122002_OA.REC"};
    }
    void listasDeReportes() {
        QFETCH(int, vista);
        QFETCH(QString, titulo);
        QFETCH(QString, boton);
        QFETCH(QStringList, listados);
        ProgramaPrueba p;
        p.Empleador(kEmpleador);
        // Matching and non-matching names in every folder.
        const std::pair<const char*, std::vector<const char*>> archivos[] = {
            {"REPORTES_OK",
             {"P60004_NV9999_0002_01.DJ", "P60004_NV1234_0001_01.DJ", "P60004_NV1234_0001_01.DJ1", "X.DJ"}},
            {"ENVIOS", {"P60004_1234_122002_OA.ZIP", "DEMFINAL.DBF", "P60004_1234_12200_OA.ZIP"}},
            {"REPORTES_ERR", {"P60004_A.ERR", "TXTERR_X.ERR", "ABC.ERR"}},
            {"RECIBOS", {"P60004_1234_122002_OA.REC", "OTRO.REC"}},
        };
        // Every file gets the same content, so only its name tells it apart.
        for (const auto& [carpeta, nombres] : archivos)
            for (const char* nombre : nombres) EscribirArchivo(p.programa / carpeta / nombre, "x");
        app::Inicial* inicial = p.Principal().PantallaInicial();
        // Switching the view fills LISTAREPORT from that view's folder and sets the frame title
        // and button caption.
        inicial->Vista(static_cast<VistaReportes>(vista));
        QCOMPARE(Hijo<QLabel>(inicial, "FRAME4")->text(), titulo);
        QCOMPARE(Hijo<QPushButton>(inicial, "VERREPORT")->text(), boton);
        QVERIFY(Hijo<QPushButton>(inicial, "VERREPORT")->isEnabled());
        // ELIMINAR stays disabled until some entry is marked.
        QVERIFY(!Hijo<QPushButton>(inicial, "ELIMINAR")->isEnabled());
        auto* lista = Hijo<QListWidget>(inicial, "LISTAREPORT");
        QStringList vistos;
        for (int i = 0; i < lista->count(); ++i) vistos << lista->item(i)->text();
        QCOMPARE(vistos, listados);
    }

    // Marks persist across clicks: a refused deletion keeps P60004_A.ERR marked, so marking C as
    // well leads to a question about two files.
    void eliminarPreguntaYBorra() {
        ProgramaPrueba p;
        p.Empleador(kEmpleador);
        for (const char* nombre : {"P60004_A.ERR", "P60004_B.ERR", "P60004_C.ERR"})
            EscribirArchivo(p.programa / "REPORTES_ERR" / nombre, "x");
        app::Inicial* inicial = p.Principal().PantallaInicial();
        inicial->Vista(VistaReportes::Errores);
        auto* lista = Hijo<app::ListaMarcable>(inicial, "LISTAREPORT");
        auto* eliminar = Hijo<QPushButton>(inicial, "ELIMINAR");
        QVERIFY(lista->Marcar("P60004_A.ERR", true));
        QVERIFY(eliminar->isEnabled());
        // respuestas gives the answer the recorded confirmation returns; false declines, and the
        // file must stay.
        p.dialogos.respuestas = {false};
        eliminar->click();
        QCOMPARE(p.dialogos.llamadas.back().texto, std::string("DESEA ELIMINAR EL ARCHIVO SELECCIONADO"));
        QCOMPARE(p.dialogos.llamadas.back().titulo, std::string(" ELIMINAR"));
        QVERIFY(std::filesystem::exists(p.programa / "REPORTES_ERR" / "P60004_A.ERR"));

        QVERIFY(lista->Marcar("P60004_C.ERR", true));
        p.dialogos.respuestas = {true};
        eliminar->click();
        // With more than one file the question names the count, LOS 2 ARCHIVOS, instead of EL
        // ARCHIVO.
        QCOMPARE(p.dialogos.llamadas.back().texto, std::string("DESEA ELIMINAR LOS 2 ARCHIVOS SELECCIONADOS"));
        QVERIFY(!std::filesystem::exists(p.programa / "REPORTES_ERR" / "P60004_A.ERR"));
        QVERIFY(!std::filesystem::exists(p.programa / "REPORTES_ERR" / "P60004_C.ERR"));
        // Only B is left in the list and, with no mark left, ELIMINAR is disabled again.
        QCOMPARE(lista->count(), 1);
        QCOMPARE(lista->item(0)->text(), QStringLiteral("P60004_B.ERR"));
        QVERIFY(!eliminar->isEnabled());
    }

    // No entry is picked by hand: each folder holds a single matching file, and VERREPORT opens it
    // in the way the current view calls for.
    void abrirSegunLaClase() {
        ProgramaPrueba p;
        p.Empleador(kEmpleador);
        EscribirArchivo(p.programa / "REPORTES_ERR" / "P60004_A.ERR", "x");
        EscribirArchivo(p.programa / "REPORTES_OK" / "P60004_NV1234_0001_01.DJ", "x");
        EscribirArchivo(p.programa / "ENVIOS" / "P60004_1234_122002_OA.ZIP", "x");
        app::Inicial* inicial = p.Principal().PantallaInicial();
        auto* ver = Hijo<QPushButton>(inicial, "VERREPORT");

        inicial->Vista(VistaReportes::Errores);
        ver->click();
        QCOMPARE(p.dialogos.visores.size(), 1u);
        QCOMPARE(p.dialogos.visores[0].archivo, std::string("P60004_A.ERR"));
        // The folder comes with a trailing slash, so carpeta + archivo is a full path, as the
        // accents test below relies on.
        QCOMPARE(p.dialogos.visores[0].carpeta, (p.programa / "REPORTES_ERR").string() + "/");
        // Error reports go to the viewer with record length 86 and without topics; the manual
        // below uses 99 and topics.
        QCOMPARE(p.dialogos.visores[0].largoRegistro, 86);
        QCOMPARE(p.dialogos.visores[0].titulo, std::string("P60004_A.ERR"));
        QVERIFY(!p.dialogos.visores[0].conTemas);

        inicial->Vista(VistaReportes::DeclaracionesOk);
        ver->click();
        // A declaration does not go to the viewer; it goes to the declarations list of the
        // recorded dialogs.
        QCOMPARE(p.dialogos.declaraciones, std::vector<std::string>{"P60004_NV1234_0001_01.DJ"});

        QString abierto;
        // The hook set with AlAbrirArchivo receives the name of the chosen file to send; capturing
        // it lets the test read which one would be opened.
        inicial->AlAbrirArchivo([&abierto](const QString& nombre) { abierto = nombre; });
        inicial->Vista(VistaReportes::Envios);
        ver->click();
        QCOMPARE(abierto, QStringLiteral("P60004_1234_122002_OA.ZIP"));
    }

    // Non-ASCII and lower-case names: each must be found by its exact text, so the list shows the
    // UTF-8 names decoded, and the viewer must get each name as it is on disk.
    void reportesConAcentosYMinusculas() {
        ProgramaPrueba p;
        p.Empleador(kEmpleador);
        const std::string acentos = "P60004_INFORMACIÓN_AÑO.ERR";  // UTF-8, as the file system names it
        for (const std::string& nombre : {acentos, std::string("p60004_x.err"), std::string("BORRAR_Ñ.ERR")})
            EscribirArchivo(p.programa / "REPORTES_ERR" / nombre, "x");
        app::Inicial* inicial = p.Principal().PantallaInicial();
        inicial->Vista(VistaReportes::Errores);
        auto* lista = Hijo<app::ListaMarcable>(inicial, "LISTAREPORT");
        QCOMPARE(lista->count(), 3);
        for (const std::string& nombre : {acentos, std::string("p60004_x.err")}) {
            const auto halladas = lista->findItems(QString::fromStdString(nombre), Qt::MatchExactly);
            QCOMPARE(halladas.size(), 1);
            lista->setCurrentItem(halladas.front());
            Hijo<QPushButton>(inicial, "VERREPORT")->click();
            // The error report opens in the viewer, whatever the letter case of its name.
            QVERIFY(!p.dialogos.visores.empty());
            const PedidoVisor& pedido = p.dialogos.visores.back();
            QCOMPARE(pedido.archivo, nombre);
            // The path built from the request must exist, so the name reached the viewer neither
            // upper-cased nor re-encoded.
            QVERIFY(std::filesystem::exists(pedido.carpeta + pedido.archivo));
            // The title is compared after Utf8(), while archivo is compared as it comes.
            QCOMPARE(Utf8(pedido.titulo), nombre);
        }
        // Neither name, including the lower-case .err, went to the declarations list.
        QCOMPARE(p.dialogos.visores.size(), 2u);
        QVERIFY(p.dialogos.declaraciones.empty());

        // Deleting a non-ASCII name must remove the file and show no message.
        QVERIFY(lista->Marcar(QString::fromUtf8("BORRAR_Ñ.ERR"), true));
        p.dialogos.respuestas = {true};
        Hijo<QPushButton>(inicial, "ELIMINAR")->click();
        QVERIFY(!std::filesystem::exists(p.programa / "REPORTES_ERR" / "BORRAR_Ñ.ERR"));
        QCOMPARE(lista->count(), 2);
        QCOMPARE(p.dialogos.Mensajes(), std::vector<std::string>{});
    }

    // ListaUnidades lists named places keyed by their root path: the home folder first, labelled
    // Carpeta personal, no entry under /proc, /sys or /dev, and no label equal to its path.
    void unidadesYCarpetasOcultas() {
        ProgramaPrueba p;
        p.Empleador(kEmpleador);
        app::Inicial* inicial = p.Principal().PantallaInicial();
        auto* unidades = Hijo<app::ListaUnidades>(inicial, "Drive1");
        // Named places, not the kernel's mount points.
        QCOMPARE(unidades->itemData(0).toString(), QDir::homePath());
        QVERIFY(unidades->itemText(0).startsWith(QStringLiteral("Carpeta personal")));
        for (int i = 0; i < unidades->count(); ++i) {
            const QString raiz = unidades->itemData(i).toString();
            for (const char* interna : {"/proc", "/sys", "/dev"})
                QVERIFY2(!raiz.startsWith(QLatin1String(interna)), qPrintable(raiz));
            QVERIFY2(unidades->itemText(i) != raiz, qPrintable(raiz));
        }

        // A hidden folder is listed and can be entered.
        const auto datos = p.raiz.Sub("DATOS");
        std::filesystem::create_directory(datos / ".respaldo");
        // The hidden folder is found with MatchContains, so the test does not depend on how the
        // entry's text surrounds the name.
        QVERIFY(inicial->IrACarpeta(QString::fromStdString(datos.string())));
        auto* carpetas = Hijo<app::ListaCarpetas>(inicial, "Dir1");
        const auto ocultas = carpetas->findItems(".respaldo", Qt::MatchContains);
        QCOMPARE(ocultas.size(), 1);

        // The drive already chosen, chosen again, keeps the folder and the typed numbers.
        QTest::keyClicks(Numero(inicial, 0), "12");
        // Emitting activated with the current index stands for picking the same drive again; the
        // unchanged path, the typed 12 and the absence of dialogs show nothing was reset.
        emit unidades->activated(unidades->currentIndex());
        QCOMPARE(carpetas->Ruta(), QString::fromStdString(datos.string()));
        QCOMPARE(Numero(inicial, 0)->text(), QStringLiteral("12"));
        QVERIFY(p.dialogos.llamadas.empty());
    }

    // Clicking the CONS_M_U label opens the manual in the viewer: AYUDA_D2003.HLP from the program
    // folder, record length 99, with topics; the label carries no underline.
    void manualEnElVisor() {
        ProgramaPrueba p;
        p.Empleador(kEmpleador);
        auto& principal = p.Principal();
        auto* enlace = Hijo<QLabel>(principal.PantallaInicial(), "CONS_M_U");
        QTest::mouseClick(enlace, Qt::LeftButton);
        QCOMPARE(p.dialogos.visores.size(), 1u);
        QCOMPARE(p.dialogos.visores[0].archivo, std::string("AYUDA_D2003.HLP"));
        QCOMPARE(p.dialogos.visores[0].carpeta, p.programa.string() + "/");
        QCOMPARE(p.dialogos.visores[0].largoRegistro, 99);
        QCOMPARE(p.dialogos.visores[0].titulo, std::string("MANUAL DE USUARIO"));
        QVERIFY(p.dialogos.visores[0].conTemas);
        QVERIFY(!enlace->font().underline());
    }

    // ElegirRaiz on a path that does not exist: the message upper-cases the path and splits its
    // lines with \r, and the folder list stays on the program folder.
    void unidadSinMedio() {
        ProgramaPrueba p;
        p.Empleador(kEmpleador);
        app::Inicial* inicial = p.Principal().PantallaInicial();
        Hijo<app::ListaUnidades>(inicial, "Drive1")->ElegirRaiz("/no/hay/medio");
        QCOMPARE(p.dialogos.llamadas.back().texto, std::string("Dispositivo \"/NO/HAY/MEDIO\"\rNO DISPONIBLE"));
        QCOMPARE(p.dialogos.llamadas.back().titulo, std::string(" ERROR !!!"));
        QCOMPARE(Hijo<app::ListaCarpetas>(inicial, "Dir1")->Ruta(), QString::fromStdString(p.programa.string()));
    }

    // The folder is removed after it was listed and selected; emitting entradaAbierta then opens
    // that stale entry, which must give a message and leave the path where it was.
    void carpetaBorradaMientrasSeLista() {
        ProgramaPrueba p;
        p.Empleador(kEmpleador);
        app::Inicial* inicial = p.Principal().PantallaInicial();
        const auto datos = p.raiz.Sub("DATOS");
        std::filesystem::create_directory(datos / "ENERO");
        QVERIFY(inicial->IrACarpeta(QString::fromStdString(datos.string())));
        auto* carpetas = Hijo<app::ListaCarpetas>(inicial, "Dir1");
        const auto halladas = carpetas->findItems("ENERO", Qt::MatchContains);
        QCOMPARE(halladas.size(), 1);
        carpetas->setCurrentItem(halladas.front());
        std::filesystem::remove(datos / "ENERO");
        emit carpetas->entradaAbierta();
        QCOMPARE(p.dialogos.Mensajes().back(), std::string("NO SE PUEDE ACCEDER A LA CARPETA"));
        QCOMPARE(carpetas->Ruta(), QString::fromStdString(datos.string()));
    }

    // A whole run from the screen; the procesando slot samples the controls while the run is under
    // way, since by the time Verificar returns they are already restored.
    void corridaCompletaDesdeLaPantalla() {
        ProgramaPrueba p;
        p.Empleador(kEmpleador);
        auto& principal = p.Principal();
        app::Inicial* inicial = principal.PantallaInicial();
        QVERIFY(inicial->IrACarpeta(QString::fromStdString(p.NominaDeMuestra().string())));
        Numero(inicial, 0)->setText("1");
        Numero(inicial, 1)->setText("1");
        bool bloqueado = false;
        // Same-thread signal with inicial as context, so the lambda runs inside Verificar;
        // bloqueado is set only on the true emission, and only if VERIFICA is disabled and Frame2
        // shows the processing title at that moment.
        QObject::connect(inicial, &app::Inicial::procesando, inicial, [&](bool activo) {
            if (activo)
                bloqueado = !Hijo<QPushButton>(inicial, "VERIFICA")->isEnabled() &&
                            Hijo<QGroupBox>(inicial, "Frame2")->title() == QString::fromUtf8("Procesando Información");
        });
        inicial->Verificar();
        QVERIFY(bloqueado);
        // One summary and one declaration, and that declaration's file is in REPORTES_OK.
        QCOMPARE(p.dialogos.resumenes.size(), 1u);
        QCOMPARE(p.dialogos.declaraciones.size(), 1u);
        QVERIFY(std::filesystem::exists(p.programa / "REPORTES_OK" / p.dialogos.declaraciones[0]));
        // Controls back, boxes emptied, progress at rest.
        QVERIFY(Hijo<QPushButton>(inicial, "VERIFICA")->isEnabled());
        QCOMPARE(Hijo<QGroupBox>(inicial, "Frame2")->title(),
                 QString::fromUtf8("Ingreso de Datos, Verificación y Generación de Declaración Jurada"));
        QCOMPARE(Numero(inicial, 0)->text(), QString());
        // The progress bar width is back at its resting value, 15.
        QCOMPARE(inicial->AnchoBarra(), 15);
        inicial->Vista(VistaReportes::Envios);
        // The run also left one file to send in ENVIOS.
        QCOMPARE(Hijo<QListWidget>(inicial, "LISTAREPORT")->count(), 1);
    }

    // Text mode end to end: the sample payroll exported as four TXT files, converted by PegarTxt,
    // then verified as tables.
    void textosConvertidosYVerificadosDesdeLaPantalla() {
        ProgramaPrueba p;
        p.Empleador(kEmpleador);
        app::Inicial* inicial = p.Principal().PantallaInicial();
        const auto textos = NominaEnTexto(p);
        QVERIFY(!textos.empty());
        QVERIFY(inicial->IrACarpeta(QString::fromStdString(textos.string())));
        inicial->CambiarModo();

        // With nothing selected in File1, PegarTxt only shows a message.
        inicial->PegarTxt();
        QCOMPARE(p.dialogos.Mensajes(), std::vector<std::string>{"NO HA SELECCIONADO ARCHIVOS"});

        auto* archivos = Hijo<QListWidget>(inicial, "File1");
        QCOMPARE(archivos->count(), 4);
        archivos->selectAll();
        // Cleared so that front() is the question from the next PegarTxt.
        p.dialogos.llamadas.clear();
        inicial->PegarTxt();
        // The question lists the selected files in name order, each followed by \r, after a blank
        // line.
        QCOMPARE(
            p.dialogos.llamadas.front().texto,
            std::string(
                "ESTA SEGURO DE PROCESAR LOS ARCHIVOS :\r\rAFILIADO.TXT\rDATOSEMP.TXT\rREVISTA.TXT\rSALARIO.TXT\r"));
        // Back in table mode on TABLAS_TRANSFER, which holds the four tables.
        QVERIFY(!inicial->ModoTexto());
        QCOMPARE(QString::fromStdString(inicial->CarpetaDatos()),
                 QString::fromStdString((p.programa / "TABLAS_TRANSFER").string()) + '/');
        QCOMPARE(archivos->count(), 4);
        QVERIFY(Hijo<QPushButton>(inicial, "VERIFICA")->isEnabled());

        // The converted tables pass the same Verificar as DBF tables and give one declaration.
        Numero(inicial, 0)->setText("1");
        Numero(inicial, 1)->setText("1");
        inicial->Verificar();
        QCOMPARE(p.dialogos.declaraciones.size(), 1u);
    }

    // An extra line CORTA appended to AFILIADO.TXT makes the conversion fail: the view turns to
    // error reports holding one TXTERR_ file, the screen stays in text mode and TABLAS_TRANSFER is
    // left empty.
    void textoConErroresMuestraLosReportes() {
        ProgramaPrueba p;
        p.Empleador(kEmpleador);
        app::Inicial* inicial = p.Principal().PantallaInicial();
        const auto textos = NominaEnTexto(p);
        QVERIFY(!textos.empty());
        EscribirArchivo(textos / "AFILIADO.TXT", LeerArchivo(textos / "AFILIADO.TXT") + "CORTA\r\n");
        QVERIFY(inicial->IrACarpeta(QString::fromStdString(textos.string())));
        inicial->CambiarModo();
        Hijo<QListWidget>(inicial, "File1")->selectAll();
        inicial->PegarTxt();
        QCOMPARE(Hijo<QLabel>(inicial, "FRAME4")->text(), QStringLiteral(" Reportes de Errores "));
        auto* lista = Hijo<QListWidget>(inicial, "LISTAREPORT");
        QCOMPARE(lista->count(), 1);
        QVERIFY(lista->item(0)->text().startsWith("TXTERR_"));
        QVERIFY(inicial->ModoTexto());
        QVERIFY(std::filesystem::is_empty(p.programa / "TABLAS_TRANSFER"));
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot, each _data slot feeding the
// rows of the slot with the same name.
QTEST_MAIN(InicialTest)
#include "InicialTest.moc"

// Start-up, working folders, employer labels, scroller and exit of the main window.
#include "app/Inicial.h"
#include "app/InstanciaUnica.h"
#include "app/Principal.h"
#include "app/Scrolador.h"
#include "app/Twips.h"
#include "app/VerDecJurada.h"
#include "app/VerDecJuradaHoja.h"
#include "app/support/ProgramaPrueba.h"
#include "common/ArchivosSistema.h"
#include "common/LineaCodificada.h"
#include "support/PruebasZip.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QSysInfo>
#include <QTest>
#include <QTimer>

using namespace teso;
using namespace teso::prueba;

// Each slot builds its own ProgramaPrueba, so the program folder, the scripted dialogs and the
// printer of one case never carry into the next; a slot ending in _data feeds the slot of the same
// name, one run per row.
class PrincipalTest : public QObject {
    Q_OBJECT
private slots:
    // Each row names the files to delete and the list the error text must end with, which is every
    // missing name followed by a carriage return. The last row deletes every required file and
    // builds its list in the order ArchivosSistema::Requeridos() gives, so the message must keep
    // that order.
    void faltanArchivos_data() {
        QTest::addColumn<QStringList>("borrar");
        QTest::addColumn<QString>("lista");
        QTest::newRow("uno") << QStringList{"REVMODEL.DBF"} << "REVMODEL.DBF\r";
        QTest::newRow("el manual") << QStringList{"AYUDA_D2003.HLP"} << "AYUDA_D2003.HLP\r";
        QStringList todos;
        QString lista;
        for (const auto& nombre : ArchivosSistema::Requeridos()) {
            todos << QString::fromStdString(nombre);
            lista += QString::fromStdString(nombre) + '\r';
        }
        QTest::newRow("todos, en su orden") << todos << lista;
    }
    void faltanArchivos() {
        QFETCH(QStringList, borrar);
        QFETCH(QString, lista);
        ProgramaPrueba p;
        for (const QString& nombre : borrar) std::filesystem::remove(p.programa / nombre.toStdString());
        // RECIBOS is removed first so that its absence at the end proves Iniciar stopped at the
        // missing files before it made any working folder; if it were left in place, that last
        // check would pass either way.
        std::filesystem::remove_all(p.programa / "RECIBOS");
        app::Principal principal(p.carpeta, p.dialogos, p.impresora);
        // Iniciar reports the failed start by returning false, and the critical error must be the
        // only dialog shown; neither the window nor its initial screen may be left showing.
        QVERIFY(!principal.Iniciar());
        QCOMPARE(p.dialogos.llamadas.size(), 1u);
        QCOMPARE(QString::fromStdString(p.dialogos.llamadas[0].texto),
                 QStringLiteral("No se encuentran los sig. Archivos : \r\r") + lista);
        QCOMPARE(p.dialogos.llamadas[0].titulo, std::string(" ERROR"));
        QVERIFY(p.dialogos.llamadas[0].icono == Icono::Critico);
        QVERIFY(!principal.isVisible());
        QVERIFY(!principal.PantallaInicial()->isVisible());
        // Nothing else of the start-up ran: no working folder was created.
        QVERIFY(!std::filesystem::exists(p.programa / "RECIBOS"));
    }

    // All five working folders are deleted, then ENVIOS alone is made again with an archive
    // inside. The start-up must create the four absent folders and leave the existing one and its
    // archive as they were.
    void carpetasDeTrabajo() {
        ProgramaPrueba p;
        for (const char* carpeta : {"REPORTES_OK", "ENVIOS", "REPORTES_ERR", "TABLAS_TRANSFER", "RECIBOS"})
            std::filesystem::remove_all(p.programa / carpeta);
        std::filesystem::create_directory(p.programa / "ENVIOS");
        EscribirArchivo(p.programa / "ENVIOS" / "P60004_1234_122002_OA.ZIP", "x");
        // A full employer line keeps the no-employer notice from firing, which is what lets the
        // dialog list stay empty at the end.
        p.Empleador("P60004;MUNICIPALIDAD;CALLE 1;PUEBLO;6300;30500600043");
        p.Principal();
        for (const char* carpeta : {"REPORTES_OK", "ENVIOS", "REPORTES_ERR", "TABLAS_TRANSFER", "RECIBOS"})
            QVERIFY2(std::filesystem::is_directory(p.programa / carpeta), carpeta);
        QCOMPARE(LeerArchivo(p.programa / "ENVIOS" / "P60004_1234_122002_OA.ZIP"), std::string("x"));
        QVERIFY(p.dialogos.llamadas.empty());
    }

    // The code and name are the first two ';' fields of the employer line. The CUIT is the sixth
    // field, shown with hyphens after its second and tenth digits, so 30500600043 becomes
    // 30-50060004-3. A line with five or two fields leaves the CUIT label empty.
    void etiquetasDelEmpleador_data() {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("cuit");
        QTest::newRow("seis campos") << "P60004;MUNICIPALIDAD;CALLE 1;PUEBLO;6300;30500600043"
                                     << "P60004"
                                     << "MUNICIPALIDAD"
                                     << "30-50060004-3";
        QTest::newRow("cinco campos") << "M10001;HOSPITAL;CALLE 2;CIUDAD;6300"
                                      << "M10001"
                                      << "HOSPITAL"
                                      << "";
        QTest::newRow("dos campos") << "P60004;SOLO NOMBRE"
                                    << "P60004"
                                    << "SOLO NOMBRE"
                                    << "";
        // The literal is split after \xd1 because a C++ hex escape takes every following hex
        // digit, so \xd1A would be read as one escape; fromLatin1 maps the bytes D1 and E9 to the
        // Ñ and é expected in the name.
        QTest::newRow("bytes de otra página") << QString::fromLatin1(
                                                     "P60004;PE\xd1"
                                                     "A \xe9;X;Y;1;30500600043")
                                              << "P60004" << QString::fromUtf8("PEÑA é") << "30-50060004-3";
    }
    void etiquetasDelEmpleador() {
        QFETCH(QString, linea);
        QFETCH(QString, codigo);
        QFETCH(QString, nombre);
        QFETCH(QString, cuit);
        ProgramaPrueba p;
        // toLatin1 turns each character back into one byte, so the file holds raw Latin-1 bytes
        // rather than UTF-8, and the last row checks that the labels decode them.
        p.Empleador(linea.toLatin1().toStdString());
        auto& principal = p.Principal();
        QCOMPARE(Hijo<QLabel>(principal.PantallaInicial(), "CODEMP")->text(), codigo);
        QCOMPARE(Hijo<QLabel>(principal.PantallaInicial(), "NOMEMP")->text(), nombre);
        QCOMPARE(Hijo<QLabel>(principal.PantallaInicial(), "NUCUIT")->text(), cuit);
        QVERIFY(p.dialogos.llamadas.empty());
    }

    void sinEmpleadorSigueElInicio() {
        ProgramaPrueba p;
        auto& principal = p.Principal();
        QCOMPARE(p.dialogos.llamadas.size(), 1u);
        QCOMPARE(p.dialogos.llamadas[0].texto,
                 std::string("NO HAY DATOS DEL EMPLEADOR.\rDEBE IR A LA OPCION 'EMPLEADOR' Y CARGAR LOS DATOS"));
        QCOMPARE(p.dialogos.llamadas[0].titulo, std::string(" INGRESAR"));
        // isVisibleTo(&principal) asks whether the screen would show once the window does; the
        // window itself is never shown here.
        QVERIFY(principal.PantallaInicial()->isVisibleTo(&principal));
        QCOMPARE(Hijo<QLabel>(principal.PantallaInicial(), "CODEMP")->text(), QString());
        // The start-up ends on the "DDJJ Ok" list of the program folder.
        QCOMPARE(Hijo<QLabel>(principal.PantallaInicial(), "FRAME4")->text(),
                 QStringLiteral(" Declaraciones Juradas Ok "));
        // CarpetaDatos carries a trailing '/', so the program folder is expected with one
        // appended.
        QCOMPARE(QString::fromStdString(principal.PantallaInicial()->CarpetaDatos()),
                 QString::fromStdString(p.programa.string()) + '/');
    }

    // The same window is asked to leave twice. With No, SecuenciaSalida returns false, yet it
    // still deletes the four *FINAL.DBF working copies in ENVIOS, keeps the ZIP archive and leaves
    // the exit frame hidden. With Yes, it returns true and shows FRAMESALIDA.
    void salidaConNoYConSi() {
        ProgramaPrueba p;
        p.Empleador("P60004;MUNICIPALIDAD;CALLE 1;PUEBLO;6300;30500600043");
        auto& principal = p.Principal();
        for (const char* tabla : {"DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF", "SALFINAL.DBF"})
            EscribirArchivo(p.programa / "ENVIOS" / tabla, "copia");
        EscribirArchivo(p.programa / "ENVIOS" / "P60004_1234_122002_OA.ZIP", "archivo");

        // respuestas holds the answers the scripted dialogs give back to questions; here the exit
        // question gets No.
        p.dialogos.respuestas = {false};
        QVERIFY(!principal.SecuenciaSalida());
        const auto& pregunta = p.dialogos.llamadas.back();
        QCOMPARE(pregunta.texto, std::string("DESEA ABANDONAR EL SISTEMA"));
        QCOMPARE(pregunta.titulo, std::string(" SALIDA"));
        QVERIFY(pregunta.icono == Icono::Pregunta);
        // The working copies are gone although the user stays; the archive is kept.
        for (const char* tabla : {"DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF", "SALFINAL.DBF"})
            QVERIFY2(!std::filesystem::exists(p.programa / "ENVIOS" / tabla), tabla);
        QVERIFY(std::filesystem::exists(p.programa / "ENVIOS" / "P60004_1234_122002_OA.ZIP"));
        QVERIFY(!Hijo<QGroupBox>(principal.PantallaInicial(), "FRAMESALIDA")->isVisibleTo(principal.PantallaInicial()));

        p.dialogos.respuestas = {true};
        QVERIFY(principal.SecuenciaSalida());
        QVERIFY(Hijo<QGroupBox>(principal.PantallaInicial(), "FRAMESALIDA")->isVisibleTo(principal.PantallaInicial()));
    }

    // close() returns false when the close event is refused. Answering No here keeps a shown
    // window visible, so closing the window goes through the same exit question.
    void cerrarLaVentanaPreguntaAntes() {
        ProgramaPrueba p;
        p.Empleador("P60004;MUNICIPALIDAD;CALLE 1;PUEBLO;6300;30500600043");
        auto& principal = p.Principal();
        principal.show();
        p.dialogos.respuestas = {false};
        QVERIFY(!principal.close());
        QVERIFY(principal.isVisible());
        QCOMPARE(p.dialogos.llamadas.back().texto, std::string("DESEA ABANDONAR EL SISTEMA"));
    }

    // The scroller works in twips: range 0 to 5200, step 500 and page 3000, while app::Px turns
    // twips into pixels. Scrolling to the end lifts FRAME_OK by 5200 twips and shrinks the initial
    // screen from 9705 to 4505, which is 9705 less 5200; going back to 0 restores both.
    void desplazadorA5200YDeVuelta() {
        ProgramaPrueba p;
        p.Empleador("P60004;MUNICIPALIDAD;CALLE 1;PUEBLO;6300;30500600043");
        auto& principal = p.Principal();
        QScrollBar* scrol = principal.Desplazador()->Barra();
        QCOMPARE(scrol->maximum(), 5200);
        QCOMPARE(scrol->singleStep(), 500);
        QCOMPARE(scrol->pageStep(), 3000);
        QWidget* marcoOk = Hijo<QWidget>(principal.PantallaInicial(), "FRAME_OK");
        scrol->setValue(5200);
        QCOMPARE(principal.PantallaInicial()->height(), app::Px(4505));
        QCOMPARE(marcoOk->y(), -app::Px(5200));
        scrol->setValue(0);
        QCOMPARE(principal.PantallaInicial()->height(), app::Px(9705));
        QCOMPARE(marcoOk->y(), 0);
    }

    // Menu actions are looked up by object name and carry '&' mnemonics. Ocultar(true) hides the
    // initial screen and the scroller and disables the Empleador action, and Ocultar(false) undoes
    // all three.
    void menuYBloqueoDuranteLaVistaPrevia() {
        ProgramaPrueba p;
        p.Empleador("P60004;MUNICIPALIDAD;CALLE 1;PUEBLO;6300;30500600043");
        auto& principal = p.Principal();
        QVERIFY(principal.Accion("EMPLE"));
        QCOMPARE(principal.Accion("EMPLE")->text(), QStringLiteral("&Empleador"));
        QCOMPARE(principal.Accion("ACERCADE")->text(), QStringLiteral("&Acerca de"));
        QCOMPARE(principal.Accion("SALIR")->text(), QStringLiteral("&Salir"));
        QCOMPARE(principal.windowTitle(),
                 QString::fromUtf8(" Orvental - Tesoral - Declaración Jurada de Aportes y Contribuciones"));
        principal.Ocultar(true);
        QVERIFY(!principal.PantallaInicial()->isVisibleTo(&principal));
        QVERIFY(!principal.Desplazador()->isVisibleTo(&principal));
        QVERIFY(!principal.Accion("EMPLE")->isEnabled());
        principal.Ocultar(false);
        QVERIFY(principal.PantallaInicial()->isVisibleTo(&principal));
        QVERIFY(principal.Desplazador()->isVisibleTo(&principal));
        QVERIFY(principal.Accion("EMPLE")->isEnabled());
    }

    // A folder that cannot be reached ends automatic mode with its message, and the data folder
    // stays on the program folder.
    void modoAutomaticoSinCarpeta() {
        ProgramaPrueba p;
        p.Empleador("P60004;MUNICIPALIDAD;CALLE 1;PUEBLO;6300;30500600043");
        auto& principal = p.Principal();
        principal.ModoAutomatico(QString::fromStdString((p.raiz.Ruta() / "NO_EXISTE").string()));
        QCOMPARE(p.dialogos.Mensajes().back(), std::string("NO SE PUEDE ACCEDER A LA CARPETA"));
        // Idle on the program folder.
        QCOMPARE(QString::fromStdString(principal.PantallaInicial()->CarpetaDatos()),
                 QString::fromStdString(p.programa.string()) + '/');
    }

    // Only the folder is given, never the two numbers, so automatic mode must stop short of a run.
    // No message, both ID labels shown and an empty REPORTES_ERR together show it stopped there.
    void modoAutomaticoEsperaLosNumeros() {
        ProgramaPrueba p;
        p.Empleador("P60004;MUNICIPALIDAD;CALLE 1;PUEBLO;6300;30500600043");
        auto& principal = p.Principal();
        const auto nomina = p.NominaDeMuestra();
        principal.ModoAutomatico(QString::fromStdString(nomina.string()));
        // The detection passed; the input test marks both numbers and no run starts.
        QVERIFY(p.dialogos.Mensajes().empty());
        QVERIFY(Hijo<QLabel>(principal.PantallaInicial(), "ID(0)")->isVisibleTo(principal.PantallaInicial()));
        QVERIFY(Hijo<QLabel>(principal.PantallaInicial(), "ID(1)")->isVisibleTo(principal.PantallaInicial()));
        QVERIFY(std::filesystem::is_empty(p.programa / "REPORTES_ERR"));
    }

    // IrACarpeta points the initial screen at the sample payroll, and both number boxes get 1.
    // alVerDeclaracion makes the scripted dialogs call AbrirDeclaracion when a declaration is to
    // be shown, so a VerDecJurada child appears inside the window. It hides the screen and
    // scroller and disables Empleador until its Salir brings them back.
    void vistaPreviaTomaLaVentanaYLaDevuelve() {
        ProgramaPrueba p;
        p.Empleador("P60004;MUNICIPALIDAD DE EJEMPLO;AV. SAN MARTIN 1250;VILLA EJEMPLO;6300;30500600043");
        auto& principal = p.Principal();
        app::Inicial* inicial = principal.PantallaInicial();
        QVERIFY(inicial->IrACarpeta(QString::fromStdString(p.NominaDeMuestra().string())));
        inicial->findChild<QLineEdit*>("text1(0)")->setText("1");
        inicial->findChild<QLineEdit*>("text1(1)")->setText("1");
        // The preview opens at the end of the clean run, as the main window wires it.
        p.dialogos.alVerDeclaracion = [&principal](const std::string& nombre) { principal.AbrirDeclaracion(nombre); };
        inicial->Verificar();
        QCOMPARE(p.dialogos.declaraciones.size(), 1u);

        auto* vista = principal.findChild<app::VerDecJurada*>();
        QVERIFY(vista);
        QVERIFY(!inicial->isVisibleTo(&principal));
        QVERIFY(!principal.Desplazador()->isVisibleTo(&principal));
        QVERIFY(!principal.Accion("EMPLE")->isEnabled());
        vista->Salir();
        QVERIFY(inicial->isVisibleTo(&principal));
        QVERIFY(principal.Desplazador()->isVisibleTo(&principal));
        QVERIFY(principal.Accion("EMPLE")->isEnabled());

        // A report that is not there: its message, and the main screen stays.
        const auto mensajes = p.dialogos.Mensajes().size();
        // Messages were counted just before this call because the run above already showed some;
        // the missing report must add exactly one.
        principal.AbrirDeclaracion("P60004_NV0000_0001_01.DJ");
        QCOMPARE(p.dialogos.Mensajes().size(), mensajes + 1);
        QVERIFY(inicial->isVisibleTo(&principal));
    }

    void cerrarDuranteLaCorridaPreguntaYLaDetiene_data() {
        QTest::addColumn<bool>("salir");
        QTest::newRow("Sí") << true;
        QTest::newRow("No") << false;
    }
    void cerrarDuranteLaCorridaPreguntaYLaDetiene() {
        QFETCH(bool, salir);
        ProgramaPrueba p;
        p.Empleador("P60004;MUNICIPALIDAD DE EJEMPLO;AV. SAN MARTIN 1250;VILLA EJEMPLO;6300;30500600043");
        auto& principal = p.Principal();
        app::Inicial* inicial = principal.PantallaInicial();
        QVERIFY(inicial->IrACarpeta(QString::fromStdString(p.NominaDeMuestra().string())));
        inicial->findChild<QLineEdit*>("text1(0)")->setText("1");
        inicial->findChild<QLineEdit*>("text1(1)")->setText("1");
        p.dialogos.respuestas = {salir};
        // The window is closed while the run works (its bar lets window events through); the
        // numbers typed meanwhile do not reach the run.
        bool cajasBloqueadas = false;
        // A zero-delay timer runs when the event loop next turns. Since nothing spins the loop
        // before Verificar, it fires from inside the run, which the later check of cajasBloqueadas
        // relies on; with &principal as context, the call is dropped if the window is gone. The
        // lambda records whether both boxes and Empleador are disabled, types 77 and closes the
        // window.
        QTimer::singleShot(0, &principal, [&] {
            auto* ddjj = inicial->findChild<QLineEdit*>("text1(0)");
            cajasBloqueadas = !ddjj->isEnabled() && !inicial->findChild<QLineEdit*>("text1(1)")->isEnabled() &&
                              !principal.Accion("EMPLE")->isEnabled();
            ddjj->setText("77");
            principal.close();
        });
        inicial->Verificar();
        QVERIFY(cajasBloqueadas);
        QVERIFY(!p.dialogos.llamadas.empty());
        QCOMPARE(p.dialogos.llamadas[0].texto, std::string("DESEA ABANDONAR EL SISTEMA"));
        if (salir) {
            // Stopped at a safe point: no report, no declaration, no archive, no message.
            QCOMPARE(p.dialogos.llamadas.size(), 1u);
            QVERIFY(std::filesystem::is_empty(p.programa / "REPORTES_ERR"));
            QVERIFY(std::filesystem::is_empty(p.programa / "REPORTES_OK"));
            QVERIFY(std::filesystem::is_empty(p.programa / "ENVIOS"));
            QVERIFY(Hijo<QWidget>(inicial, "FRAMESALIDA")->isVisibleTo(inicial));
        } else {
            // The run went on to its end, with the numbers it read when it started.
            const auto declaraciones = NombresEn(p.programa / "REPORTES_OK");
            QCOMPARE(declaraciones.size(), 1u);
            // Exactly one declaration is expected. Its first line, up to the first carriage
            // return, is decoded by DecodificarLinea, and the title must carry the employer name
            // followed by 1;1;, the numbers typed before the run began, not the 77 typed during
            // it.
            const std::string bytes = LeerArchivo(p.programa / "REPORTES_OK" / declaraciones[0]);
            const auto titulo = DecodificarLinea(bytes.substr(0, bytes.find('\r')));
            QVERIFY(titulo.has_value());
            QVERIFY2(titulo->find("MUNICIPALIDAD DE EJEMPLO;1;1;") != std::string::npos, titulo->c_str());
            QCOMPARE(p.dialogos.declaraciones.size(), 1u);
        }
    }

    void numeroDeLiquidacionDeCualquierLargo() {
        ProgramaPrueba p;
        app::Inicial* inicial = p.Principal().PantallaInicial();
        inicial->MostrarDeteccion("12", "2002", "100");
        QCOMPARE(inicial->findChild<QLineEdit*>("text1(4)")->text(), QStringLiteral("100"));
    }

    // InstanciaUnica locks a folder: the first Tomar succeeds, and a second object on the same
    // folder is refused while the first still exists.
    void unaSolaInstanciaPorCarpeta() {
        CarpetaTemporal carpeta;
        app::InstanciaUnica primera(carpeta.Ruta());
        QVERIFY(primera.Tomar());
        // The same folder while the first instance lives.
        app::InstanciaUnica segunda(carpeta.Ruta());
        QVERIFY(!segunda.Tomar());
    }

    // A short-lived child gives a PID that was real and is now dead: sleep is started, its PID
    // kept, then it is killed and waited for. TESO.LCK is written with that PID, the word teso and
    // this host's name, one per line, and a new InstanciaUnica must still take the folder.
    void candadoDeUnProcesoMuertoSeToma() {
        CarpetaTemporal carpeta;
        // The lock of a process that ended without releasing it: its PID is no longer alive.
        QProcess hijo;
        hijo.start("/bin/sleep", {"30"});
        QVERIFY(hijo.waitForStarted());
        const qint64 muerto = hijo.processId();
        hijo.kill();
        QVERIFY(hijo.waitForFinished());
        EscribirArchivo(carpeta.Ruta() / "TESO.LCK",
                        std::to_string(muerto) + "\nteso\n" + QSysInfo::machineHostName().toStdString() + "\n");
        app::InstanciaUnica nueva(carpeta.Ruta());
        QVERIFY(nueva.Tomar());
    }
};

// QTEST_MAIN supplies main with an application object and runs each private slot; the .moc include
// is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(PrincipalTest)
#include "PrincipalTest.moc"

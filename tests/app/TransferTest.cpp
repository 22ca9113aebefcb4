// The transfer screen: its three ways for a real sending archive (made by a verification run
// and "Adicionar  a ZIP") against a real FTP server on 127.0.0.1, with the receipt window
// opened on top after the upload.
#include "app/AcuseRec.h"
#include "app/ConfigurarServidor.h"
#include "app/ImpresoraActual.h"
#include "app/Transfer.h"
#include "app/Twips.h"
#include "common/CarpetaPrograma.h"
#include "common/Texto.h"
#include "support/CarpetaTemporal.h"
#include "support/CorridaPrueba.h"
#include "support/DialogosGuionados.h"
#include "support/PruebasZip.h"
#include "support/ServidorFtp.h"
#include "transfer/AdicionarZip.h"
#include "transfer/ConfiguracionFtp.h"
#include "transfer/EnvioWeb.h"
#include "transfer/Recibo.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace teso;
namespace fs = std::filesystem;

namespace {

/// A program folder holding a sendable archive in ENVIOS, a data folder, a server whose
/// account is in TESO.INI, and the main screen's employer and data folder.
struct Escenario {
    // Members are built in declaration order before this body runs, so carpeta, programa and the
    // server already exist. The body makes the working folders and puts the archive in ENVIOS. It
    // also places the version file the server offers under /TESOTRF/VERSION, writes the server's
    // account into TESO.INI and sets the origin to the data folder with a trailing '/'.
    Escenario(const std::string& nombreArchivo, const std::string& bytesArchivo)
        : archivo(nombreArchivo), bytes(bytesArchivo) {
        std::string error;
        programa.CrearCarpetasTrabajo(error);
        prueba::EscribirArchivo(programa.Envios() / archivo, bytes);
        // viaFtpRechazadaNoAbreNada deletes this file to make the version check fail.
        servidor.PonerArchivo("/TESOTRF/VERSION", "TESO DDJJ v 141.REF");
        servidor.EscribirIni(carpeta.Ruta());
        origen = {datos.string() + "/", "MUNICIPALIDAD DE EJEMPLO"};
    }

    // Each call builds a new Transfer on this scenario's archive name, folders, origin, dialogs
    // and printer, and the caller owns it.
    std::unique_ptr<app::Transfer> Pantalla() {
        return std::make_unique<app::Transfer>(QString::fromStdString(archivo), programa, origen, dialogos, impresora);
    }

    std::string archivo;
    std::string bytes;
    prueba::CarpetaTemporal carpeta;
    // programa and datos are built from carpeta, which is declared before them; moving either
    // above carpeta would read its path before it exists.
    CarpetaPrograma programa{carpeta.Ruta()};
    fs::path datos = carpeta.Sub("DATOS");
    prueba::ServidorFtp servidor;
    app::OrigenTransfer origen;
    prueba::DialogosGuionados dialogos;
    app::ImpresoraActual impresora{carpeta.Ruta()};
};

/// Runs `accion` on the modal window that is up when the event loop next turns. Scoped: a
/// look that never ran cannot fire later, in another test.
class MirarModal {
public:
    /// Looks at the modal window every few milliseconds (the sending itself lets timers run
    /// while it waits, so the first look may come before any window opened).
    explicit MirarModal(std::function<void(QWidget*)> accion) {
        // The action is moved into the slot, and the timer fires every 20 ms. Each time a modal
        // window is up, the action runs on it, so it may run more than once on one window; callers
        // either close the window or keep a flag.
        QObject::connect(&reloj_, &QTimer::timeout, [a = std::move(accion)] {
            if (QWidget* modal = QApplication::activeModalWidget()) a(modal);
        });
        reloj_.start(20);
    }

private:
    // As a member, the timer is stopped and destroyed with the object, which is what scopes the
    // look.
    QTimer reloj_;
};

// On a missing button, QVERIFY2 records the failure with the name and returns from this helper
// without clicking.
void Click(QWidget* pantalla, const char* nombre) {
    auto* boton = pantalla->findChild<QPushButton*>(QString::fromLatin1(nombre));
    QVERIFY2(boton, nombre);
    QTest::mouseClick(boton, Qt::LeftButton);
}

// Returns false both when no child has the name and when it is hidden; isVisible also needs every
// ancestor shown, so each screen is shown first.
bool Visible(QWidget* pantalla, const char* nombre) {
    auto* w = pantalla->findChild<QWidget*>(QString::fromLatin1(nombre));
    return w && w->isVisible();
}

}  // namespace

class TransferTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the cases: a real verification run on a payroll of 4 agents must end
    // Limpia, then AdicionarZip adds its DJ report to the archive. The archive's name and bytes
    // are kept so every Escenario starts from the same archive in a fresh folder.
    void initTestCase() {
        bench::OpcionesNomina opciones;
        opciones.agentes = 4;
        prueba::CorridaPrueba corrida(opciones);
        const auto resultado = corrida.Ejecutar();
        QVERIFY(resultado && *resultado == ResultadoCorrida::Limpia);
        prueba::DialogosGuionados dialogos;
        QVERIFY(AdicionarZip(corrida.programa, dialogos).Adicionar(corrida.nombreReporteDJ));
        archivo_ = corrida.nombreArchivoZip;
        bytes_ = prueba::LeerArchivo(corrida.carpetaPrograma.Envios() / archivo_);
        QVERIFY(!bytes_.empty());
    }

    // The screen measures 6255 by 3270 twips. Frame2 has exactly Frame1's geometry and, like
    // Frame3, starts hidden.
    void disposicion() {
        Escenario e(archivo_, bytes_);
        QVERIFY(e.servidor.Activo());
        auto pantalla = e.Pantalla();
        pantalla->show();
        QCOMPARE(pantalla->objectName(), QStringLiteral("TRANSFER"));
        QCOMPARE(pantalla->size(), app::TamanoTw(6255, 3270));
        QCOMPARE(pantalla->findChild<QLabel*>("ARCHIZIP")->text(), QString::fromStdString(archivo_));
        QCOMPARE(pantalla->findChild<QLabel*>("Label1")->text(), QStringLiteral("Transferencia de archivos"));
        QCOMPARE(pantalla->findChild<QPushButton*>("VIAFTP")->text(), QString::fromUtf8("&Vía FTP"));
        QCOMPARE(pantalla->findChild<QPushButton*>("UNIDISK")->text(), QStringLiteral("&Copia a Dispositivo"));
        QCOMPARE(pantalla->findChild<QPushButton*>("DEINTERES")->text(),
                 QString::fromUtf8("De Interes para envíos WEB"));
        QCOMPARE(pantalla->findChild<QPushButton*>("UNLO")->toolTip(), QStringLiteral(" Salir "));
        QVERIFY(Visible(pantalla.get(), "Frame1"));
        QVERIFY(!Visible(pantalla.get(), "Frame2"));
        QVERIFY(!Visible(pantalla.get(), "Frame3"));
        QCOMPARE(pantalla->findChild<QFrame*>("Frame2")->geometry(),
                 pantalla->findChild<QFrame*>("Frame1")->geometry());
        QVERIFY(e.dialogos.llamadas.empty());
    }

    void viaFtpSubeYAbreElAcuse() {
        Escenario e(archivo_, bytes_);
        QVERIFY2(e.servidor.Activo(), e.servidor.Error().c_str());
        auto pantalla = e.Pantalla();
        pantalla->show();
        QStringList lineas;
        QString ventana;
        const MirarModal mirar([&](QWidget* modal) {
            // The receipt window, modal on top of the transfer screen.
            if (auto* acuse = qobject_cast<app::AcuseRec*>(modal)) {
                ventana = acuse->objectName();
                // value() gives an empty string past the end, so a missing line fails the compare
                // instead of reading out of range.
                for (int k = 1; k <= 12; ++k) lineas << acuse->Linea(k);
                acuse->close();
            }
        });
        Click(pantalla.get(), "VIAFTP");
        QCOMPARE(ventana, QStringLiteral("ACUSEREC"));
        QCOMPARE(lineas.value(0), QStringLiteral("MUNICIPALIDAD DE EJEMPLO"));
        QCOMPARE(lineas.value(5), QString::fromStdString(archivo_));
        QCOMPARE(lineas.value(7), QString::number(bytes_.size()));
        QCOMPARE(lineas.value(10), QString::number(bytes_.size()));
        QCOMPARE(lineas.value(11), QStringLiteral("BINARIO"));
        QCOMPARE(prueba::LeerArchivo(e.servidor.Carpeta("/TESOTRF") / archivo_), bytes_);
        QVERIFY(fs::exists(e.programa.Recibos() / Recibo::Nombre(archivo_)));
        QCOMPARE(e.dialogos.llamadas.size(), std::size_t{2});
        QCOMPARE(e.dialogos.llamadas[0].texto, "SE TRANSFERIRAN " + std::to_string(bytes_.size()) + " BYTES");
        QVERIFY(pantalla->isVisible());  // the screen stays open
        // A null overrideCursor() shows that no override cursor was left set after the sending.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // Without the version file on the server, the transfer is refused: one message, nothing
    // uploaded, no receipt, and no modal window other than the screen ever seen.
    void viaFtpRechazadaNoAbreNada() {
        Escenario e(archivo_, bytes_);
        fs::remove(e.servidor.Carpeta("/TESOTRF/VERSION") / "TESO DDJJ v 141.REF");
        auto pantalla = e.Pantalla();
        pantalla->show();
        bool abierta = false;
        const MirarModal mirar([&](QWidget* modal) {
            if (modal != pantalla.get()) {
                abierta = true;
                modal->close();
            }
        });
        Click(pantalla.get(), "VIAFTP");
        QVERIFY(!abierta);
        QCOMPARE(e.dialogos.Mensajes(), std::vector<std::string>{"ERROR EN VERSION. NO SE PUEDE TRANSFERIR"});
        QVERIFY(!fs::exists(e.servidor.Carpeta("/TESOTRF") / archivo_));
        QVERIFY(prueba::NombresEn(e.programa.Recibos()).empty());
        // Cancelling the size question sends nothing either.
        e.dialogos.llamadas.clear();
        // Answering No gives exactly one dialog, so the size question comes before the version
        // check and its error never follows.
        e.dialogos.respuestas = {false};
        Click(pantalla.get(), "VIAFTP");
        QCOMPARE(e.dialogos.llamadas.size(), std::size_t{1});
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // UNIDISK shows Frame2, whose Label3 contains NO ES VALIDA, and COPIADISK copies the archive
    // into the origin's data folder, hides the panel and reports ARCHIVO COPIADO OK. The first
    // dialog names that folder upper-cased and in quotes.
    void copiaADispositivo() {
        Escenario e(archivo_, bytes_);
        auto pantalla = e.Pantalla();
        pantalla->show();
        Click(pantalla.get(), "UNIDISK");
        QVERIFY(Visible(pantalla.get(), "Frame2"));
        QVERIFY(pantalla->findChild<QLabel*>("Label3")->text().contains("NO ES VALIDA"));
        Click(pantalla.get(), "COPIADISK");
        QVERIFY(!Visible(pantalla.get(), "Frame2"));
        QCOMPARE(prueba::LeerArchivo(e.datos / archivo_), bytes_);
        QCOMPARE(e.dialogos.Mensajes(), std::vector<std::string>{"ARCHIVO COPIADO OK"});
        QVERIFY(e.dialogos.llamadas[0].texto.find("'" + texto::Mayusculas(e.origen.carpetaDatos) + "'") !=
                std::string::npos);

        // Again onto the copy: the overwrite question; Cancel leaves it as it was.
        prueba::EscribirArchivo(e.datos / archivo_, "anterior");
        e.dialogos.llamadas.clear();
        // The first scripted answer, Yes, goes to the first question and the second, No, to the
        // overwrite question, so the old copy stays and the archive in ENVIOS is untouched.
        e.dialogos.respuestas = {true, false};
        Click(pantalla.get(), "UNIDISK");
        Click(pantalla.get(), "COPIADISK");
        QCOMPARE(e.dialogos.llamadas.size(), std::size_t{2});
        QCOMPARE(e.dialogos.llamadas[1].texto, std::string("DICHO ARCHIVO EXISTE. DESEA SOBREESCRIBIR"));
        QCOMPARE(prueba::LeerArchivo(e.datos / archivo_), std::string("anterior"));
        QVERIFY(!Visible(pantalla.get(), "Frame2"));
        QCOMPARE(prueba::LeerArchivo(e.programa.Envios() / archivo_), bytes_);
    }

    // The clipboard is set to otro so that SSCOPIAR can be seen to leave it alone. COPIAR then
    // puts TextoEnvioWeb's path there, and that path must read back the archive bytes.
    void rutaParaLaWeb() {
        Escenario e(archivo_, bytes_);
        auto pantalla = e.Pantalla();
        pantalla->show();
        QApplication::clipboard()->setText(QStringLiteral("otro"));
        Click(pantalla.get(), "DEINTERES");
        QVERIFY(Visible(pantalla.get(), "Frame3"));
        Click(pantalla.get(), "SSCOPIAR");
        QVERIFY(!Visible(pantalla.get(), "Frame3"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("otro"));

        Click(pantalla.get(), "DEINTERES");
        Click(pantalla.get(), "COPIAR");
        QVERIFY(!Visible(pantalla.get(), "Frame3"));
        const QString ruta = QApplication::clipboard()->text();
        QCOMPARE(ruta, QString::fromStdString(TextoEnvioWeb(e.programa, archivo_)));
        QCOMPARE(prueba::LeerArchivo(ruta.toStdString()), bytes_);  // the pasted path opens the archive
        QVERIFY(e.dialogos.llamadas.empty());
    }

    // "Configurar servidor...": the values as typed are tried, a bad one is named and not
    // saved, good ones are saved owner-only; the password is masked.
    void configurarServidor() {
        Escenario e(archivo_, bytes_);
        QVERIFY2(e.servidor.Activo(), e.servidor.Error().c_str());
        // TESO.INI is overwritten with only an unreachable server, so the form loads that value
        // and every later check can compare the file byte for byte.
        prueba::EscribirArchivo(e.carpeta.Ruta() / "TESO.INI", "[FTP]\r\nServidor=ftp.ovt.invalid\r\n");
        auto pantalla = e.Pantalla();
        pantalla->show();
        QCOMPARE(pantalla->findChild<QPushButton*>("CONFIGURAR")->text(), QStringLiteral("Configurar servidor..."));
        bool abierta = false;
        const MirarModal mirar([&abierta](QWidget* modal) {
            // The flag makes the look act once, since the timer keeps firing while the form is up.
            if (modal->objectName() != QStringLiteral("CONFIGSERVIDOR") || abierta) return;
            abierta = true;
            Click(modal, "CANCELAR");
        });
        Click(pantalla.get(), "CONFIGURAR");
        QVERIFY(abierta);

        app::ConfigurarServidor config(e.programa, e.dialogos);
        QCOMPARE(config.findChild<QLineEdit*>("CLAVE")->echoMode(), QLineEdit::Password);
        QCOMPARE(config.findChild<QLineEdit*>("SERVIDOR")->text(), QStringLiteral("ftp.ovt.invalid"));
        config.findChild<QLineEdit*>("SERVIDOR")->setText(QStringLiteral("127.0.0.1"));
        config.findChild<QLineEdit*>("PUERTO")->setText(QString::number(e.servidor.Puerto()));
        auto* tls = config.findChild<QComboBox*>("TLS");
        // findData picks the TLS entry whose item data is no.
        tls->setCurrentIndex(tls->findData(QStringLiteral("no")));
        e.dialogos.llamadas.clear();
        QVERIFY(config.Probar());
        QCOMPARE(e.dialogos.Mensajes().size(), std::size_t{1});
        QVERIFY2(e.dialogos.Mensajes()[0].find("EL SERVIDOR ACEPTA ESTA VERSI") != std::string::npos,
                 e.dialogos.Mensajes()[0].c_str());
        // Trying saved nothing.
        QCOMPARE(prueba::LeerArchivo(e.carpeta.Ruta() / "TESO.INI"),
                 std::string("[FTP]\r\nServidor=ftp.ovt.invalid\r\n"));

        // 99999 is beyond the largest TCP port, 65535, so Guardar refuses, names Puerto= in its
        // message and leaves the file as it was.
        config.findChild<QLineEdit*>("PUERTO")->setText(QStringLiteral("99999"));
        e.dialogos.llamadas.clear();
        QVERIFY(!config.Guardar());
        QVERIFY(e.dialogos.Mensajes()[0].find("Puerto=") != std::string::npos);
        QCOMPARE(prueba::LeerArchivo(e.carpeta.Ruta() / "TESO.INI"),
                 std::string("[FTP]\r\nServidor=ftp.ovt.invalid\r\n"));

        config.findChild<QLineEdit*>("PUERTO")->setText(QString::number(e.servidor.Puerto()));
        QVERIFY(config.Guardar());
        const auto cuenta = ConfiguracionFtp::Leer(e.programa);
        QCOMPARE(cuenta.servidor, std::string("127.0.0.1"));
        QCOMPARE(cuenta.puerto, e.servidor.Puerto());
        // Saved settings must be readable and writable by the owner only, that is 0600.
        QCOMPARE(fs::status(e.carpeta.Ruta() / "TESO.INI").permissions(),
                 fs::perms::owner_read | fs::perms::owner_write);
    }

    // Archivo_a_Transf opens the screen modally over the given parent and returns when it closes.
    // The look records the screen's centre and presses SALIR, and a centre within 2 pixels of the
    // parent's shows the screen is centred on it.
    void salirCierraLaPantalla() {
        Escenario e(archivo_, bytes_);
        QWidget principal;
        principal.resize(800, 600);
        principal.show();
        QPoint centro;
        const MirarModal mirar([&](QWidget* modal) {
            if (auto* t = qobject_cast<app::Transfer*>(modal)) {
                centro = t->geometry().center();
                Click(t, "SALIR");
            }
        });
        app::Transfer::Archivo_a_Transf(QString::fromStdString(archivo_), e.programa, e.origen, e.dialogos, e.impresora,
                                        &principal);
        QVERIFY((centro - principal.geometry().center()).manhattanLength() <= 2);
        QVERIFY(e.dialogos.llamadas.empty());
    }

private:
    // Filled once by initTestCase and only read by every case after it.
    std::string archivo_;
    std::string bytes_;
};

// QTEST_MAIN builds the application and runs the slots, initTestCase first.
QTEST_MAIN(TransferTest)
#include "TransferTest.moc"

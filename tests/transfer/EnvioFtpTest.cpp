// "&Vía FTP" end to end: a real sending archive made by a verification run and
// "Adicionar  a ZIP", a real FTP server on 127.0.0.1, the receipt read back.
#include "transfer/EnvioFtp.h"

#include "common/FechaArchivo.h"
#include "common/Texto.h"
#include "declaration/ArchivoZip.h"
#include "declaration/ClaveArchivo.h"
#include "support/ArchivoDeLaCorrida.h"
#include "support/CarpetaTemporal.h"
#include "support/CorridaPrueba.h"
#include "support/DialogosGuionados.h"
#include "support/PruebasZip.h"
#include "support/ServidorFtp.h"
#include "transfer/AdicionarZip.h"
#include "transfer/Recibo.h"
#include "transfer/VersionArchivo.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ctime>
#include <memory>

namespace teso {
namespace {

namespace fs = std::filesystem;
using prueba::ServidorFtp;

// First line of every connection failure message; the specific cause follows after \r.
const std::string kCompruebe = "Compruebe los datos del servidor Ftp sin son correctos";

using prueba::ArchivoDeLaCorrida;

// One archive from a verification run and one FTP server serve the whole suite. SetUp restores the
// server folders and a fresh local program folder before each test.
class EnvioFtpPrueba : public ::testing::Test {
protected:
    // Built once before the first test of the suite; TearDownTestSuite releases them in reverse
    // order.
    static void SetUpTestSuite() {
        archivo_ = std::make_unique<ArchivoDeLaCorrida>();
        servidor_ = std::make_unique<ServidorFtp>();
    }
    static void TearDownTestSuite() {
        servidor_.reset();
        archivo_.reset();
    }

    void SetUp() override {
        // Every test sends the run's archive, so a run that left none stops each test here.
        ASSERT_FALSE(archivo_->nombre.empty()) << "la corrida no dejó un archivo para enviar";
        ASSERT_TRUE(servidor_->Activo()) << servidor_->Error();
        std::error_code ec;
        // remove_all reports errors through ec, so folders that do not exist yet are not a
        // failure.
        fs::remove_all(Servidor().Carpeta("/TESOTRF"), ec);
        fs::remove_all(Servidor().Carpeta("/BK-TESOTRF-PROC"), ec);
        // Recreates the two top folders, the VERSION subfolder and the current version file, so
        // every test starts from the same server state.
        fs::create_directories(Servidor().Carpeta("/TESOTRF/VERSION"));
        fs::create_directories(Servidor().Carpeta("/BK-TESOTRF-PROC"));
        Servidor().PonerArchivo("/TESOTRF/VERSION", "TESO DDJJ v 141.REF");
        std::string error;
        ASSERT_TRUE(programa.CrearCarpetasTrabajo(error)) << error;
        // Copies the run's archive into ENVIOS and writes TESO.INI pointing at the suite server.
        prueba::EscribirArchivo(Local(), archivo_->bytes);
        Servidor().EscribirIni(carpeta.Ruta());
    }

    static ServidorFtp& Servidor() { return *servidor_; }
    static const std::string& Nombre() { return archivo_->nombre; }
    static const std::string& Bytes() { return archivo_->bytes; }
    static const std::string& Clave() { return archivo_->clave; }
    [[nodiscard]] fs::path Local() const { return programa.Envios() / Nombre(); }
    [[nodiscard]] fs::path EnServidor() const { return Servidor().Carpeta("/TESOTRF") / Nombre(); }

    // The callback counts each wait so a test can tell the window was allowed to repaint. The
    // configuration is read from TESO.INI on each call, so tests that rewrite the file take
    // effect.
    std::optional<fs::path> Enviar() {
        LimitesFtp limites;
        limites.alEsperar = [this] { ++esperas; };
        return EnvioFtp(programa, ConfiguracionFtp::Leer(programa), dialogos, limites)
            .ViaFtp(Nombre(), "MUNICIPALIDAD DE EJEMPLO");
    }
    /// How many times the sending let the window repaint.
    int esperas = 0;

    // The first question names the archive size in bytes.
    std::string PreguntaTamano() const { return "SE TRANSFERIRAN " + std::to_string(Bytes().size()) + " BYTES"; }

    /// Nothing reached the server or RECIBOS, and the archive is as it was.
    void NadaEnviado() {
        EXPECT_FALSE(fs::exists(EnServidor()));
        EXPECT_TRUE(prueba::NombresEn(programa.Recibos()).empty());
        EXPECT_EQ(prueba::LeerArchivo(Local()), Bytes());
    }

    prueba::CarpetaTemporal carpeta;
    CarpetaPrograma programa{carpeta.Ruta()};
    prueba::DialogosGuionados dialogos;

private:
    static inline std::unique_ptr<ArchivoDeLaCorrida> archivo_;
    static inline std::unique_ptr<ServidorFtp> servidor_;
};

TEST_F(EnvioFtpPrueba, SubeElArchivoYGrabaElRecibo) {
    // The archive's date before sending; it shows the sending leaves the file untouched, and it is
    // the expected receipt field 6.
    const auto antes = FechaArchivo(Local().string());
    const auto recibo = Enviar();
    ASSERT_TRUE(recibo.has_value());

    // Exactly two dialogs: the size question with the " TRANSFER" title, then the receipt notice.
    ASSERT_EQ(dialogos.llamadas.size(), 2U);
    EXPECT_EQ(dialogos.llamadas[0].tipo, "preguntar");
    EXPECT_EQ(dialogos.llamadas[0].texto, PreguntaTamano());
    EXPECT_EQ(dialogos.llamadas[0].titulo, " TRANSFER");
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Exclamacion);
    EXPECT_EQ(dialogos.llamadas[1].texto,
              "SE HA GENERADO LA CONSTANCIA DE RECEPCION\rCON EL NOMBRE " + Recibo::Nombre(Nombre()) + " EN 'RECIBOS'");

    // The server holds the same bytes, which 7-Zip still opens with the run's password.
    EXPECT_EQ(prueba::LeerArchivo(EnServidor()), Bytes());
    // SieteZipPrueba tests the uploaded copy with the run's password.
    EXPECT_TRUE(prueba::SieteZipPrueba(EnServidor(), Clave()));
    EXPECT_EQ(prueba::LeerArchivo(Local()), Bytes());
    EXPECT_EQ(FechaArchivo(Local().string())->fecha, antes->fecha);

    // The returned path is RECIBOS joined with Recibo::Nombre of the archive.
    EXPECT_EQ(*recibo, programa.Recibos() / Recibo::Nombre(Nombre()));
    EXPECT_GT(esperas, 0);
    // Reads the receipt back field by field. Field 0 is the name passed to ViaFtp, fields 5 and 8
    // are the archive name, and fields 7 and 10 are its size on both sides.
    const auto valores = Recibo::Leer(*recibo, dialogos);
    ASSERT_TRUE(valores.has_value());
    const std::string tamano = std::to_string(Bytes().size());
    EXPECT_EQ((*valores)[0], "MUNICIPALIDAD DE EJEMPLO");
    EXPECT_EQ((*valores)[1], "P60004");
    EXPECT_EQ((*valores)[2], "2002/12");
    EXPECT_EQ((*valores)[3], "Original");
    EXPECT_EQ((*valores)[4], "Adicional");
    EXPECT_EQ((*valores)[5], Nombre());
    EXPECT_EQ((*valores)[6], Recibo::FechaYHora(*antes));
    EXPECT_EQ((*valores)[7], tamano);
    EXPECT_EQ((*valores)[8], Nombre());
    // The server's time (universal in MLSD) in the workstation's local time.
    struct stat datos {};
    // The server copy's modification time from stat is the reference for field 9.
    ASSERT_EQ(stat(EnServidor().c_str(), &datos), 0);
    EXPECT_EQ((*valores)[9], Recibo::FechaYHora(FechaHora::Local(datos.st_mtime)));
    EXPECT_EQ((*valores)[10], tamano);
    EXPECT_EQ((*valores)[11], "BINARIO");
}

TEST_F(EnvioFtpPrueba, CancelarElTamanoNoAbreConexion) {
    // A server that is not there: any attempt to connect would show a message.
    ServidorFtp apagado;
    // Started and then stopped, so the port it writes into TESO.INI belongs to no running server.
    ASSERT_TRUE(apagado.Activo());
    apagado.Detener();
    apagado.EscribirIni(carpeta.Ruta());
    // Answering no to the size question must end the sending with that one dialog.
    dialogos.respuestas = {false};
    EXPECT_FALSE(Enviar().has_value());
    ASSERT_EQ(dialogos.llamadas.size(), 1U);
    EXPECT_EQ(dialogos.llamadas[0].texto, PreguntaTamano());
    NadaEnviado();
}

TEST_F(EnvioFtpPrueba, VersionRechazadaNoSube) {
    // An older version file in place of the current one must stop the sending before any upload.
    fs::remove(Servidor().Carpeta("/TESOTRF/VERSION") / "TESO DDJJ v 141.REF");
    Servidor().PonerArchivo("/TESOTRF/VERSION", "TESO DDJJ v 140.REF");
    EXPECT_FALSE(Enviar().has_value());
    EXPECT_EQ(dialogos.Mensajes(), std::vector<std::string>{"ERROR EN VERSION. NO SE PUEDE TRANSFERIR"});
    NadaEnviado();
}

TEST_F(EnvioFtpPrueba, DuplicadoPreguntaYRespetaLaRespuesta) {
    // Replaces characters 7 to 10 of the name with 0001; for a name like P60004_3895_122002_OA.ZIP
    // that gives P60004_0001_122002_OA.ZIP, a similar name in the processed folder.
    const std::string anterior = Nombre().substr(0, 7) + "0001" + Nombre().substr(11);
    Servidor().PonerArchivo("/BK-TESOTRF-PROC", anterior);
    // Yes to the size question, no to the duplicate question: nothing is sent.
    dialogos.respuestas = {true, false};
    EXPECT_FALSE(Enviar().has_value());
    ASSERT_EQ(dialogos.llamadas.size(), 2U);
    // rfind from position 0 is a starts-with check; the date after "con fecha " is not compared.
    EXPECT_EQ(
        dialogos.llamadas[1].texto.rfind(
            "SE HAN HALLADO EN EL SERVIDOR LAS SIG. SIMILITUDES\r\rProcesados :\r     " + anterior + "  con fecha ", 0),
        0U)
        << dialogos.llamadas[1].texto;
    EXPECT_EQ(dialogos.llamadas[1].titulo, " " + Nombre());
    NadaEnviado();

    dialogos.llamadas.clear();
    dialogos.respuestas = {true, true};
    // Yes to both questions uploads the archive to /TESOTRF.
    EXPECT_TRUE(Enviar().has_value());
    EXPECT_EQ(prueba::LeerArchivo(EnServidor()), Bytes());
    // A second sending finds the first under "Enviados :" and replaces the receipt.
    dialogos.llamadas.clear();
    dialogos.respuestas = {true, false};
    // The next run finds the first upload in /TESOTRF as well as the processed file, so both
    // sections appear in the question.
    EXPECT_FALSE(Enviar().has_value());
    ASSERT_EQ(dialogos.llamadas.size(), 2U);
    EXPECT_NE(dialogos.llamadas[1].texto.find("Enviados :\r     " + Nombre() + "  con fecha "), std::string::npos);
    EXPECT_NE(dialogos.llamadas[1].texto.find("Procesados :\r     " + anterior), std::string::npos);
}

TEST_F(EnvioFtpPrueba, ArchivoQueNoSePuedeEnviar) {
    // Without the version trailer.
    {
        ArchivoZip zip(Local());
        // An empty zip comment removes the version trailer, which ArchivoVersionOk then rejects.
        ASSERT_TRUE(zip.PonerComentario(""));
        ASSERT_FALSE(ArchivoVersionOk(Local()));
    }
    EXPECT_FALSE(Enviar().has_value());
    EXPECT_EQ(dialogos.Mensajes(),
              std::vector<std::string>{"ARCHIVO GENERADO CON VERSIONES ANTERIORES. NO SE PUEDE TRANSFERIR"});
    // The error is the first dialog, so no size question came before the trailer check.
    EXPECT_EQ(dialogos.llamadas[0].titulo, " ERROR");
    EXPECT_FALSE(fs::exists(EnServidor()));

    // With an eighth entry (and the trailer).
    prueba::EscribirArchivo(Local(), Bytes());
    {
        // The original archive was restored first; the eighth entry is added with the run's
        // password, and the trailer stays valid.
        prueba::EscribirArchivo(carpeta.Ruta() / "EXTRA.DBF", "x");
        ArchivoZip zip(Local());
        ASSERT_TRUE(zip.Agregar({carpeta.Ruta() / "EXTRA.DBF"}, Clave())) << zip.Error();
        ASSERT_TRUE(ArchivoVersionOk(Local()));
    }
    dialogos.llamadas.clear();
    EXPECT_FALSE(Enviar().has_value());
    // The same count message that ZipContenidoOk shows.
    EXPECT_EQ(dialogos.Mensajes(), std::vector<std::string>{"LA CANTIDAD DE ARCHIVOS DEL ZIP NO ES LA CORRECTA"});
    EXPECT_FALSE(fs::exists(EnServidor()));

    // Not in ENVIOS at all.
    fs::remove(Local());
    // With the archive gone from ENVIOS, the message names it as not found.
    dialogos.llamadas.clear();
    EXPECT_FALSE(Enviar().has_value());
    EXPECT_EQ(dialogos.Mensajes(), std::vector<std::string>{"NO SE HA ENCONTRADO " + Nombre()});
}

TEST_F(EnvioFtpPrueba, CuentaQueNoSirve) {
    // Each row writes a different TESO.INI; its message is checked as the second dialog, after the
    // size question.
    const struct {
        const char* caso;
        std::string ini;
        std::string mensaje;
    } casos[] = {
        {"clave equivocada",
         "[FTP]\nServidor=127.0.0.1\nPuerto=" + std::to_string(Servidor().Puerto()) + "\nClave=otra\n",
         kCompruebe + T("\rEL SERVIDOR RECHAZÓ EL USUARIO O LA CLAVE")},
        {"tls mal escrito", "[FTP]\nServidor=127.0.0.1\nPuerto=" + std::to_string(Servidor().Puerto()) + "\nTLS=si\n",
         T("EL VALOR DE TLS= EN TESO.INI NO ES VÁLIDO (\"si\"): DEBE SER no, intentar O requerido")},
        {"puerto mal escrito", "[FTP]\nServidor=127.0.0.1\nPuerto=70000\n",
         T("EL VALOR DE Puerto= EN TESO.INI NO ES VÁLIDO (\"70000\"): DEBE SER UN NÚMERO DE 1 A 65535")},
        {"sin clave", "[FTP]\nServidor=127.0.0.1\nPuerto=" + std::to_string(Servidor().Puerto()) + "\nClave=\n",
         T("No se puede conectar. Verifique el Nombre de usuario,El nombre del Servidor y la contraseña que estén "
           "establecidas")},
    };
    for (const auto& c : casos) {
        prueba::DialogosGuionados d;
        prueba::EscribirArchivo(carpeta.Ruta() / "TESO.INI", c.ini);
        EXPECT_FALSE(EnvioFtp(programa, ConfiguracionFtp::Leer(programa), d).ViaFtp(Nombre(), "X").has_value());
        // Two dialogs: the size question, then the configuration or connection error.
        ASSERT_EQ(d.llamadas.size(), 2U) << c.caso;
        EXPECT_EQ(d.llamadas[1].texto, c.mensaje) << c.caso;
        // The wrong password "otra" never appears in the message text.
        EXPECT_EQ(d.llamadas[1].texto.find("otra"), std::string::npos);
        NadaEnviado();
    }
}

TEST_F(EnvioFtpPrueba, ServidorApagado) {
    ServidorFtp apagado;
    ASSERT_TRUE(apagado.Activo());
    apagado.Detener();
    // TESO.INI now points at a port with no running server.
    apagado.EscribirIni(carpeta.Ruta());
    EXPECT_FALSE(Enviar().has_value());
    EXPECT_EQ(
        dialogos.Mensajes(),
        std::vector<std::string>{kCompruebe + T("\rEL SERVIDOR RECHAZÓ LA CONEXIÓN (PUERTO CERRADO O SIN SERVICIO)")});
    NadaEnviado();
}

TEST_F(EnvioFtpPrueba, ServidorQueSeCaeDuranteLaSubida) {
    // The archive must exceed 4096 bytes, so a cut at 2048 falls in the middle of the upload.
    ASSERT_GT(Bytes().size(), 4096U);
    ServidorFtp::Opciones opciones;
    // This server drops the upload after 2048 bytes.
    opciones.cortarSubida = 2048;
    ServidorFtp fragil(opciones);
    ASSERT_TRUE(fragil.Activo()) << fragil.Error();
    // A new server starts without the suite's folders, so it gets its own version file.
    fragil.PonerArchivo("/TESOTRF/VERSION", "TESO DDJJ v 141.REF");
    fragil.EscribirIni(carpeta.Ruta());
    EXPECT_FALSE(Enviar().has_value());
    ASSERT_EQ(dialogos.Mensajes().size(), 1U);
    EXPECT_EQ(dialogos.Mensajes()[0],
              "ERROR AL SUBIR EL ARCHIVO " + Nombre() + T("\rSE PERDIÓ LA CONEXIÓN CON EL SERVIDOR"));
    // A broken upload is a critical error and leaves no receipt and the local archive unchanged.
    EXPECT_EQ(dialogos.llamadas.back().icono, Icono::Critico);
    EXPECT_TRUE(prueba::NombresEn(programa.Recibos()).empty());
    EXPECT_EQ(prueba::LeerArchivo(Local()), Bytes());
}

TEST_F(EnvioFtpPrueba, ArchivoDanadoNoSeEnviaNiSeConecta) {
    // One byte changed inside the data of an entry: names and trailer are still right.
    std::string danado = Bytes();
    // Finds the first ZIP local file header by its standard signature.
    const auto cabecera = danado.find("PK\x03\x04");
    ASSERT_NE(cabecera, std::string::npos);
    // Reads the little-endian 16-bit field at offset desde.
    const auto campo = [&danado](std::size_t desde) {
        return static_cast<std::size_t>(static_cast<unsigned char>(danado[desde])) |
               static_cast<std::size_t>(static_cast<unsigned char>(danado[desde + 1])) << 8U;
    };
    // A local header has 30 fixed bytes, with the name length at offset 26 and the extra field
    // length at 28. Their sum points at the entry's data; for example, a 12-byte name and no extra
    // field put the data at cabecera + 42.
    const std::size_t datos = cabecera + 30 + campo(cabecera + 26) + campo(cabecera + 28);
    // Makes sure the altered byte and some margin past it lie inside the archive.
    ASSERT_LT(datos + 40, danado.size());
    // Changes one byte 30 bytes into the entry's data; names and trailer are untouched, so
    // ArchivoVersionOk still accepts the file.
    danado[datos + 30] = static_cast<char>(danado[datos + 30] ^ 0x5A);
    prueba::EscribirArchivo(Local(), danado);
    ASSERT_TRUE(ArchivoVersionOk(Local()));

    EXPECT_FALSE(Enviar().has_value());
    // A single dialog: the damage is found before the size question and before any connection.
    ASSERT_EQ(dialogos.llamadas.size(), 1U);
    const std::string& texto = dialogos.llamadas[0].texto;
    // Only the first line is compared; any detail after \r is not.
    EXPECT_EQ(texto.substr(0, texto.find('\r')), "EL ARCHIVO " + Nombre() + T(" ESTÁ DAÑADO. NO SE PUEDE TRANSFERIR"));
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Critico);
    EXPECT_FALSE(fs::exists(EnServidor()));
    EXPECT_TRUE(prueba::NombresEn(programa.Recibos()).empty());
    EXPECT_EQ(prueba::LeerArchivo(Local()), danado);
}

TEST_F(EnvioFtpPrueba, SiNoSePuedeVolverALaCarpetaDeEnviosNoSeSube) {
    // The server lets "/TESOTRF" be entered for the version check, then refuses it.
    ServidorFtp::Opciones opciones;
    opciones.negarCarpeta = "/TESOTRF";
    opciones.negarDespues = 1;
    ServidorFtp caprichoso(opciones);
    // This server refuses /TESOTRF after its first entry, so the version check passes and the
    // return to the sending folder fails.
    ASSERT_TRUE(caprichoso.Activo()) << caprichoso.Error();
    caprichoso.Reponer();
    caprichoso.EscribirIni(carpeta.Ruta());
    EXPECT_FALSE(Enviar().has_value());
    ASSERT_FALSE(dialogos.Mensajes().empty());
    const std::string ultimo = dialogos.Mensajes().back();
    EXPECT_EQ(ultimo.substr(0, ultimo.find('\r')), "Error al cambiar de Carpeta");
    // The duplicate check itself was done: only the way back failed.
    for (const auto& mensaje : dialogos.Mensajes()) EXPECT_EQ(mensaje.find("NO SE PUDO LEER"), std::string::npos);
    // The archive must be absent from every server folder, the root included.
    for (const char* carpetaServidor : {"/TESOTRF", "/BK-TESOTRF-PROC", "/"})
        EXPECT_FALSE(fs::exists(caprichoso.Carpeta(carpetaServidor) / Nombre())) << carpetaServidor;
    EXPECT_TRUE(prueba::NombresEn(programa.Recibos()).empty());
}

// A receipt is proof of filing: never one for a reception the server does not confirm.
TEST_F(EnvioFtpPrueba, SinRecepcionConfirmadaNoHayRecibo) {
    // Each row fakes the /TESOTRF MLSD listing: an empty one, one with a wrong size, and one with
    // the right size but no modify fact.
    const struct {
        const char* caso;
        std::string listado;
        std::string causa;
    } casos[] = {
        {"el servidor no lo lista", "", "NO EXISTE EL ARCHIVO EN EL SERVIDOR"},
        {"otro tamano", "type=file;size=5;modify=20261213041000; " + Nombre() + "\r\n",
         "EL SERVIDOR TIENE 5 BYTES DE " + std::to_string(Bytes().size())},
        {"sin fecha", "type=file;size=" + std::to_string(Bytes().size()) + "; " + Nombre() + "\r\n",
         "EL SERVIDOR TIENE " + std::to_string(Bytes().size()) + " BYTES DE " + std::to_string(Bytes().size())},
    };
    for (const auto& c : casos) {
        // The duplicate check lists the same folder: it is told the listing before the upload.
        ServidorFtp::Opciones opciones;
        opciones.mlsdFalso.emplace_back("/TESOTRF", c.listado);
        ServidorFtp servidor(opciones);
        ASSERT_TRUE(servidor.Activo()) << servidor.Error();
        servidor.Reponer();
        servidor.EscribirIni(carpeta.Ruta());
        dialogos.llamadas.clear();
        // Yes to the size question and to a duplicate question, in case the faked listing shows
        // the archive as already sent.
        dialogos.respuestas = {true, true};
        EnvioFtp envio(programa, ConfiguracionFtp::Leer(programa), dialogos);
        EXPECT_FALSE(envio.ViaFtp(Nombre(), "X").has_value()) << c.caso;
        // Desenlace reports a communication failure even though the bytes did reach the server.
        EXPECT_EQ(envio.Desenlace(), DesenlaceEnvio::Comunicacion) << c.caso;
        // The upload itself completed: the server holds the whole archive.
        EXPECT_EQ(prueba::LeerArchivo(servidor.Carpeta("/TESOTRF") / Nombre()), Bytes()) << c.caso;
        ASSERT_FALSE(dialogos.Mensajes().empty()) << c.caso;
        const std::string mensaje = dialogos.Mensajes().back();
        EXPECT_EQ(mensaje.rfind("EL ARCHIVO " + Nombre() +
                                    T(" FUE ENVIADO, PERO NO SE PUDO CONFIRMAR SU RECEPCIÓN EN EL SERVIDOR:\r") +
                                    c.causa + "\r",
                                0),
                  0U)
            << c.caso << ": " << mensaje;
        // No receipt is written when reception is not confirmed.
        EXPECT_TRUE(prueba::NombresEn(programa.Recibos()).empty()) << c.caso;
    }
}

// Each failure of the server side names its cause under the system's message.
TEST_F(EnvioFtpPrueba, CadaFallaDelServidorDiceSuCausa) {
    // sinEspacio makes the upload fail for lack of space; mudo names /TESOTRF/VERSION, and its row
    // expects the version listing to time out.
    ServidorFtp::Opciones lleno;
    lleno.sinEspacio = true;
    ServidorFtp::Opciones mudo;
    mudo.mudo = "/TESOTRF/VERSION";
    const struct {
        const char* caso;
        ServidorFtp::Opciones opciones;
        std::string servidor;
        std::string mensaje;
    } casos[] = {
        {"sin espacio", lleno, "127.0.0.1",
         "ERROR AL SUBIR EL ARCHIVO " + Nombre() + "\rNO HAY ESPACIO EN EL SERVIDOR"},
        {"no responde", mudo, "127.0.0.1",
         T("NO SE PUDO LEER LA LISTA DE ARCHIVOS DEL SERVIDOR :\r\rSE AGOTÓ EL TIEMPO DE ESPERA DEL SERVIDOR")},
        {"nombre desconocido",
         {},
         "ftp.organismo.invalid",
         kCompruebe + "\rNO SE ENCUENTRA EL SERVIDOR (NOMBRE DESCONOCIDO)"},
    };
    for (const auto& c : casos) {
        ServidorFtp servidor(c.opciones);
        ASSERT_TRUE(servidor.Activo()) << servidor.Error();
        servidor.Reponer();
        servidor.EscribirIni(carpeta.Ruta());
        auto cuenta = ConfiguracionFtp::Leer(programa);
        cuenta.servidor = c.servidor;
        LimitesFtp limites;
        // A one-second answer limit keeps the "no responde" row short.
        limites.respuestaSegundos = 1;
        dialogos.llamadas.clear();
        dialogos.respuestas = {true, true};
        EnvioFtp envio(programa, cuenta, dialogos, limites);
        EXPECT_FALSE(envio.ViaFtp(Nombre(), "X").has_value()) << c.caso;
        EXPECT_EQ(envio.Desenlace(), DesenlaceEnvio::Comunicacion) << c.caso;
        ASSERT_FALSE(dialogos.Mensajes().empty()) << c.caso;
        // The expected cause is the first message shown, not the last.
        EXPECT_EQ(dialogos.Mensajes().front(), c.mensaje) << c.caso;
        NadaEnviado();
    }
}

TEST(EnvioFtp, NombreDelReporte) {
    // The report name is derived from the archive name, so "P60004_3895_122002_OA.ZIP" becomes
    // "P60004_NV3895_1202_OA.DJ". A name made by AdicionarZip maps back to its own report, and a
    // name too short to split, "CORTO", just gets "NV.DJ" appended.
    EXPECT_EQ(EnvioFtp::NombreReporte("P60004_3895_122002_OA.ZIP"), "P60004_NV3895_1202_OA.DJ");
    EXPECT_EQ(EnvioFtp::NombreReporte(AdicionarZip::NombreArchivoZip("M10020_NV0042_1202_RC.DJ")),
              "M10020_NV0042_1202_RC.DJ");
    EXPECT_EQ(EnvioFtp::NombreReporte("CORTO"), "CORTONV.DJ");
}

}  // namespace
}  // namespace teso

// The FTP client against a real FTP server on 127.0.0.1: connection, the version and
// duplicate checks, the folder and file operations, and servers that answer badly.
#include "transfer/FTPCONECT.h"

#include "common/Texto.h"
#include "common/Version.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"
#include "support/PruebasZip.h"
#include "support/ServidorFtp.h"

#include <gtest/gtest.h>

#include <sys/time.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace teso {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using prueba::ServidorFtp;

// Password of the test account; TearDown checks that it never appears in a dialog or a status
// text.
constexpr const char* kClave = "kvnmwa5";
// Archive name looked for by the duplicate checks.
constexpr const char* kArchivo = "P60004_3895_122002_OA.ZIP";
// The version file that SetUp places on the suite server.
constexpr const char* kVersion = "TESO DDJJ v 141.REF";
/// 15/06/2003 14:32:00 UTC.
constexpr long kMomento = 1055687520;

// Shown without any connection attempt when the server, user or password is empty.
const std::string kSinDatos =
    T("No se puede conectar. Verifique el Nombre de usuario,El nombre del Servidor y la contraseña que estén "
      "establecidas");
const std::string kErrorVersion = "ERROR EN VERSION. NO SE PUEDE TRANSFERIR";
const std::string kCompruebe = "Compruebe los datos del servidor Ftp sin son correctos";

/// A test name from a case's description.
template <class Caso>
std::string NombreCaso(const ::testing::TestParamInfo<Caso>& dato) {
    // Turns every character that is not a letter or digit into '_', since gtest accepts only such
    // names; "dos, la anterior primero" becomes "dos__la_anterior_primero".
    std::string nombre;
    for (const char c : std::string(dato.param.caso)) nombre += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return nombre;
}

/// The first line of each message: the system's own text, without the cause below it.
std::vector<std::string> PrimerasLineas(const std::vector<std::string>& mensajes) {
    std::vector<std::string> primeras;
    // When there is no \r, find returns npos and substr keeps the whole message.
    for (const auto& m : mensajes) primeras.push_back(m.substr(0, m.find('\r')));
    return primeras;
}

void PonerFecha(const fs::path& archivo, long momento) {
    // Sets both the access and the modification time to momento seconds, with no microseconds.
    const timeval tiempos[2] = {{momento, 0}, {momento, 0}};
    ASSERT_EQ(utimes(archivo.c_str(), tiempos), 0);
}

ConfiguracionFtp Cuenta(int puerto) {
    ConfiguracionFtp cuenta;
    cuenta.servidor = "127.0.0.1";
    cuenta.puerto = puerto;
    cuenta.usuario = "fnlyimk";
    cuenta.clave = kClave;
    return cuenta;
}

/// One server for the suite (starting the interpreter costs a moment); each test starts
/// from the three empty folders.
class Ftp : public ::testing::Test {
protected:
    // One server for every test of the suite, released after the last one.
    static void SetUpTestSuite() { servidor_ = std::make_unique<ServidorFtp>(); }
    static void TearDownTestSuite() { servidor_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(servidor_->Activo()) << servidor_->Error();
        std::error_code ec;
        // remove_all reports errors through ec, so a folder removed by an earlier test is not a
        // failure.
        fs::remove_all(servidor_->Carpeta("/TESOTRF"), ec);
        fs::remove_all(servidor_->Carpeta("/BK-TESOTRF-PROC"), ec);
        fs::create_directories(servidor_->Carpeta("/TESOTRF/VERSION"));
        fs::create_directories(servidor_->Carpeta("/BK-TESOTRF-PROC"));
        servidor_->PonerArchivo("/TESOTRF/VERSION", kVersion);
    }

    void TearDown() override {
        // The password is never shown, in a message or a status text.
        for (const auto& llamada : dialogos.llamadas) {
            EXPECT_EQ(llamada.texto.find(kClave), std::string::npos) << llamada.texto;
            EXPECT_EQ(llamada.titulo.find(kClave), std::string::npos) << llamada.titulo;
        }
        for (const auto& estado : estados) EXPECT_EQ(estado.find(kClave), std::string::npos) << estado;
    }

    /// A client of the suite's server, connected, with its status texts recorded.
    std::unique_ptr<FTPCONECT> Conectado() {
        auto ftp = std::make_unique<FTPCONECT>(Cuenta(servidor_->Puerto()), dialogos);
        // EXPECT, not ASSERT, since the function returns a value; the client is returned even when
        // connecting fails.
        EXPECT_TRUE(ftp->ConectarFtp([this](const std::string& t) { estados.push_back(t); })) << ftp->UltimoError();
        return ftp;
    }

    static ServidorFtp& Servidor() { return *servidor_; }

    prueba::DialogosGuionados dialogos;
    std::vector<std::string> estados;

private:
    static inline std::unique_ptr<ServidorFtp> servidor_;
};

TEST_F(Ftp, ConectaYDesconectaConSusEstados) {
    auto ftp = Conectado();
    // After login the current folder is the root.
    EXPECT_EQ(ftp->GetDirectorioActual(), "/");
    ftp->Desconectar();
    // Status texts arrive in this order: the attempt, the connection, then the disconnection.
    EXPECT_EQ(estados, (std::vector<std::string>{"...Intentando conectar a: 127.0.0.1", "Conectado a: 127.0.0.1",
                                                 "Desconectado del Servidor"}));
    EXPECT_TRUE(dialogos.llamadas.empty());
    // Nothing works once disconnected, and nothing hangs.
    EXPECT_FALSE(ftp->CambiarD("/TESOTRF"));
    // The first line is the old message, and the cause follows after \r.
    EXPECT_EQ(dialogos.Mensajes(),
              std::vector<std::string>{T("Error al cambiar de Carpeta\rNO HAY CONEXIÓN CON EL SERVIDOR")});
}

TEST_F(Ftp, ClaveEquivocadaNoConecta) {
    auto cuenta = Cuenta(Servidor().Puerto());
    cuenta.clave = "otra";
    FTPCONECT ftp(cuenta, dialogos);
    EXPECT_FALSE(ftp.ConectarFtp([this](const std::string& t) { estados.push_back(t); }));
    ASSERT_EQ(dialogos.llamadas.size(), 1U);
    EXPECT_EQ(dialogos.llamadas[0].texto, kCompruebe + T("\rEL SERVIDOR RECHAZÓ EL USUARIO O LA CLAVE"));
    EXPECT_EQ(dialogos.llamadas[0].titulo, " ERROR");
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Critico);
    ftp.Desconectar();
    // Disconnecting a client that never connected gives this status.
    EXPECT_EQ(estados.back(), "Error al desconectar");
    // The rejected password never appears in a status text.
    for (const auto& estado : estados) EXPECT_EQ(estado.find("otra"), std::string::npos);
}

TEST_F(Ftp, ServidorDetenidoNoConecta) {
    ServidorFtp detenido;
    ASSERT_TRUE(detenido.Activo()) << detenido.Error();
    detenido.Detener();
    FTPCONECT ftp(Cuenta(detenido.Puerto()), dialogos);
    EXPECT_FALSE(ftp.ConectarFtp());
    EXPECT_EQ(
        dialogos.Mensajes(),
        std::vector<std::string>{kCompruebe + T("\rEL SERVIDOR RECHAZÓ LA CONEXIÓN (PUERTO CERRADO O SIN SERVICIO)")});
}

TEST_F(Ftp, SinServidorUsuarioOClaveNiLoIntenta) {
    // falta 0, 1 and 2 empty the server, the user and the password in turn.
    for (int falta = 0; falta < 3; ++falta) {
        prueba::DialogosGuionados d;
        auto cuenta = Cuenta(Servidor().Puerto());
        (falta == 0 ? cuenta.servidor : falta == 1 ? cuenta.usuario : cuenta.clave).clear();
        FTPCONECT ftp(cuenta, d);
        std::vector<std::string> e;
        EXPECT_FALSE(ftp.ConectarFtp([&e](const std::string& t) { e.push_back(t); }));
        ASSERT_EQ(d.llamadas.size(), 1U) << falta;
        EXPECT_EQ(d.llamadas[0].texto, kSinDatos);
        EXPECT_EQ(d.llamadas[0].titulo, "");
        EXPECT_EQ(d.llamadas[0].icono, Icono::Critico);
        // No status text means no connection was attempted.
        EXPECT_TRUE(e.empty()) << "no connection attempt";
    }
}

TEST_F(Ftp, ServidorConCaracteresRarosNoLlegaALaUrl) {
    auto cuenta = Cuenta(Servidor().Puerto());
    // A server field with slashes, dots and '@' is refused before any connection is made.
    cuenta.servidor = "127.0.0.1/../@evil";
    FTPCONECT ftp(cuenta, dialogos);
    EXPECT_FALSE(ftp.ConectarFtp());
    EXPECT_EQ(dialogos.Mensajes(), std::vector<std::string>{kCompruebe + T("\rEL NOMBRE DEL SERVIDOR NO ES VÁLIDO")});
    // UltimoError holds the cause alone, without the kCompruebe line.
    EXPECT_EQ(ftp.UltimoError(), T("EL NOMBRE DEL SERVIDOR NO ES VÁLIDO"));
}

// The version check: the first ".REF" file listed (name order on this server) decides.
struct CasoVersion {
    const char* caso;
    std::vector<std::string> archivos;
    // Whether VersionActualOk should return true for this folder content.
    bool aceptada;
};
void PrintTo(const CasoVersion& c, std::ostream* os) { *os << c.caso; }

class FtpVersion : public Ftp, public ::testing::WithParamInterface<CasoVersion> {};

TEST_P(FtpVersion, SoloElPrimerPuntoRefCuenta) {
    // Removes the default file so that each row sets exactly what the version folder holds.
    fs::remove(Servidor().Carpeta("/TESOTRF/VERSION") / kVersion);
    for (const auto& archivo : GetParam().archivos) Servidor().PonerArchivo("/TESOTRF/VERSION", archivo);
    auto ftp = Conectado();
    // kEtiquetaVersion plus ".REF" must equal kVersion for the "actual" row to be accepted.
    EXPECT_EQ(ftp->VersionActualOk(std::string(kEtiquetaVersion) + ".REF"), GetParam().aceptada);
    // After the check the client stands in /TESOTRF, not in its VERSION subfolder.
    EXPECT_EQ(ftp->GetDirectorioActual(), "/TESOTRF");
    if (GetParam().aceptada) {
        EXPECT_TRUE(dialogos.llamadas.empty());
    } else {
        ASSERT_EQ(dialogos.llamadas.size(), 1U);
        EXPECT_EQ(dialogos.llamadas[0].texto, kErrorVersion);
        // This title has no leading blank, unlike the " ERROR" titles elsewhere.
        EXPECT_EQ(dialogos.llamadas[0].titulo, "ERROR");
        EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Critico);
    }
}

// The match is exact and case-sensitive, and only the first .REF in name order decides. So "dos,
// la anterior primero" is rejected even though the current file is present, while "otros archivos
// antes" is accepted because non-.REF files are passed over.
INSTANTIATE_TEST_SUITE_P(
    Casos, FtpVersion,
    ::testing::Values(CasoVersion{"actual", {kVersion}, true}, CasoVersion{"anterior", {"TESO DDJJ v 140.REF"}, false},
                      CasoVersion{"sin archivo", {}, false}, CasoVersion{"sin .REF", {"TESO DDJJ v 141.TXT"}, false},
                      CasoVersion{"otra letra", {"teso ddjj v 141.REF"}, false},
                      CasoVersion{"numero mas largo", {"TESO DDJJ v 1410.REF"}, false},
                      CasoVersion{"dos, la anterior primero", {"TESO DDJJ v 140.REF", kVersion}, false},
                      CasoVersion{"dos, la actual primero", {kVersion, "TESO DDJJ v 142.REF"}, true},
                      CasoVersion{"extension en minusculas", {"TESO DDJJ v 141.ref"}, false},
                      CasoVersion{"otros archivos antes", {"A.TXT", "LEAME", kVersion}, true}),
    NombreCaso<CasoVersion>);

TEST_F(Ftp, SinCarpetaDeVersionNoAcepta) {
    // Without the version folder, the .REF placed directly in /TESOTRF must still be rejected.
    fs::remove_all(Servidor().Carpeta("/TESOTRF/VERSION"));
    // A ".REF" file elsewhere is never taken for the version file.
    Servidor().PonerArchivo("/TESOTRF", kVersion);
    auto ftp = Conectado();
    EXPECT_FALSE(ftp->VersionActualOk(kVersion));
    // A missing folder is not an old program: its own message, with the cause.
    EXPECT_EQ(PrimerasLineas(dialogos.Mensajes()), (std::vector<std::string>{"Error al cambiar de Carpeta"}));
    // The message carries a second line with the cause.
    EXPECT_NE(dialogos.Mensajes()[0].find('\r'), std::string::npos);
    EXPECT_EQ(ftp->GetDirectorioActual(), "/TESOTRF");
}

// The duplicate check.
TEST_F(Ftp, SinSimilaresNoPregunta) {
    // Each name differs from kArchivo in a part other than the four-digit number: organism, month,
    // one of the trailing letters, extension, or a missing separator. None counts as similar.
    for (const char* otro : {"P60005_3901_122002_OA.ZIP", "P60004_3901_112002_OA.ZIP", "P60004_3901_122002_RA.ZIP",
                             "P60004_3901_122002_OC.ZIP", "P60004_3901_122002_OA.REC", "P60004_39011122002_OA.ZIP"})
        Servidor().PonerArchivo("/TESOTRF", otro);
    // A processed file from another year does not count either.
    Servidor().PonerArchivo("/BK-TESOTRF-PROC", "P60004_3901_122003_OA.ZIP");
    auto ftp = Conectado();
    ASSERT_TRUE(ftp->CambiarD("/TESOTRF"));
    // With nothing similar, NoExisteArchivo returns true without asking.
    EXPECT_TRUE(ftp->NoExisteArchivo(kArchivo));
    EXPECT_TRUE(dialogos.llamadas.empty());
    EXPECT_EQ(ftp->GetDirectorioActual(), "/TESOTRF");
}

struct CasoDuplicado {
    const char* caso;
    std::vector<std::string> enviados;
    std::vector<std::string> procesados;
    std::string informe;
};
void PrintTo(const CasoDuplicado& c, std::ostream* os) { *os << c.caso; }

class FtpDuplicado : public Ftp, public ::testing::WithParamInterface<CasoDuplicado> {};

TEST_P(FtpDuplicado, PreguntaConLoHalladoYRespetaLaRespuesta) {
    for (const auto& a : GetParam().enviados) {
        // Sent files get 5 bytes and the time kMomento; processed files get one day and 61 seconds
        // later, so the two sections show different dates.
        Servidor().PonerArchivo("/TESOTRF", a, "12345");
        PonerFecha(Servidor().Carpeta("/TESOTRF") / a, kMomento);
    }
    for (const auto& a : GetParam().procesados) {
        Servidor().PonerArchivo("/BK-TESOTRF-PROC", a);
        PonerFecha(Servidor().Carpeta("/BK-TESOTRF-PROC") / a, kMomento + 86400 + 61);
    }
    const std::string pregunta = "SE HAN HALLADO EN EL SERVIDOR LAS SIG. SIMILITUDES\r\r" + GetParam().informe +
                                 "\r\rPROCEDE A ENVIAR INFORMACION ?";
    // Same setup for both answers: the return value follows the answer given.
    for (const bool respuesta : {true, false}) {
        dialogos.llamadas.clear();
        dialogos.respuestas = {respuesta};
        auto ftp = Conectado();
        ASSERT_TRUE(ftp->CambiarD("/TESOTRF"));
        EXPECT_EQ(ftp->NoExisteArchivo(kArchivo), respuesta);
        ASSERT_EQ(dialogos.llamadas.size(), 1U);
        EXPECT_EQ(dialogos.llamadas[0].tipo, "preguntar");
        EXPECT_EQ(dialogos.llamadas[0].texto, pregunta);
        EXPECT_EQ(dialogos.llamadas[0].titulo, std::string(" ") + kArchivo);
        EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Pregunta);
        EXPECT_EQ(ftp->GetDirectorioActual(), "/TESOTRF");
    }
}

// kMomento appears as 15/06/2003 14:32:00, and kMomento + 86461 as 16/06/2003 14:33:01. In "Ambos
// y el mismo", the lower-case name and the archive itself are listed, while the .BAK name is not.
INSTANTIATE_TEST_SUITE_P(
    Casos, FtpDuplicado,
    ::testing::Values(
        CasoDuplicado{"Enviados",
                      {"P60004_3901_122002_OA.ZIP"},
                      {},
                      "Enviados :\r     P60004_3901_122002_OA.ZIP  con fecha 15/06/2003 14:32:00\r"},
        CasoDuplicado{"Procesados",
                      {},
                      {"P60004_3901_122002_OA.ZIP"},
                      "Procesados :\r     P60004_3901_122002_OA.ZIP  con fecha 16/06/2003 14:33:01\r"},
        CasoDuplicado{"Ambos y el mismo",
                      {kArchivo, "p60004_0001_122002_oa.zip"},
                      {"P60004_3901_122002_OA.ZIP.BAK", "P60004_3902_122002_OA.ZIP"},
                      std::string("Enviados :\r     ") + kArchivo +
                          "  con fecha 15/06/2003 14:32:00\r     p60004_0001_122002_oa.zip  con fecha 15/06/2003 "
                          "14:32:00\rProcesados :\r     P60004_3902_122002_OA.ZIP  con fecha 16/06/2003 14:33:01\r"}),
    NombreCaso<CasoDuplicado>);

TEST_F(Ftp, SinCarpetaDeProcesadosNoSeEnviaSinRevisar) {
    // Without the processed folder the duplicate check cannot finish, so the sending is refused
    // with a folder error.
    fs::remove_all(Servidor().Carpeta("/BK-TESOTRF-PROC"));
    auto ftp = Conectado();
    ASSERT_TRUE(ftp->CambiarD("/TESOTRF"));
    EXPECT_FALSE(ftp->NoExisteArchivo(kArchivo));
    EXPECT_EQ(PrimerasLineas(dialogos.Mensajes()), std::vector<std::string>{"Error al cambiar de Carpeta"});
    // Even after that failure, the client is back in /TESOTRF.
    EXPECT_EQ(ftp->GetDirectorioActual(), "/TESOTRF");
}

TEST_F(Ftp, NombresConSaltoDeLineaNoLleganAlServidor) {
    auto ftp = Conectado();
    ASSERT_TRUE(ftp->CambiarD("/TESOTRF"));
    // A folder name carrying CR LF and a second command is refused, and the version file is still
    // there afterwards.
    EXPECT_FALSE(ftp->CambiarD("VERSION\r\nRMD /TESOTRF/VERSION"));
    EXPECT_TRUE(fs::exists(Servidor().Carpeta("/TESOTRF/VERSION") / kVersion));
    dialogos.llamadas.clear();
    prueba::CarpetaTemporal local;
    prueba::EscribirArchivo(local.Ruta() / "A.ZIP", "x");
    // Names containing ".." or CR LF are refused before any upload, each with the same cause line.
    EXPECT_FALSE(ftp->SubirArchivo((local.Ruta() / "A.ZIP").string(), "../A.ZIP"));
    EXPECT_FALSE(ftp->SubirArchivo((local.Ruta() / "A.ZIP").string(), "A\r\nDELE B"));
    const std::string noValido = T("\rEL NOMBRE DEL ARCHIVO O DE LA CARPETA NO ES VÁLIDO");
    EXPECT_EQ(dialogos.Mensajes(), (std::vector<std::string>{"ERROR AL SUBIR EL ARCHIVO ../A.ZIP" + noValido,
                                                             "ERROR AL SUBIR EL ARCHIVO A\r\nDELE B" + noValido}));
    // Nothing arrived at the server root.
    EXPECT_FALSE(fs::exists(Servidor().Carpeta("/") / "A.ZIP"));
}

// Only a valid YYYYMMDDHHMMSS time, optionally with a fraction, gives a date. A short or empty
// text, a letter, month 13, hour 24 or 29 February 2002 all give the empty value.
TEST(FechaArchivoRemoto, UnaFechaDeListSeMuestraComoLaDioElServidor) {
    const struct {
        const char* modificado;
        FechaHora esperado;
    } casos[] = {
        {"20030615143200", {{2003, 6, 15}, 14, 32, 0}},
        {"20030615143259.123", {{2003, 6, 15}, 14, 32, 59}},
        {"20020229120000", {}},
        {"2003061514", {}},
        {"", {}},
        {"2003x615143200", {}},
        {"20031315143200", {}},
        {"20030615246000", {}},
    };
    for (const auto& c : casos) {
        const auto f = FTPCONECT::FechaArchivoRemoto({"X", 0, c.modificado, false});
        EXPECT_EQ(f.fecha, c.esperado.fecha) << c.modificado;
        // The time is compared as seconds of the day; 14:32:59 gives 52379.
        EXPECT_EQ(f.hora * 3600 + f.minuto * 60 + f.segundo,
                  c.esperado.hora * 3600 + c.esperado.minuto * 60 + c.esperado.segundo)
            << c.modificado;
    }
}

// Servers that answer badly: a clear message, nothing used that should not be.
ServidorFtp::Opciones ConListado(const std::string& carpeta, const std::string& bytes) {
    // Options that make the server answer MLSD for carpeta with exactly these bytes.
    ServidorFtp::Opciones o;
    o.mlsdFalso.emplace_back(carpeta, bytes);
    return o;
}

struct CasoListado {
    const char* caso;
    std::string listado;
    bool aceptada;
    std::vector<std::string> mensajes;
};
void PrintTo(const CasoListado& c, std::ostream* os) { *os << c.caso; }

class FtpListadoVersion : public ::testing::TestWithParam<CasoListado> {};

TEST_P(FtpListadoVersion, NuncaUsaUnNombreQueSaleDeLaCarpeta) {
    ServidorFtp servidor(ConListado("/TESOTRF/VERSION", GetParam().listado));
    ASSERT_TRUE(servidor.Activo()) << servidor.Error();
    prueba::DialogosGuionados dialogos;
    FTPCONECT ftp(Cuenta(servidor.Puerto()), dialogos);
    ASSERT_TRUE(ftp.ConectarFtp());
    EXPECT_EQ(ftp.VersionActualOk(kVersion), GetParam().aceptada);
    EXPECT_EQ(dialogos.Mensajes(), GetParam().mensajes);
    // Whatever the listing, the client ends in /TESOTRF.
    EXPECT_EQ(ftp.GetDirectorioActual(), "/TESOTRF");
}

// Names with "/", "\\" or ".." and directory entries are passed over when looking for the .REF,
// and a line with no facts is still read. A malformed line or a negative size rejects the whole
// listing, naming its line counted from 1.
INSTANTIATE_TEST_SUITE_P(
    Casos, FtpListadoVersion,
    ::testing::Values(
        CasoListado{"barra antes",
                    "type=file;size=1; ../TESO DDJJ v 140.REF\r\ntype=file;size=1; TESO DDJJ v 141.REF\r\n",
                    true,
                    {}},
        CasoListado{
            "solo nombres peligrosos",
            "type=file;size=1; /etc/TESO DDJJ v 141.REF\r\ntype=file; ..\r\ntype=file; a\\TESO DDJJ v 141.REF\r\n",
            false,
            {kErrorVersion}},
        CasoListado{
            "carpeta .REF primero", "type=dir; X.REF\r\ntype=cdir; .\r\ntype=file; TESO DDJJ v 141.REF\r\n", true, {}},
        CasoListado{"sin hechos", " TESO DDJJ v 141.REF\n", true, {}},
        CasoListado{
            "basura",
            "esto-no-es-un-listado\r\n",
            false,
            {T("NO SE PUDO LEER LA LISTA DE ARCHIVOS DEL SERVIDOR :\r\rEL SERVIDOR ENVIÓ UNA LISTA DE ARCHIVOS NO "
               "VÁLIDA (LÍNEA 1)")}},
        CasoListado{
            "tamano negativo",
            "type=file;size=1; A.TXT\r\ntype=file;size=-4; TESO DDJJ v 141.REF\r\n",
            false,
            {T("NO SE PUDO LEER LA LISTA DE ARCHIVOS DEL SERVIDOR :\r\rEL SERVIDOR ENVIÓ UNA LISTA DE ARCHIVOS NO "
               "VÁLIDA (LÍNEA 2)")}},
        CasoListado{
            "binario",
            std::string("\0\xff\x01 \x80\r\n", 7),
            false,
            {T("NO SE PUDO LEER LA LISTA DE ARCHIVOS DEL SERVIDOR :\r\rEL SERVIDOR ENVIÓ UNA LISTA DE ARCHIVOS NO "
               "VÁLIDA (LÍNEA 1)")}}),
    NombreCaso<CasoListado>);

TEST(FtpListado, UnListadoEnormeSeRechazaSinAgotarLaMemoria) {
    ServidorFtp::Opciones opciones;
    // Asks for a listing 1 MiB longer than kLargoMaximoListado.
    opciones.mlsdEnorme.emplace_back("/TESOTRF", static_cast<long long>(kLargoMaximoListado) + 1024 * 1024);
    ServidorFtp servidor(opciones);
    ASSERT_TRUE(servidor.Activo()) << servidor.Error();
    prueba::DialogosGuionados dialogos;
    FTPCONECT ftp(Cuenta(servidor.Puerto()), dialogos);
    ASSERT_TRUE(ftp.ConectarFtp());
    ASSERT_TRUE(ftp.CambiarD("/TESOTRF"));
    // An oversized listing makes the check fail, and no question is asked.
    EXPECT_FALSE(ftp.NoExisteArchivo(kArchivo));
    ASSERT_FALSE(dialogos.llamadas.empty());
    EXPECT_EQ(dialogos.llamadas[0].texto, T("NO SE PUDO LEER LA LISTA DE ARCHIVOS DEL SERVIDOR :\r\rEL SERVIDOR ENVIÓ "
                                            "UNA LISTA DE ARCHIVOS DEMASIADO GRANDE"));
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Critico);
    for (const auto& llamada : dialogos.llamadas) EXPECT_NE(llamada.tipo, "preguntar");
    // The connection recovers for what comes next.
    EXPECT_TRUE(ftp.CambiarD("/BK-TESOTRF-PROC"));
}

TEST(FtpListado, LosNombresPeligrososNoAparecenEnElInforme) {
    // The "../" name is left out of the report, and the unreadable date shows as 00/00/0000
    // 00:00:00.
    ServidorFtp servidor(ConListado("/TESOTRF",
                                    "type=file;size=5;modify=20030615143200; P60004_3901_122002_OA.ZIP\r\n"
                                    "type=file;size=5;modify=20030615143200; ../P60004_3902_122002_OA.ZIP\r\n"
                                    "type=file;size=5;modify=fecha-rota; P60004_3903_122002_OA.ZIP\r\n"));
    ASSERT_TRUE(servidor.Activo()) << servidor.Error();
    prueba::DialogosGuionados dialogos;
    dialogos.respuestas = {false};
    FTPCONECT ftp(Cuenta(servidor.Puerto()), dialogos);
    ASSERT_TRUE(ftp.ConectarFtp());
    ASSERT_TRUE(ftp.CambiarD("/TESOTRF"));
    EXPECT_FALSE(ftp.NoExisteArchivo(kArchivo));
    ASSERT_EQ(dialogos.llamadas.size(), 1U);
    // Only the first and third names appear under Enviados, and the answer "no" makes
    // NoExisteArchivo return false.
    EXPECT_EQ(dialogos.llamadas[0].texto,
              "SE HAN HALLADO EN EL SERVIDOR LAS SIG. SIMILITUDES\r\rEnviados :\r     P60004_3901_122002_OA.ZIP  con "
              "fecha 15/06/2003 14:32:00\r     P60004_3903_122002_OA.ZIP  con fecha 00/00/0000 00:00:00\r\r\rPROCEDE A "
              "ENVIAR INFORMACION ?");
}

}  // namespace
}  // namespace teso

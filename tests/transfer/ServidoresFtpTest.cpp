// The sample's archive sent to the FTP servers institutes run, each started here on
// 127.0.0.1 with its own configuration: a true receipt from each, and every failure with
// its cause on a second line.
#include "transfer/EnvioFtp.h"

#include "common/Texto.h"
#include "support/ArchivoDeLaCorrida.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"
#include "support/PruebasZip.h"
#include "support/ServidorFtp.h"
#include "support/ServidorProftpd.h"
#include "support/ServidorVsftpd.h"
#include "transfer/Recibo.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>

namespace teso {
namespace {

namespace fs = std::filesystem;
using prueba::ServidorLocal;

/// The workstation's time zone for the life of the object (restored after).
class ZonaHoraria {
public:
    // Copies the old TZ into a std::string before calling setenv, because the pointer getenv
    // returns may not survive a later setenv. tzset then makes the C library's local-time
    // conversions use the new zone.
    explicit ZonaHoraria(const char* zona) {
        if (const char* tz = std::getenv("TZ")) anterior_ = tz;
        setenv("TZ", zona, 1);
        tzset();
    }
    // Puts back the saved zone, or removes TZ if it was not set before. The second tzset makes
    // conversions later in the process follow the restored value again.
    ~ZonaHoraria() {
        if (anterior_)
            setenv("TZ", anterior_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // Copies are not allowed, so only one object ever restores TZ when it goes out of scope.
    ZonaHoraria(const ZonaHoraria&) = delete;
    ZonaHoraria& operator=(const ZonaHoraria&) = delete;

private:
    // Empty when TZ was absent, so the destructor unsets it instead of setting it to an empty
    // value.
    std::optional<std::string> anterior_;
};

// One row of the parameter table. crear builds a new local server for each test, so no case reuses
// another case's server.
struct CasoServidor {
    const char* caso;
    std::function<std::unique_ptr<ServidorLocal>()> crear;
    /// The TLS setting, and whether TESO.INI names the server's certificate in CA=.
    const char* tls;
    bool conCa;
    /// Empty: sent with a receipt. Otherwise the cause shown under the connection message.
    std::string causa;
};
// gtest prints the case's label, not the raw bytes of the struct, when reporting a parameter.
void PrintTo(const CasoServidor& c, std::ostream* os) { *os << c.caso; }

std::unique_ptr<ServidorLocal> Pyftpdlib() { return std::make_unique<prueba::ServidorFtp>(); }
std::unique_ptr<ServidorLocal> Vsftpd() { return std::make_unique<prueba::ServidorVsftpd>(); }
std::unique_ptr<ServidorLocal> Proftpd() { return std::make_unique<prueba::ServidorProftpd>(); }
// The vsftpd factory used by the TLS cases passes true to the server's constructor.
std::unique_ptr<ServidorLocal> VsftpdTls() { return std::make_unique<prueba::ServidorVsftpd>(true); }

// Ends in "\r", so each expected failure message has this first line and the case's cause on a
// second line.
const std::string kCompruebe = "Compruebe los datos del servidor Ftp sin son correctos\r";

// Fixture for one server configuration: a temporary program folder, a started local server and
// scripted dialogs.
class ServidoresFtp : public ::testing::TestWithParam<CasoServidor> {
protected:
    // The archive to send is built once and shared by every case through the static member. It is
    // released when the suite ends.
    static void SetUpTestSuite() { archivo_ = std::make_unique<prueba::ArchivoDeLaCorrida>(); }
    static void TearDownTestSuite() { archivo_.reset(); }

    // The order is required. The shared archive must exist and the server must be running before
    // anything is written. The work folders are created before the archive is copied into Envios.
    // TESO.INI is written last, into the temporary folder, with this case's TLS setting.
    void SetUp() override {
        ASSERT_FALSE(archivo_->nombre.empty()) << "la corrida no dejó un archivo para enviar";
        servidor_ = GetParam().crear();
        ASSERT_TRUE(servidor_->Activo()) << servidor_->Error();
        servidor_->Reponer();
        std::string error;
        ASSERT_TRUE(programa_.CrearCarpetasTrabajo(error)) << error;
        prueba::EscribirArchivo(programa_.Envios() / archivo_->nombre, archivo_->bytes);
        std::string ca;
        // The CA= line names certificado.pem in the parent of the server's root folder and ends
        // with CR LF. Without conCa the line stays empty.
        if (GetParam().conCa) ca = "CA=" + (servidor_->Raiz().parent_path() / "certificado.pem").string() + "\r\n";
        servidor_->EscribirIni(carpeta_.Ruta(), GetParam().tls, ca);
    }

    // Builds a new EnvioFtp on each call, so TESO.INI is read again each time. The outcome is
    // stored for the assertions. The result is the receipt's path, or nothing when no receipt was
    // made.
    std::optional<fs::path> Enviar() {
        EnvioFtp envio(programa_, ConfiguracionFtp::Leer(programa_), dialogos_);
        auto recibo = envio.ViaFtp(archivo_->nombre, "MUNICIPALIDAD DE EJEMPLO");
        desenlace_ = envio.Desenlace();
        return recibo;
    }
    // Where an upload should land: the TESOTRF folder of the server, with the archive's name.
    [[nodiscard]] fs::path EnServidor() const { return servidor_->Carpeta("/TESOTRF") / archivo_->nombre; }

    static inline std::unique_ptr<prueba::ArchivoDeLaCorrida> archivo_;
    std::unique_ptr<ServidorLocal> servidor_;
    prueba::CarpetaTemporal carpeta_;
    // Declared after carpeta_ because members are built in declaration order, so carpeta_.Ruta()
    // already exists here.
    CarpetaPrograma programa_{carpeta_.Ruta()};
    prueba::DialogosGuionados dialogos_;
    DesenlaceEnvio desenlace_ = DesenlaceEnvio::Detenido;
};

TEST_P(ServidoresFtp, EnviaConReciboVerdaderoODiceLaCausa) {
    // A clerk three hours behind universal time: the reception shows in the clerk's time.
    const ZonaHoraria zona("<-03>3");
    dialogos_.respuestas = {true, true};
    const auto recibo = Enviar();
    // Failure cases: there is no receipt and the outcome is Comunicacion. Exactly one message is
    // shown, made of kCompruebe followed by the cause. The server's password never appears in it.
    // No file reaches the server and no receipt is left in Recibos.
    if (!GetParam().causa.empty()) {
        EXPECT_FALSE(recibo.has_value());
        EXPECT_EQ(desenlace_, DesenlaceEnvio::Comunicacion);
        ASSERT_EQ(dialogos_.Mensajes().size(), 1U);
        EXPECT_EQ(dialogos_.Mensajes()[0], kCompruebe + GetParam().causa);
        EXPECT_EQ(dialogos_.Mensajes()[0].find(servidor_->Clave()), std::string::npos);
        EXPECT_FALSE(fs::exists(EnServidor()));
        EXPECT_TRUE(prueba::NombresEn(programa_.Recibos()).empty());
        return;
    }
    // If the send fails, the last message shown is printed to explain why.
    ASSERT_TRUE(recibo.has_value()) << (dialogos_.Mensajes().empty() ? "" : dialogos_.Mensajes().back());
    EXPECT_EQ(desenlace_, DesenlaceEnvio::Enviado);
    EXPECT_EQ(prueba::LeerArchivo(EnServidor()), archivo_->bytes);
    // Fields 8, 10 and 9 of the receipt hold the file name, its size in bytes, and the date and
    // time. That date and time must match the modification time of the file the server stored,
    // converted to local time in the -03 zone set above.
    const auto valores = Recibo::Leer(*recibo, dialogos_);
    ASSERT_TRUE(valores.has_value());
    const std::string tamano = std::to_string(archivo_->bytes.size());
    EXPECT_EQ((*valores)[8], archivo_->nombre);
    EXPECT_EQ((*valores)[10], tamano);
    struct stat datos {};
    ASSERT_EQ(stat(EnServidor().c_str(), &datos), 0);
    EXPECT_EQ((*valores)[9], Recibo::FechaYHora(FechaHora::Local(datos.st_mtime)));

    // The listing of this server finds the first sending under "Enviados :".
    dialogos_.llamadas.clear();
    // The second scripted answer is false, so the second send stops with Detenido. Exactly two
    // dialog calls are made, and the second one holds the listing.
    dialogos_.respuestas = {true, false};
    EXPECT_FALSE(Enviar().has_value());
    EXPECT_EQ(desenlace_, DesenlaceEnvio::Detenido);
    ASSERT_EQ(dialogos_.llamadas.size(), 2U);
    EXPECT_NE(dialogos_.llamadas[1].texto.find("Enviados :\r     " + archivo_->nombre + "  con fecha "),
              std::string::npos)
        << dialogos_.llamadas[1].texto;
}

// Nine cases. The first five must send and produce a receipt. The last four must fail with the TLS
// cause shown.
INSTANTIATE_TEST_SUITE_P(
    Casos, ServidoresFtp,
    ::testing::Values(CasoServidor{"pyftpdlib con MLSD", Pyftpdlib, "no", false, ""},
                      CasoServidor{"vsftpd sin MLSD", Vsftpd, "no", false, ""},
                      CasoServidor{"vsftpd con TLS y certificado propio", VsftpdTls, "requerido", true, ""},
                      CasoServidor{"vsftpd con TLS intentado", VsftpdTls, "intentar", true, ""},
                      // TLS 1.3 offered and the session's reuse required on data connections.
                      CasoServidor{"proftpd con TLS 1.3", Proftpd, "requerido", true, ""},
                      CasoServidor{"proftpd exige TLS", Proftpd, "no", false,
                                   T("EL SERVIDOR EXIGE CONEXIÓN SEGURA: PONGA TLS=requerido EN TESO.INI")},
                      CasoServidor{"vsftpd exige TLS", VsftpdTls, "no", false,
                                   T("EL SERVIDOR EXIGE CONEXIÓN SEGURA: PONGA TLS=requerido EN TESO.INI")},
                      CasoServidor{
                          "certificado no confiable", VsftpdTls, "requerido", false,
                          T("EL CERTIFICADO DEL SERVIDOR NO ES DE CONFIANZA O FUE EMITIDO PARA OTRO NOMBRE (VEA CA= EN "
                            "TESO.INI)")},
                      CasoServidor{"sin TLS en el servidor", Vsftpd, "requerido", false,
                                   T("EL SERVIDOR NO ADMITE CONEXIÓN SEGURA (TLS)")}),
    [](const auto& dato) {
        // Test names may hold only letters, digits and '_', so every other byte becomes '_'. For
        // example, "vsftpd sin MLSD" becomes "vsftpd_sin_MLSD". The cast to unsigned char keeps
        // isalnum defined for bytes above 127.
        std::string nombre;
        for (const char c : std::string(dato.param.caso))
            nombre += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return nombre;
    });

}  // namespace
}  // namespace teso

// tesodj configurar-ftp as an unattended set-up runs it: the settings checked by the rules of
// TESO.INI, the password from standard input only, the file owner-only, and the test of the
// connection against a real server.
#include "support/CarpetaTemporal.h"
#include "support/CorridaPrueba.h"
#include "support/PruebasZip.h"
#include "support/ServidorFtp.h"
#include "support/Tesodj.h"

#include <gtest/gtest.h>

namespace teso {
namespace {

namespace fs = std::filesystem;
using prueba::Citar;

// Each test starts from a fresh prepared program folder in its own temporary root.
class ConfigurarFtp : public ::testing::Test {
protected:
    void SetUp() override { prueba::PrepararCarpetaPrograma(programa); }

    /// tesodj configurar-ftp with `argumentos` and `entrada` on standard input.
    prueba::SalidaTesodj Configurar(const std::string& argumentos, const std::string& entrada = "") {
        // Standard error goes to a file and standard input comes from one, so a password reaches
        // tesodj only through the input and can be searched for in both outputs.
        const auto errores = raiz.Ruta() / "errores.txt";
        prueba::EscribirArchivo(raiz.Ruta() / "entrada.txt", entrada);
        const auto r = prueba::Capturar(Citar(std::string(TESO_PROGRAMA_DIR) + "/tesodj") + " configurar-ftp " +
                                        argumentos + " --programa " + Citar(programa.string()) + " 2>" +
                                        Citar(errores.string()) + " <" + Citar((raiz.Ruta() / "entrada.txt").string()));
        return {r.codigo, r.texto, prueba::LeerArchivo(errores)};
    }
    [[nodiscard]] std::string Ini() const { return prueba::LeerArchivo(programa / "TESO.INI"); }

    prueba::CarpetaTemporal raiz;
    fs::path programa = raiz.Sub("programa");
};

TEST_F(ConfigurarFtp, GrabaLaCuentaConLaClaveDeLaEntrada) {
    const auto r = Configurar(
        "--servidor ftp.organismo.example --puerto 2121 --usuario empleador --tls REQUERIDO --ca "
        "/etc/organismo.pem --clave-stdin",
        "secreta-123\n");
    ASSERT_EQ(r.codigo, 0) << r.errores;
    // The whole file is compared, with CR LF lines; "REQUERIDO" is stored as "requerido".
    EXPECT_EQ(Ini(),
              "[FTP]\r\nServidor=ftp.organismo.example\r\nPuerto=2121\r\nUsuario=empleador\r\n"
              "Clave=secreta-123\r\nTLS=requerido\r\nCA=/etc/organismo.pem\r\n");
    // Owner read and write and nothing more: group or other bits fail the test.
    EXPECT_EQ(fs::status(programa / "TESO.INI").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(r.errores.find("secreta"), std::string::npos);
    EXPECT_EQ(r.salida.find("secreta"), std::string::npos);

    // Only what is named changes; the password stays without --clave-stdin.
    ASSERT_EQ(Configurar("--puerto 21").codigo, 0);
    EXPECT_NE(Ini().find("Puerto=21\r\n"), std::string::npos);
    EXPECT_NE(Ini().find("Clave=secreta-123\r\n"), std::string::npos);
}

TEST_F(ConfigurarFtp, UnValorQueNoSirveNoCambiaNada) {
    // A first valid save, so each refused case can be checked against a file that exists.
    ASSERT_EQ(Configurar("--servidor 10.0.0.7").codigo, 0);
    const std::string antes = Ini();
    const struct {
        const char* caso;
        std::string argumentos;
        std::string entrada;
        std::string mensaje;
    } casos[] = {
        {"tls", "--tls si", "", "TLS= EN TESO.INI"},
        {"puerto cero", "--puerto 0", "", "Puerto= EN TESO.INI"},
        {"puerto con letras", "--puerto 21a", "", "Puerto= EN TESO.INI"},
        {"salto de linea", Citar("--servidor") + " " + Citar("a\nTLS=no"), "", "SALTOS DE LÍNEA"},
        {"sin clave", "--clave-stdin", "", "FALTA LA CLAVE"},
    };
    // Every bad value exits 1 with its message and leaves TESO.INI byte for byte as it was; the
    // embedded newline case would otherwise add a second TLS line.
    for (const auto& c : casos) {
        const auto r = Configurar(c.argumentos, c.entrada);
        EXPECT_EQ(r.codigo, 1) << c.caso;
        EXPECT_NE(r.errores.find(c.mensaje), std::string::npos) << c.caso << ": " << r.errores;
        EXPECT_EQ(Ini(), antes) << c.caso;
    }
}

TEST_F(ConfigurarFtp, ProbarDiceLoQueHalloEnElServidor) {
    prueba::ServidorFtp servidor;
    ASSERT_TRUE(servidor.Activo()) << servidor.Error();
    // Called before the first connection, so the server starts each run in a known state.
    servidor.Reponer();
    const std::string cuenta = "--servidor 127.0.0.1 --puerto " + std::to_string(servidor.Puerto()) +
                               " --usuario fnlyimk --tls no --clave-stdin --probar";
    auto r = Configurar(cuenta, "kvnmwa5\n");
    EXPECT_EQ(r.codigo, 0) << r.errores;
    // --probar reports the version file it found on the server and whether the server accepts it.
    EXPECT_NE(r.errores.find("EN /TESOTRF/VERSION ESTÁ TESO DDJJ v 141.REF: EL SERVIDOR ACEPTA ESTA VERSIÓN."),
              std::string::npos)
        << r.errores;

    // A wrong password exits 3 and is never echoed back.
    r = Configurar(cuenta, "otra\n");
    EXPECT_EQ(r.codigo, 3);
    EXPECT_NE(r.errores.find("EL SERVIDOR RECHAZÓ EL USUARIO O LA CLAVE"), std::string::npos) << r.errores;
    EXPECT_EQ(r.errores.find("otra"), std::string::npos);
}

}  // namespace
}  // namespace teso

// The FTP account in TESO.INI: created with the system's values, read back with defaults for
// what is missing; a value that cannot be read is named, never replaced.
#include "transfer/ConfiguracionFtp.h"

#include "support/CarpetaTemporal.h"

#include <gtest/gtest.h>

namespace teso {
namespace {

TEST(ConfiguracionFtp, SinArchivoLoCreaConLosValoresDelSistema) {
    prueba::CarpetaTemporal carpeta;
    const CarpetaPrograma programa(carpeta.Ruta());
    const auto c = ConfiguracionFtp::Leer(programa);
    EXPECT_EQ(c.servidor, "ftp.ovt.invalid");
    EXPECT_EQ(c.puerto, 21);
    EXPECT_EQ(c.usuario, "fnlyimk");
    EXPECT_EQ(c.clave, "kvnmwa5");
    EXPECT_EQ(c.tls, UsoTls::No);
    EXPECT_EQ(
        prueba::LeerArchivo(carpeta.Ruta() / "TESO.INI"),
        "[FTP]\r\nServidor=ftp.ovt.invalid\r\nPuerto=21\r\nUsuario=fnlyimk\r\nClave=kvnmwa5\r\nTLS=no\r\nCA=\r\n");
    // It holds the password: readable and writable by its owner only.
    EXPECT_EQ(std::filesystem::status(carpeta.Ruta() / "TESO.INI").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // An existing file is read, never rewritten.
    prueba::EscribirArchivo(carpeta.Ruta() / "TESO.INI", "[ftp]\nservidor=10.0.0.7\n");
    const auto leida = ConfiguracionFtp::Leer(programa);
    EXPECT_EQ(leida.servidor, "10.0.0.7");
    EXPECT_EQ(leida.clave, "kvnmwa5");
    EXPECT_EQ(prueba::LeerArchivo(carpeta.Ruta() / "TESO.INI"), "[ftp]\nservidor=10.0.0.7\n");
}

TEST(ConfiguracionFtp, CarpetaSinPermisoDaLosValoresDelSistema) {
    const auto c = ConfiguracionFtp::Leer(CarpetaPrograma("/no/existe/esta/carpeta"));
    EXPECT_EQ(c.usuario, "fnlyimk");
    EXPECT_EQ(c.puerto, 21);
}

struct CasoIni {
    const char* ini;
    std::string servidor;
    int puerto;
    std::string usuario;
    std::string clave;
    UsoTls tls;
    /// The setting named as unreadable ("" when all could be read).
    std::string invalido = "";
};

TEST(ConfiguracionFtp, LeeClavesSinMirarMayusculasYCompletaLoQueFalta) {
    const CasoIni casos[] = {
        {"", "ftp.ovt.invalid", 21, "fnlyimk", "kvnmwa5", UsoTls::No},
        {"[FTP]\r\nServidor=127.0.0.1\r\nPuerto=2121\r\nUsuario=u\r\nClave=c\r\nTLS=requerido\r\n", "127.0.0.1", 2121,
         "u", "c", UsoTls::Requerido},
        {"[Ftp]\n  PUERTO = 990 \nTls=Intentar\n", "ftp.ovt.invalid", 990, "fnlyimk", "kvnmwa5", UsoTls::Intentar},
        // Other sections, comments and unknown keys are ignored.
        {"[OTRA]\nServidor=no.este\n[FTP]\n; Servidor=comentado\nColor=rojo\nSinIgual\n[OTRA2]\nClave=no\n",
         "ftp.ovt.invalid", 21, "fnlyimk", "kvnmwa5", UsoTls::No},
        {"[FTP]\nTLS=NO\n", "ftp.ovt.invalid", 21, "fnlyimk", "kvnmwa5", UsoTls::No},
        {"[FTP]\nTLS= ReQuErIdO \n", "ftp.ovt.invalid", 21, "fnlyimk", "kvnmwa5", UsoTls::Requerido},
        // A value that cannot be read is named; a TLS value never means plain FTP.
        {"[FTP]\nTLS=si\n", "ftp.ovt.invalid", 21, "fnlyimk", "kvnmwa5", UsoTls::Requerido, "TLS="},
        {"[FTP]\nTLS=yes\n", "ftp.ovt.invalid", 21, "fnlyimk", "kvnmwa5", UsoTls::Requerido, "TLS="},
        {"[FTP]\nTLS=obligatorio\n", "ftp.ovt.invalid", 21, "fnlyimk", "kvnmwa5", UsoTls::Requerido, "TLS="},
        {"[FTP]\nTLS=\n", "ftp.ovt.invalid", 21, "fnlyimk", "kvnmwa5", UsoTls::Requerido, "TLS="},
        // A key written twice takes its last value, and so does its fault.
        {"[FTP]\nTLS=si\nTLS=no\n", "ftp.ovt.invalid", 21, "fnlyimk", "kvnmwa5", UsoTls::No},
        {"[FTP]\nTLS=no\nTLS=si\n", "ftp.ovt.invalid", 21, "fnlyimk", "kvnmwa5", UsoTls::Requerido, "TLS="},
        {"[FTP]\nPuerto=0\n", "ftp.ovt.invalid", 21, "fnlyimk", "kvnmwa5", UsoTls::No, "Puerto="},
        {"[FTP]\nPuerto=65536\n", "ftp.ovt.invalid", 21, "fnlyimk", "kvnmwa5", UsoTls::No, "Puerto="},
        {"[FTP]\nPuerto=21x\n", "ftp.ovt.invalid", 21, "fnlyimk", "kvnmwa5", UsoTls::No, "Puerto="},
        {"[FTP]\nPuerto=-21\n", "ftp.ovt.invalid", 21, "fnlyimk", "kvnmwa5", UsoTls::No, "Puerto="},
        // A key written empty stays empty (the connection then says what to check).
        {"[FTP]\nClave=\nUsuario=\n", "ftp.ovt.invalid", 21, "", "", UsoTls::No},
        // The password may hold "=" and ";".
        {"[FTP]\nClave=a=b;c\n", "ftp.ovt.invalid", 21, "fnlyimk", "a=b;c", UsoTls::No},
    };
    for (const auto& caso : casos) {
        const auto c = ConfiguracionFtp::DesdeTexto(caso.ini);
        EXPECT_EQ(c.servidor, caso.servidor) << caso.ini;
        EXPECT_EQ(c.puerto, caso.puerto) << caso.ini;
        EXPECT_EQ(c.usuario, caso.usuario) << caso.ini;
        EXPECT_EQ(c.clave, caso.clave) << caso.ini;
        EXPECT_EQ(c.tls, caso.tls) << caso.ini;
        if (caso.invalido.empty()) {
            EXPECT_EQ(c.invalido, "") << caso.ini;
        } else {
            EXPECT_NE(c.invalido.find(caso.invalido), std::string::npos) << c.invalido;
            EXPECT_NE(c.invalido.find("TESO.INI"), std::string::npos) << c.invalido;
        }
        // What is written reads back the same.
        const auto vuelta = ConfiguracionFtp::DesdeTexto(c.ATexto());
        EXPECT_EQ(vuelta.servidor, c.servidor);
        EXPECT_EQ(vuelta.puerto, c.puerto);
        EXPECT_EQ(vuelta.clave, c.clave);
        EXPECT_EQ(vuelta.tls, c.tls);
    }
}

TEST(ConfiguracionFtp, GrabarConservaLasOtrasSeccionesYSoloLoLeeElDueno) {
    prueba::CarpetaTemporal carpeta;
    const CarpetaPrograma programa(carpeta.Ruta());
    prueba::EscribirArchivo(
        carpeta.Ruta() / "TESO.INI",
        "; del instalador\r\n[FTP]\r\nServidor=viejo\r\nClave=vieja\r\n[ZIP]\r\nCifrado=aes256\r\n");
    std::filesystem::permissions(carpeta.Ruta() / "TESO.INI", std::filesystem::perms::all);
    auto c = ConfiguracionFtp::Leer(programa);
    c.servidor = "ftp.organismo.example";
    c.clave = "nueva";
    c.tls = UsoTls::Requerido;
    ASSERT_TRUE(c.Grabar(programa));
    EXPECT_EQ(prueba::LeerArchivo(carpeta.Ruta() / "TESO.INI"),
              "; del instalador\r\n[FTP]\r\nServidor=ftp.organismo.example\r\nPuerto=21\r\nUsuario=fnlyimk\r\n"
              "Clave=nueva\r\nTLS=requerido\r\nCA=\r\n[ZIP]\r\nCifrado=aes256\r\n");
    EXPECT_EQ(std::filesystem::status(carpeta.Ruta() / "TESO.INI").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(std::filesystem::exists(carpeta.Ruta() / "TESO.INI.tmp"));
}

TEST(ConfiguracionFtp, ElCertificadoDeConfianzaSeLeeYSeGraba) {
    const auto c = ConfiguracionFtp::DesdeTexto("[FTP]\nCA=/etc/organismo/ca.pem\n");
    EXPECT_EQ(c.ca, "/etc/organismo/ca.pem");
    EXPECT_EQ(ConfiguracionFtp::DesdeTexto(c.ATexto()).ca, "/etc/organismo/ca.pem");
    EXPECT_EQ(ConfiguracionFtp::DesdeTexto("").ca, "");
}

}  // namespace
}  // namespace teso

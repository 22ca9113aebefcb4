// tesodj enviar and tesodj recibo as a clerk runs them: the whole chain from the payroll to
// the receipt through the command line, against a real FTP server on 127.0.0.1.
#include "GeneradorNomina.h"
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

/// A program folder with a sendable archive made by tesodj itself, and a server.
class Enviar : public ::testing::Test {
protected:
    // The server must be up before anything else, since the program folder's ini file is written
    // from its address and every test sends to it.
    void SetUp() override {
        ASSERT_TRUE(servidor.Activo()) << servidor.Error();
        // The sending checks this version file on the server; removing it later is how the version
        // failure is produced.
        servidor.PonerArchivo("/TESOTRF/VERSION", "TESO DDJJ v 141.REF");
        prueba::PrepararCarpetaPrograma(programa);
        // Points the program folder's settings at this test server; later calls rewrite it with
        // other settings or restore it.
        servidor.EscribirIni(programa);
        ASSERT_EQ(Tesodj("empleador P60004 'MUNICIPALIDAD DE EJEMPLO' 'AV. SAN MARTIN 1250' 'VILLA EJEMPLO' 6300 " +
                         bench::CuitPorDefecto("P60004"))
                      .codigo,
                  0);
        bench::OpcionesNomina opciones;
        opciones.agentes = 4;
        std::string error;
        // Four agents keep the archive small; what matters here is the sending, not the payroll.
        ASSERT_TRUE(bench::GenerarNomina(datos, opciones, error)) << error;
        const auto r = Tesodj("verificar " + Citar(datos.string()) + " --ddjj 3 --mes 1");
        ASSERT_EQ(r.codigo, 0) << r.errores;
        // The first line of the verification's standard output is the report's path; only its file
        // name is passed on, so tesodj finds it by name in its own folders.
        const auto reporte = fs::path(r.salida.substr(0, r.salida.find('\n'))).filename().string();
        const auto z = Tesodj("adicionar-zip " + reporte);
        ASSERT_EQ(z.codigo, 0) << z.errores;
        // adicionar-zip prints the archive's path first; its bytes are kept to compare with what
        // reaches the server and with the sizes in the messages.
        zip = fs::path(z.salida.substr(0, z.salida.find('\n')));
        ASSERT_TRUE(fs::exists(zip));
        bytes = prueba::LeerArchivo(zip);
    }

    prueba::SalidaTesodj Tesodj(const std::string& argumentos) {
        return prueba::CorrerTesodj(argumentos, programa, raiz.Ruta());
    }

    // Declared before raiz, so the server is built first and outlives the temporary folders.
    prueba::ServidorFtp servidor;
    prueba::CarpetaTemporal raiz;
    // Initialised from raiz, which must stay declared above these paths for the member order to
    // work.
    fs::path programa = raiz.Sub("programa");
    fs::path datos = raiz.Sub("datos");
    fs::path zip;
    std::string bytes;
};

TEST_F(Enviar, EnviaYMuestraElRecibo) {
    const std::string nombre = zip.filename().string();
    // --si answers the confirmation, since no terminal is attached to ask it.
    const auto r = Tesodj("enviar " + nombre + " --si");
    ASSERT_EQ(r.codigo, 0) << r.errores;
    // The receipt takes the archive's name with its last three letters changed: a name ending in
    // ".ZIP" gives one ending in ".REC".
    const fs::path recibo = programa / "RECIBOS" / (nombre.substr(0, nombre.size() - 3) + "REC");
    EXPECT_EQ(r.salida, recibo.string() + "\n");
    EXPECT_NE(r.errores.find("[TRANSFER] SE TRANSFERIRAN " + std::to_string(bytes.size()) + " BYTES"),
              std::string::npos)
        << r.errores;
    EXPECT_NE(r.errores.find("SE HA GENERADO LA CONSTANCIA DE RECEPCION"), std::string::npos);
    EXPECT_EQ(r.errores.find("kvnmwa5"), std::string::npos);
    // The server's copy must be byte for byte the archive that was sent.
    EXPECT_EQ(prueba::LeerArchivo(servidor.Carpeta("/TESOTRF") / nombre), bytes);

    const auto leido = Tesodj("recibo " + recibo.filename().string());
    ASSERT_EQ(leido.codigo, 0) << leido.errores;
    const std::string tamano = std::to_string(bytes.size());
    for (const std::string linea :
         {"Entidad: MUNICIPALIDAD DE EJEMPLO\n", "Código de la entidad: P60004\n", "Período Liquidado: 2002/12\n",
          "Tipo de declaración Jurada: Original\n", "Tipo de Liquidación: Adicional\n"})
        EXPECT_NE(leido.salida.find(linea), std::string::npos) << linea << leido.salida;
    EXPECT_NE(leido.salida.find("Archivo Enviado por la Entidad: " + nombre + "\n"), std::string::npos);
    // The size is shown for the file sent by the entity and again for the file received, each
    // followed by the same name.
    EXPECT_NE(leido.salida.find("Tamaño en Bytes: " + tamano + "\nArchivo Recibido por O.V.T.: " + nombre +
                                "\nFecha y Hora de Recepción: "),
              std::string::npos)
        << leido.salida;
    EXPECT_NE(leido.salida.find("Tamaño en Bytes: " + tamano + "\nModo de Transferencia: BINARIO\n"),
              std::string::npos);

    // Sending again finds the first sending; with --si it goes anyway.
    const auto otra = Tesodj("enviar " + zip.string() + " --si");
    EXPECT_EQ(otra.codigo, 0) << otra.errores;
    EXPECT_NE(otra.errores.find("Enviados :\n     " + nombre + "  con fecha "), std::string::npos) << otra.errores;
}

TEST_F(Enviar, SinSiYSinTerminalNoEnvia) {
    // Without --si and with no terminal the question cannot be answered, so nothing is sent and
    // the message points to --si.
    const auto r = Tesodj("enviar " + zip.filename().string());
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.salida, "");
    EXPECT_NE(r.errores.find("SE TRANSFERIRAN"), std::string::npos);
    EXPECT_NE(r.errores.find("--si"), std::string::npos);
    EXPECT_FALSE(fs::exists(servidor.Carpeta("/TESOTRF") / zip.filename()));
    EXPECT_TRUE(prueba::NombresEn(programa / "RECIBOS").empty());
}

// Exit 1 when a check of the archive or the clerk's answer stops the sending, 3 when the
// server cannot be reached or refuses; every failure names its cause.
TEST_F(Enviar, CadaFallaConSuCodigoYSuCausa) {
    const std::string nombre = zip.filename().string();
    auto r = Tesodj("enviar OTRO.ZIP --si");
    EXPECT_EQ(r.codigo, 1);
    EXPECT_NE(r.errores.find("[ERROR] NO SE HA ENCONTRADO OTRO.ZIP"), std::string::npos) << r.errores;

    std::string danado = bytes;
    // XOR with 0x21 changes one byte in the middle, so the archive's own check fails before any
    // connection and exit is 1.
    danado[danado.size() / 2] = static_cast<char>(danado[danado.size() / 2] ^ 0x21);
    prueba::EscribirArchivo(zip, danado);
    r = Tesodj("enviar " + nombre + " --si");
    EXPECT_EQ(r.codigo, 1);
    EXPECT_NE(r.errores.find("[ERROR] EL ARCHIVO " + nombre), std::string::npos) << r.errores;
    EXPECT_FALSE(fs::exists(servidor.Carpeta("/TESOTRF") / nombre));
    // The good bytes go back so the next failures come from the server side only.
    prueba::EscribirArchivo(zip, bytes);

    // With the version file gone the server refuses the sending (exit 3) and the local archive
    // stays untouched.
    fs::remove(servidor.Carpeta("/TESOTRF/VERSION") / "TESO DDJJ v 141.REF");
    r = Tesodj("enviar " + nombre + " --si");
    EXPECT_EQ(r.codigo, 3);
    EXPECT_NE(r.errores.find("ERROR EN VERSION. NO SE PUEDE TRANSFERIR"), std::string::npos) << r.errores;
    EXPECT_EQ(prueba::LeerArchivo(zip), bytes);

    // An ini with a different TLS setting makes the connection fail, and the message names that
    // setting in TESO.INI.
    servidor.EscribirIni(programa, "si");
    r = Tesodj("enviar " + nombre + " --si");
    EXPECT_EQ(r.codigo, 3);
    EXPECT_NE(r.errores.find("TLS= EN TESO.INI"), std::string::npos) << r.errores;

    servidor.EscribirIni(programa);
    // With the server stopped the port is closed; no receipt may appear.
    servidor.Detener();
    r = Tesodj("enviar " + nombre + " --si");
    EXPECT_EQ(r.codigo, 3);
    EXPECT_NE(r.errores.find("Compruebe los datos del servidor Ftp sin son correctos\n"), std::string::npos)
        << r.errores;
    EXPECT_NE(r.errores.find("PUERTO CERRADO"), std::string::npos) << r.errores;
    EXPECT_TRUE(prueba::NombresEn(programa / "RECIBOS").empty());

    // A receipt whose contents cannot be turned into a report is a data failure (exit 2) and
    // prints nothing on standard output.
    prueba::EscribirArchivo(programa / "RECIBOS" / "MALO.REC", "123456\r\n");
    r = Tesodj("recibo MALO.REC");
    EXPECT_EQ(r.codigo, 2);
    EXPECT_NE(r.errores.find("ERROR AL GENERAR EL REPORTE"), std::string::npos);
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(Tesodj("recibo NO_EXISTE.REC").codigo, 2);
}

}  // namespace
}  // namespace teso

// "&Copia a Dispositivo" and the text for the web sending: the questions, an existing copy,
// a copy that fails half way, and the path on the clipboard.
#include "transfer/CopiaDispositivo.h"

#include "common/Texto.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"
#include "support/PruebasZip.h"
#include "transfer/EnvioWeb.h"

#include <gtest/gtest.h>

namespace teso {
namespace {

namespace fs = std::filesystem;

// The archive name used by every test; SetUp writes it into ENVIOS.
constexpr const char* kZip = "P60004_3895_122002_OA.ZIP";

class Copia : public ::testing::Test {
protected:
    // Creates the program's working folders first, because ENVIOS must exist before the archive
    // can be written into it.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(programa.CrearCarpetasTrabajo(error)) << error;
        prueba::EscribirArchivo(programa.Envios() / kZip, bytes);
    }

    // The destination is passed with a trailing slash, and Pregunta expects that slash in the
    // question text.
    bool Copiar() { return CopiaDispositivo(programa, dialogos).Copiar(kZip, destino.string() + "/"); }

    // Rebuilds the exact confirmation text: the file name in quotes, the destination upper-cased
    // by texto::Mayusculas, and the size "30000", which is the number of bytes held by the bytes
    // member.
    [[nodiscard]] std::string Pregunta() const {
        return std::string("SE COPIARA EL ARCHIVO :\r'") + kZip + "'\rAL DISPOSITIVO :\r'" +
               texto::Mayusculas(destino.string()) + "/'\r" + T("CON UN TAMAÑO DE ") + "30000" +
               " BYTES\r\rPARA CAMBIAR PRESIONE CANCELAR Y SELECCIONE UNIDAD o CARPETA DEL CUADRO\r'ORIGEN DE DATOS A "
               "VALIDAR'";
    }

    prueba::CarpetaTemporal carpeta;
    CarpetaPrograma programa{carpeta.Sub("programa")};
    fs::path destino = carpeta.Sub("datos de la empresa");
    // The byte count here must stay equal to the "30000" written in Pregunta.
    std::string bytes = prueba::BytesDePrueba(30000, 7);
    prueba::DialogosGuionados dialogos;
};

TEST_F(Copia, CopiaNuevaConSuPregunta) {
    EXPECT_TRUE(Copiar());
    // A fresh copy shows exactly two dialogs: the question, then the success message.
    ASSERT_EQ(dialogos.llamadas.size(), 2U);
    EXPECT_EQ(dialogos.llamadas[0].tipo, "preguntar");
    EXPECT_EQ(dialogos.llamadas[0].texto, Pregunta());
    EXPECT_EQ(dialogos.llamadas[0].titulo, " Copia a Dispositivo");
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Pregunta);
    EXPECT_EQ(dialogos.llamadas[1].texto, "ARCHIVO COPIADO OK");
    EXPECT_EQ(prueba::LeerArchivo(destino / kZip), bytes);
    // Only the archive lands in the destination, and the source in ENVIOS is left as it was.
    EXPECT_EQ(prueba::NombresEn(destino), std::vector<std::string>{kZip});
    EXPECT_EQ(prueba::LeerArchivo(programa.Envios() / kZip), bytes);
}

TEST_F(Copia, ArchivoExistentePreguntaAntesDeReemplazar) {
    const struct {
        std::deque<bool> respuestas;
        bool copiado;
    } casos[] = {{{true, true}, true}, {{true, false}, false}, {{false}, false}};
    for (const auto& c : casos) {
        // The old copy is rewritten at the start of each row, since the first row replaces it.
        prueba::EscribirArchivo(destino / kZip, "copia anterior");
        prueba::DialogosGuionados d;
        d.respuestas = c.respuestas;
        EXPECT_EQ(CopiaDispositivo(programa, d).Copiar(kZip, destino.string()), c.copiado);
        // Only rows with two answers reach the overwrite question, which is always the second
        // dialog.
        if (c.respuestas.size() == 2) {
            ASSERT_GE(d.llamadas.size(), 2U);
            EXPECT_EQ(d.llamadas[1].texto, "DICHO ARCHIVO EXISTE. DESEA SOBREESCRIBIR");
            EXPECT_EQ(d.llamadas[1].titulo, " YA EXISTE");
            EXPECT_EQ(d.llamadas[1].icono, Icono::Pregunta);
        }
        // A refused copy shows questions only, no message.
        EXPECT_EQ(d.Mensajes(),
                  c.copiado ? std::vector<std::string>{"ARCHIVO COPIADO OK"} : std::vector<std::string>{});
        EXPECT_EQ(prueba::LeerArchivo(destino / kZip), c.copiado ? bytes : "copia anterior");
        EXPECT_EQ(prueba::NombresEn(destino), std::vector<std::string>{kZip});
        EXPECT_EQ(prueba::LeerArchivo(programa.Envios() / kZip), bytes);
    }
}

TEST_F(Copia, CopiaQueFallaNoDejaMedioArchivo) {
    prueba::EscribirArchivo(destino / kZip, "copia anterior");
    {
        // The disk takes only 10,000 bytes of the 30,000.
        prueba::LimiteDeArchivo limite(10000);
        // The limit applies only inside this block, so the reads below run without it.
        EXPECT_FALSE(Copiar());
    }
    ASSERT_EQ(dialogos.Mensajes().size(), 1U);
    // The system's reason, as the C++ library passes it on (sendfile reports a short write as
    // an I/O error).
    const std::string motivo = dialogos.Mensajes()[0];
    // Either text passes, because the short write can come back as a size-limit error or as an I/O
    // error.
    EXPECT_TRUE(motivo == T("El archivo excede el tamaño permitido") || motivo == "Error de E/S de dispositivo")
        << motivo;
    EXPECT_EQ(dialogos.llamadas.back().titulo, "");
    EXPECT_EQ(dialogos.llamadas.back().icono, Icono::Ninguno);
    // The old copy survives byte for byte, and no partial file remains beside it.
    EXPECT_EQ(prueba::LeerArchivo(destino / kZip), "copia anterior");
    EXPECT_EQ(prueba::NombresEn(destino), std::vector<std::string>{kZip});
    EXPECT_EQ(prueba::LeerArchivo(programa.Envios() / kZip), bytes);
}

TEST_F(Copia, CarpetaQueNoExiste) {
    EXPECT_FALSE(CopiaDispositivo(programa, dialogos).Copiar(kZip, (destino / "no existe").string()));
    // The system's text for a missing path is shown as is, and nothing is created in the
    // destination.
    EXPECT_EQ(dialogos.Mensajes(), std::vector<std::string>{"No se ha encontrado la ruta de acceso"});
    EXPECT_EQ(prueba::NombresEn(destino), std::vector<std::string>{});
}

TEST_F(Copia, ArchivoQueNoEstaEnEnvios) {
    EXPECT_FALSE(CopiaDispositivo(programa, dialogos).Copiar("OTRO.ZIP", destino.string()));
    EXPECT_EQ(dialogos.Mensajes(), std::vector<std::string>{"NO SE HA ENCONTRADO OTRO.ZIP"});
    // A name that walks back into ENVIOS through a relative path is refused as well, and the
    // destination stays empty.
    EXPECT_FALSE(CopiaDispositivo(programa, dialogos).Copiar("../ENVIOS/" + std::string(kZip), destino.string()));
    EXPECT_TRUE(prueba::NombresEn(destino).empty());
}

TEST(EnvioWeb, RutaCompletaDelArchivo) {
    prueba::CarpetaTemporal carpeta;
    const CarpetaPrograma programa(carpeta.Ruta());
    // Only ENVIOS is created; the expected text is the archive's full path inside it.
    fs::create_directories(programa.Envios());
    // Where letter case matters the folder keeps its name, so the path opens the archive.
    EXPECT_EQ(TextoEnvioWeb(programa, kZip), (carpeta.Ruta() / "ENVIOS" / kZip).string());
    // Where the file system reaches ENVIOS as "envios", the folder is written in lower case.
    fs::create_directory_symlink(programa.Envios(), carpeta.Ruta() / "envios");
    // Once a lower-case "envios" link exists beside ENVIOS, the returned path uses that lower-case
    // name.
    EXPECT_EQ(TextoEnvioWeb(programa, kZip), (carpeta.Ruta() / "envios" / kZip).string());
}

}  // namespace
}  // namespace teso

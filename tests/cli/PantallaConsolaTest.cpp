// tesodj's progress line: drawn on a terminal, nothing where standard error is a file.
#include "cli/PantallaConsola.h"
#include "common/AvanzarBarra.h"
#include "common/Texto.h"
#include "support/CarpetaTemporal.h"
#include "support/CorridaPrueba.h"
#include "support/Tesodj.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace teso::cli {
namespace {

struct CerrarArchivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

/// What `dibujar` wrote through a PantallaConsola on a temporary file.
template <typename F>
std::string Escrito(bool activa, F dibujar) {
    const std::unique_ptr<std::FILE, CerrarArchivo> archivo(std::tmpfile());
    {
        PantallaConsola pantalla(archivo.get(), activa);
        dibujar(pantalla);
    }
    std::rewind(archivo.get());
    std::string texto;
    for (int c; (c = std::fgetc(archivo.get())) != EOF;) texto += static_cast<char>(c);
    return texto;
}

std::size_t Veces(const std::string& texto, const std::string& parte) {
    std::size_t n = 0;
    for (auto i = texto.find(parte); i != std::string::npos; i = texto.find(parte, i + 1)) ++n;
    return n;
}

TEST(PantallaConsola, StageTableAndPerCentRedrawnInPlace) {
    const std::string texto = Escrito(true, [](PantallaConsola& p) {
        p.Leyenda("VERIFICANDO AFILIADO. ESPERE ...");
        for (long i = 1; i <= 1000; ++i) AvanzarBarra(i, 1000, p);
        p.Reposar();
        p.Leyenda(T("ARMANDO DETALLE DE CONCEPTOS Y AÑOS. ESPERE ..."));
        AvanzarBarra(1, 4, p);
    });
    EXPECT_NE(texto.find("\rVERIFICANDO AFILIADO. ESPERE ... [....................]   0 %"), std::string::npos)
        << texto;
    EXPECT_NE(texto.find("\rVERIFICANDO AFILIADO. ESPERE ... [##########..........]  50 %\033[K"), std::string::npos);
    EXPECT_NE(texto.find("\rVERIFICANDO AFILIADO. ESPERE ... [####################] 100 %\033[K"), std::string::npos);
    // One drawing per per cent, not per record.
    EXPECT_LE(Veces(texto, "VERIFICANDO AFILIADO"), 102U);
    // The caption in the terminal's UTF-8; the line erased when the run is over.
    EXPECT_NE(texto.find("\rARMANDO DETALLE DE CONCEPTOS Y AÑOS. ESPERE ... [#####...............]  25 %"),
              std::string::npos)
        << texto;
    EXPECT_EQ(texto.substr(texto.size() - 4), "\r\033[K");
}

TEST(PantallaConsola, NothingWhenNotATerminal) {
    EXPECT_EQ(Escrito(false,
                      [](PantallaConsola& p) {
                          p.Leyenda("VERIFICANDO AFILIADO. ESPERE ...");
                          AvanzarBarra(1, 2, p);
                      }),
              "");
}

TEST(PantallaConsola, TesodjOnATerminalAndInALog) {
    prueba::CarpetaTemporal raiz;
    const auto programa = raiz.Sub("programa");
    prueba::PrepararCarpetaPrograma(programa);
    const std::string tesodj = prueba::Citar(std::string(TESO_PROGRAMA_DIR) + "/tesodj");
    const std::string opciones = " --programa " + prueba::Citar(programa.string());
    ASSERT_EQ(prueba::CorrerTesodj("empleador P60004 'MUNICIPALIDAD DE EJEMPLO' CALLE VILLA 6300 30500600043", programa,
                                   raiz.Ruta())
                  .codigo,
              0);
    // A copy of the sample payroll: the samples stay as they are.
    const auto nomina = raiz.Ruta() / "nomina";
    std::filesystem::copy(std::filesystem::path(TESO_SAMPLES_DIR) / "nomina", nomina);
    const auto verificar = [&nomina](int ddjj) {
        return "verificar " + prueba::Citar(nomina.string()) + " --ddjj " + std::to_string(ddjj) + " --mes 1";
    };

    // In a log: the messages only.
    const auto enLog = prueba::CorrerTesodj(verificar(1), programa, raiz.Ruta());
    EXPECT_EQ(enLog.errores.find('\r'), std::string::npos) << enLog.errores;
    EXPECT_EQ(enLog.errores.find(" %"), std::string::npos) << enLog.errores;

    // On a terminal (a pseudo-terminal from script(1)): the progress line.
    const auto enTerminal = prueba::Capturar("script -qec " + prueba::Citar(tesodj + " " + verificar(2) + opciones) +
                                             " /dev/null </dev/null");
    EXPECT_NE(enTerminal.texto.find("\rVERIFICANDO AFILIADO. ESPERE ... ["), std::string::npos) << enTerminal.texto;
    EXPECT_NE(enTerminal.texto.find("100 %"), std::string::npos);
}

}  // namespace
}  // namespace teso::cli

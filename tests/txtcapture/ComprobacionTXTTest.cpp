// The width check of the text files: what each kind of file gives, the check report written
// into REPORTES_ERR and shown, and the reading of lines as a stream.
#include "EntornoTXT.h"

#include "common/Fecha.h"
#include "common/Formato.h"
#include "txtcapture/Colec_VTXT.h"
#include "txtcapture/LectorLineasTXT.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fcntl.h>

#include <regex>

namespace teso {
namespace {

using prueba::EntornoTXT;

// The 48-tilde rule that frames each file's block in the report.
const std::string kRaya(48, '~');
// The two lines written in a file's block when no line was read from it, whether the file is empty
// or cannot be read.
const std::vector<std::string> kSinRegistros{"NO TIENE REGISTROS o NO SE HALLARON LOS CARATERES",
                                             "RETORNO DE CARRO(13) Y SALTO DE LINEA(10)"};

struct CasoAncho {
    const char* nombre;
    std::string bytes;
    bool pasa;
    std::uint64_t lineas;                ///< CantidadLineas after the check
    std::vector<std::string> hallazgos;  ///< the lines between the two rules of the file's block
};

// Builds ancho copies of c followed by fin. For example, Con(3, 'A', "\r\n") is "AAA\r\n".
std::string Con(std::size_t ancho, char c, const std::string& fin) { return std::string(ancho, c) + fin; }

// Cases for the 113-position file. CR LF and a lone CR both end a line, while a lone LF counts as
// a character (113 + 1 = 114). A NUL also counts: 56 + 1 + 56 = 113 passes, and one more byte
// gives 114. A last line without an end still counts. Only the first wrong line is reported, and a
// failing file has 0 lines counted. Without any CR the whole file is one line: 3 × 114 = 342.
std::vector<CasoAncho> CasosDatosemp() {
    // Adding a char appends the NUL to the std::string, which keeps embedded NULs, so this line is
    // 113 bytes long.
    const std::string conNulo = std::string(56, 'A') + '\0' + std::string(56, 'B');
    return {
        {"UnaLineaConCrLf", Con(113, 'A', "\r\n"), true, 1, {}},
        {"LfSoloEsUnCaracter", Con(113, 'A', "\n"), false, 0, {"LA LINEA 1 TIENE LONGITUD 114"}},
        {"CrSoloTerminaLinea", Con(113, 'A', "\r") + Con(113, 'B', "\r") + Con(113, 'C', "\r"), true, 3, {}},
        {"UltimaLineaSinFin", Con(113, 'A', "\r\n") + Con(113, 'B', "\r\n") + Con(113, 'C', ""), true, 3, {}},
        {"SoloLaPrimeraLineaErronea",
         Con(113, 'A', "\r\n") + Con(113, 'B', "\r\n") + Con(112, 'C', "\r\n") + Con(100, 'D', "\r\n") +
             Con(113, 'E', "\r\n") + Con(5, 'F', "\r\n"),
         false,
         0,
         {"LA LINEA 3 TIENE LONGITUD 112"}},
        {"LineaVaciaAlFinal",
         Con(113, 'A', "\r\n") + Con(113, 'B', "\r\n") + "\r\n",
         false,
         0,
         {"LA LINEA 3 TIENE LONGITUD 0"}},
        {"ArchivoVacio", "", false, 0, kSinRegistros},
        {"NuloDentroDeLaLinea", conNulo + "\r\n", true, 1, {}},
        {"NuloQueAgregaUnCaracter", conNulo + "C\r\n", false, 0, {"LA LINEA 1 TIENE LONGITUD 114"}},
        {"LfTrasCrLfAbreLaLineaSiguiente",
         Con(113, 'A', "\r\n") + "\n" + Con(113, 'B', "\r\n"),
         false,
         0,
         {"LA LINEA 2 TIENE LONGITUD 114"}},
        {"SinRetornoDeCarro",
         Con(113, 'A', "\n") + Con(113, 'B', "\n") + Con(113, 'C', "\n"),
         false,
         0,
         {"LA LINEA 1 TIENE LONGITUD 342"}},
        {"LineaMuyLarga",
         Con(1000000, 'Z', "\r\n") + Con(113, 'A', "\r\n"),
         false,
         0,
         {"LA LINEA 1 TIENE LONGITUD 1000000"}},
    };
}

class AnchoDeLinea : public EntornoTXT, public ::testing::WithParamInterface<CasoAncho> {};

// A passing file leaves no report name and shows no dialog. A failing one gets a report made of a
// title, a rule, the file's header, a rule, its findings, a rule, a blank line and the two closing
// lines.
TEST_P(AnchoDeLinea, BloqueDelReporteYCantidadDeLineas) {
    const auto& caso = GetParam();
    Escribir("DATOSEMP.TXT", caso.bytes);
    Colec_VTXT colec(carpeta, origen, pantalla, dialogos);
    colec.Seleccionados("DATOSEMP.TXT");
    colec.ComprobarArchivosTXT();
    EXPECT_EQ(colec.ComprobacionOk(), caso.pasa);
    ASSERT_EQ(colec.Disenos().size(), 1U);
    EXPECT_EQ(colec.Disenos()[0].CantidadLineas(), caso.lineas);
    if (caso.pasa) {
        EXPECT_TRUE(colec.NombreReporte().empty());
        EXPECT_TRUE(dialogos.llamadas.empty());
        return;
    }
    std::vector<std::string> esperado{"            ERRORES EN ARCHIVOS TXT", kRaya, "DATOSEMP.TXT (113 Posiciones)",
                                      kRaya};
    esperado.insert(esperado.end(), caso.hallazgos.begin(), caso.hallazgos.end());
    esperado.insert(esperado.end(), {kRaya, "", "VERIFIQUE EL ANCHO DE LOS ARCHIVOS.",
                                     "PUEDEN HABER INSERTOS CARACTERES NULOS QUE ALTERAN EL ANCHO DEL MISMO"});
    EXPECT_EQ(TextosReporte(carpeta.ReportesErr() / colec.NombreReporte()), esperado);
}

INSTANTIATE_TEST_SUITE_P(Datosemp, AnchoDeLinea, ::testing::ValuesIn(CasosDatosemp()),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

struct CasoVariante {
    const char* codigo;
    std::size_t ancho;
    bool pasa;
    const char* clase;
};

class VarianteSalario : public EntornoTXT, public ::testing::WithParamInterface<CasoVariante> {};

// The expected SALARIO width comes from origen.codigoEmpleador. M12345 selects ValidarSalarioMTXT
// with 92 positions. P60004, lower-case m12345 and an empty code select ValidarSalarioPTXT with
// 122 positions. Lines are counted (2) only when the check passes.
TEST_P(VarianteSalario, AnchoSegunElCodigoDeEmpleador) {
    const auto& caso = GetParam();
    origen.codigoEmpleador = caso.codigo;
    Escribir("SALARIO.TXT", Con(caso.ancho, '1', "\r\n") + Con(caso.ancho, '2', "\r\n"));
    Colec_VTXT colec(carpeta, origen, pantalla, dialogos);
    colec.Seleccionados("SALARIO.TXT");
    colec.ComprobarArchivosTXT();
    EXPECT_EQ(colec.ComprobacionOk(), caso.pasa);
    ASSERT_EQ(colec.Disenos().size(), 1U);
    EXPECT_EQ(colec.Disenos()[0].Clase(), caso.clase);
    EXPECT_EQ(colec.Disenos()[0].CantidadLineas(), caso.pasa ? 2U : 0U);
}

INSTANTIATE_TEST_SUITE_P(MyP, VarianteSalario,
                         ::testing::Values(CasoVariante{"M12345", 92, true, "ValidarSalarioMTXT"},
                                           CasoVariante{"M12345", 122, false, "ValidarSalarioMTXT"},
                                           CasoVariante{"P60004", 122, true, "ValidarSalarioPTXT"},
                                           CasoVariante{"P60004", 92, false, "ValidarSalarioPTXT"},
                                           CasoVariante{"m12345", 92, false, "ValidarSalarioPTXT"},
                                           CasoVariante{"", 122, true, "ValidarSalarioPTXT"}));

using ComprobacionTXT = EntornoTXT;

TEST_F(ComprobacionTXT, ReporteConUnBloquePorArchivoEnElOrdenDeLaSeleccion) {
    Escribir("DATOSEMP.TXT", Con(113, 'E', "\r\n"));
    Escribir("SALARIO.TXT", Con(122, '1', "\r\n") + Con(92, '2', "\r\n"));
    Escribir("REVISTA.TXT", Con(144, 'R', "\r\n") + Con(144, 'R', "\r\n"));
    // The times taken before and after the check bound the report's 10-digit stamp. If the minute
    // changes during the test, either value is accepted.
    const std::string antes = formato::FechaConMascara(FechaHora::Ahora(), "YYMMDDHHMM");
    std::string nombre;
    {
        Colec_VTXT colec(carpeta, origen, pantalla, dialogos);
        // AFILIADO.TXT is selected but never written, so it is checked as a file without lines.
        // The four designs follow the order of the selection: AFILIADO, DATOSEMP, SALARIO,
        // REVISTA.
        colec.Seleccionados("AFILIADO.TXT\rDATOSEMP.TXT\rOTRO.TXT\rSALARIO.TXT\rREVISTA.TXT\rDATOSEMP.TXT");
        colec.ComprobarArchivosTXT();
        EXPECT_FALSE(colec.ComprobacionOk());
        // OTRO.TXT is not a file of the system; DATOSEMP.TXT given twice counts once.
        ASSERT_EQ(colec.Disenos().size(), 4U);
        EXPECT_EQ(colec.Disenos()[1].CantidadLineas(), 1U);
        EXPECT_EQ(colec.Disenos()[3].CantidadLineas(), 2U);
        EXPECT_EQ(
            pantalla.leyendas,
            (std::vector<std::string>{"VERIFICANDO AFILIADO.TXT. ESPERE ...", "VERIFICANDO DATOSEMP.TXT. ESPERE ...",
                                      "VERIFICANDO SALARIO.TXT. ESPERE ...", "VERIFICANDO REVISTA.TXT. ESPERE ..."}));
        EXPECT_EQ(pantalla.anchoBarra, 4585);
        nombre = colec.NombreReporte();
    }
    const std::string despues = formato::FechaConMascara(FechaHora::Ahora(), "YYMMDDHHMM");
    // The screen is left idle.
    EXPECT_EQ(pantalla.leyenda, "");
    EXPECT_EQ(pantalla.anchoBarra, 15);

    ASSERT_TRUE(std::regex_match(nombre, std::regex("TXTERR_[0-9]{10}\\.ERR"))) << nombre;
    // Skips the 7 characters of "TXTERR_" to take the 10-digit stamp.
    const std::string sello = nombre.substr(7, 10);
    EXPECT_TRUE(sello == antes || sello == despues) << sello;
    // Every block closes with a rule and a blank line. A file with no findings still has its
    // header and two rules in a row.
    EXPECT_EQ(TextosReporte(carpeta.ReportesErr() / nombre),
              (std::vector<std::string>{"            ERRORES EN ARCHIVOS TXT",
                                        kRaya,
                                        "AFILIADO.TXT (158 Posiciones)",
                                        kRaya,
                                        kSinRegistros[0],
                                        kSinRegistros[1],
                                        kRaya,
                                        "",
                                        "DATOSEMP.TXT (113 Posiciones)",
                                        kRaya,
                                        kRaya,
                                        "",
                                        "SALARIO.TXT (122 Posiciones)",
                                        kRaya,
                                        "LA LINEA 2 TIENE LONGITUD 92",
                                        kRaya,
                                        "",
                                        "REVISTA.TXT (144 Posiciones)",
                                        kRaya,
                                        kRaya,
                                        "",
                                        "VERIFIQUE EL ANCHO DE LOS ARCHIVOS.",
                                        "PUEDEN HABER INSERTOS CARACTERES NULOS QUE ALTERAN EL ANCHO DEL MISMO"}));

    // The error message is the first of two recorded calls. The report is also opened once in a
    // viewer titled with its own name.
    ASSERT_EQ(dialogos.llamadas.size(), 2U);
    EXPECT_EQ(dialogos.llamadas[0].tipo, "mensaje");
    EXPECT_EQ(dialogos.llamadas[0].texto,
              "SE HAN HALLADO ERRORES DE ANCHO DE LINEA EN ALGUNOS ARCHIVOS\rDETALLADOS EN " + nombre +
                  " EN 'REPORTES DE ERRORES'");
    EXPECT_EQ(dialogos.llamadas[0].titulo, " ERROR");
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Critico);
    ASSERT_EQ(dialogos.visores.size(), 1U);
    EXPECT_EQ(dialogos.visores[0].archivo, nombre);
    EXPECT_EQ(dialogos.visores[0].titulo, nombre);
    EXPECT_EQ(std::filesystem::path(dialogos.visores[0].carpeta) / nombre, carpeta.ReportesErr() / nombre);
    EXPECT_EQ(dialogos.visores[0].largoRegistro, 86);
    EXPECT_FALSE(dialogos.visores[0].conTemas);
}

TEST_F(ComprobacionTXT, NombresEnMinusculasYArchivosIlegibles) {
    // A folder copied from another system may hold lower-case names; a folder named like a
    // file cannot be read and counts as a file without lines.
    Escribir("datosemp.txt", Con(113, 'E', "\r\n"));
    // A folder named SALARIO.TXT in the data folder cannot be read as a file.
    std::filesystem::create_directory(datos / "SALARIO.TXT");
    Colec_VTXT colec(carpeta, origen, pantalla, dialogos);
    colec.Seleccionados("DATOSEMP.TXT\rSALARIO.TXT");
    colec.ComprobarArchivosTXT();
    EXPECT_FALSE(colec.ComprobacionOk());
    EXPECT_EQ(colec.Disenos()[0].CantidadLineas(), 1U);
    const auto textos = TextosReporte(carpeta.ReportesErr() / colec.NombreReporte());
    ASSERT_GE(textos.size(), 14U);
    // Index 6 follows DATOSEMP's block: title, rule, header, rule, rule, blank.
    EXPECT_EQ(textos[6], "SALARIO.TXT (122 Posiciones)");
    EXPECT_EQ(textos[8], kSinRegistros[0]);
}

TEST_F(ComprobacionTXT, ArchivoBinarioSeRechazaEnSuPrimeraLinea) {
    std::string basura(300000, '\0');
    // Each 256-byte run of the pattern holds every byte value, so CR and LF occur. Where the first
    // line ends depends on the pattern, so only the form of the finding is checked.
    for (std::size_t i = 0; i < basura.size(); ++i) basura[i] = static_cast<char>((i * 7919U + 13U) % 256U);
    Escribir("SALARIO.TXT", basura);
    Colec_VTXT colec(carpeta, origen, pantalla, dialogos);
    colec.Seleccionados("SALARIO.TXT");
    colec.ComprobarArchivosTXT();
    EXPECT_FALSE(colec.ComprobacionOk());
    const auto textos = TextosReporte(carpeta.ReportesErr() / colec.NombreReporte());
    ASSERT_GE(textos.size(), 5U);
    EXPECT_TRUE(std::regex_match(textos[4], std::regex("LA LINEA 1 TIENE LONGITUD [0-9]+"))) << textos[4];
}

TEST_F(ComprobacionTXT, SinNingunNombreConocidoNoHayNadaQueComprobar) {
    Colec_VTXT colec(carpeta, origen, pantalla, dialogos);
    colec.Seleccionados("NOMINA.TXT");
    colec.ComprobarArchivosTXT();
    EXPECT_TRUE(colec.ComprobacionOk());
    EXPECT_TRUE(colec.Disenos().empty());
    EXPECT_TRUE(dialogos.llamadas.empty());
}

TEST_F(ComprobacionTXT, ArchivoDeDosGigabytesSeLeeSinCargarloEnMemoria) {
    // A sparse file: 2 GB of NUL characters without a line end, one line longer than any
    // 32-bit count.
    const std::uint64_t largo = (std::uint64_t{1} << 31) + 5;
    const auto ruta = datos / "DATOSEMP.TXT";
    {
        // ftruncate extends the file without writing data. The descriptor is closed before a
        // possible skip, so it is not left open.
        const int fd = ::open(ruta.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const bool hecho = ::ftruncate(fd, static_cast<off_t>(largo)) == 0;
        ::close(fd);
        if (!hecho) GTEST_SKIP() << "el sistema de archivos no admite un archivo de 2 GB";
    }
    rusage antes{};
    ::getrusage(RUSAGE_SELF, &antes);
    Colec_VTXT colec(carpeta, origen, pantalla, dialogos);
    colec.Seleccionados("DATOSEMP.TXT");
    colec.ComprobarArchivosTXT();
    rusage despues{};
    ::getrusage(RUSAGE_SELF, &despues);
    EXPECT_FALSE(colec.ComprobacionOk());
    const auto textos = TextosReporte(carpeta.ReportesErr() / colec.NombreReporte());
    ASSERT_GE(textos.size(), 5U);
    EXPECT_EQ(textos[4], "LA LINEA 1 TIENE LONGITUD " + std::to_string(largo));
    // Peak memory grew by far less than the file (kilobytes).
    EXPECT_LT(despues.ru_maxrss - antes.ru_maxrss, 64 * 1024);
}

TEST(LectorLineasTXT, FinDeLineaPartidoEntreDosLecturas) {
    prueba::CarpetaTemporal raiz;
    // The CR falls on the last byte of the reader's first block, its LF on the first of the
    // next: still one line end, and the lone LF after it a character of the next line.
    const std::string bytes = std::string(65535, 'x') + "\r\n\nabc\r";
    prueba::EscribirArchivo(raiz.Ruta() / "A.TXT", bytes);
    LectorLineasTXT lector(raiz.Ruta() / "A.TXT");
    ASSERT_TRUE(lector.Abierto());
    std::string linea;
    std::uint64_t largo = 0;
    // The third argument caps what is copied into linea at 10 characters, while largo gets the
    // full length of the line, 65535.
    ASSERT_TRUE(lector.Leer(linea, largo, 10));
    EXPECT_EQ(largo, 65535U);
    EXPECT_EQ(linea, std::string(10, 'x'));
    ASSERT_TRUE(lector.Leer(linea, largo, 100));
    EXPECT_EQ(linea, "\nabc");
    EXPECT_EQ(largo, 4U);
    EXPECT_TRUE(lector.AlFinal());
    // At the end of the file Leer returns false, and Fallo stays false, which tells the end of the
    // file apart from a read error.
    EXPECT_FALSE(lector.Leer(linea, largo, 100));
    EXPECT_FALSE(lector.Fallo());
}

}  // namespace
}  // namespace teso

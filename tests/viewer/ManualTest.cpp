// The user manual: its source converted into 99-byte records, and the file the build puts in
// the program folder.
#include "ArchivoVisorPrueba.h"

#include "common/Texto.h"
#include "viewer/FuenteManual.h"

#include <gtest/gtest.h>

namespace teso::prueba {
namespace {

// The manual's source, found relative to the tests folder.
const std::filesystem::path kFuente =
    std::filesystem::path(TESO_TESTS_DIR) / ".." / "resources" / "manual" / "AYUDA_D2003.txt";

// EXPECT rather than ASSERT, so a failed conversion logs its error and still returns what was
// produced; callers then check the result.
std::string ManualConvertido() {
    std::string registros;
    std::string error;
    EXPECT_TRUE(FuenteManual::Convertir(LeerArchivo(kFuente), registros, error)) << error;
    return registros;
}

struct CasoFuente {
    std::string nombre;
    std::string fuente;
    std::string error;  // empty: converts
};

void PrintTo(const CasoFuente& caso, std::ostream* os) { *os << caso.nombre; }

class Fuente : public ::testing::TestWithParam<CasoFuente> {};

// On failure, error holds the message, prefixed by the source line number counted from 1 where it
// names a line.
TEST_P(Fuente, SeConvierteOSeRechazaConLaLinea) {
    std::string registros;
    std::string error;
    const bool ok = FuenteManual::Convertir(GetParam().fuente, registros, error);
    EXPECT_EQ(ok, GetParam().error.empty()) << error;
    if (!ok) {
        EXPECT_EQ(error, GetParam().error);
    }
}

// Text lines may have at most 93 characters. An accented letter counts as one, so 92 x plus ó
// passes. Topics must be marked {T} and numbered 1, 2, ... in order, which rejects a skipped
// number, an unmarked or bold heading, and a list item that looks like a topic. Both \n and \r\n
// end lines.
INSTANTIATE_TEST_SUITE_P(
    Casos, Fuente,
    ::testing::Values(
        CasoFuente{"Correcta", "# nota\n{T} 1) UNO\ntexto\r\n{T} 2) DOS\n{N}negrita\n{C}cursiva\n", ""},
        CasoFuente{"LineaDe93", "{T} 1) UNO\n" + std::string(93, 'x') + "\n", ""},
        CasoFuente{"LineaDe94", "{T} 1) UNO\n" + std::string(94, 'x') + "\n", "linea 2: mas de 93 caracteres"},
        CasoFuente{"AcentosCuentanUnCaracter", "{T} 1) UNO\n" + std::string(92, 'x') + "ó\n", ""},
        CasoFuente{"TemaFueraDeOrden", "{T} 1) UNO\n{T} 3) TRES\n", "linea 2: se esperaba el tema 2 marcado {T}"},
        CasoFuente{"EncabezadoSinMarca", "{T} 1) UNO\n 2) DOS\n", "linea 2: se esperaba el tema 2 marcado {T}"},
        CasoFuente{"EncabezadoEnNegrita", "{T} 1) UNO\n{N} 2) DOS\n", "linea 2: se esperaba el tema 2 marcado {T}"},
        CasoFuente{"ListaQueParecenTemas", "{T} 1) UNO\n 1) primero\n", "linea 2: se esperaba el tema 2 marcado {T}"},
        CasoFuente{"MarcaDesconocida", "{T} 1) UNO\n{X}algo\n", "linea 2: marca de estilo desconocida"},
        CasoFuente{"Tabulador", "{T} 1) UNO\n\tsangria\n", "linea 2: tabulador (usar espacios)"},
        CasoFuente{"SinFormaEnWindows1252", "{T} 1) UNO\nflecha →\n", "linea 2: caracter sin forma en Windows-1252"},
        CasoFuente{"SinTemas", "solo texto\n", "el manual no tiene temas"}),
    [](const auto& caso) { return caso.param.nombre; });

// Five source lines give four records: the "# nota" line gives none. {T} and {N} give code 1010, a
// blank line gives 1000 and {C} gives 1001. Text after a {T} marker keeps its leading blank, and a
// last line with no line end is still converted.
TEST(Fuente, CadaLineaEsUnRegistroConSuEstilo) {
    std::string registros;
    std::string error;
    ASSERT_TRUE(FuenteManual::Convertir("# nota\n{T} 1) UNO\n{N}Año\n\n{C}fin", registros, error)) << error;
    ASSERT_EQ(registros.size(), 4u * 99);
    EXPECT_EQ(registros.substr(0, 99), LineaVisor::FormarRegistro(" 1) UNO", "1010", 99));
    EXPECT_EQ(registros.substr(99, 99), LineaVisor::FormarRegistro(T("Año"), "1010", 99));
    EXPECT_EQ(registros.substr(198, 99), LineaVisor::FormarRegistro("", "1000", 99));
    EXPECT_EQ(registros.substr(297, 99), LineaVisor::FormarRegistro("fin", "1001", 99));
}

// In each 99-byte record, bytes 97–98 are CR LF and 93–96 hold one of the three style codes. No
// line end appears earlier, which leaves 93 characters of text.
TEST(Manual, CadaRegistroTiene99BytesConSuCodigoDeEstilo) {
    const std::string manual = ManualConvertido();
    ASSERT_FALSE(manual.empty());
    ASSERT_EQ(manual.size() % 99, 0u);
    for (std::size_t inicio = 0; inicio < manual.size(); inicio += 99) {
        const std::string_view registro = std::string_view(manual).substr(inicio, 99);
        SCOPED_TRACE(texto::AUtf8(registro));
        EXPECT_EQ(registro.substr(97), "\r\n");
        const std::string_view codigo = registro.substr(93, 4);
        EXPECT_TRUE(codigo == "1000" || codigo == "1010" || codigo == "1001");
        EXPECT_EQ(registro.substr(0, 97).find_first_of("\r\n"), std::string_view::npos);
    }
}

// Topic indexes start at 0, so lista[7] is topic " 8)". ImprimirTema collects the lines of one
// topic, turned to upper case here so that matching ignores case.
TEST(Manual, SusTemasCubrenElUsoDelSistemaYElOchoSonLosRegistrosDeleteados) {
    CarpetaTemporal carpeta;
    ModeloVisor modelo = AbrirModelo(carpeta, ManualConvertido(), 99, true, FuenteManual::kNombreArchivo);
    const auto& lista = modelo.Temas().Lista();
    ASSERT_GE(lista.size(), 13u);
    // The text of each topic, upper case, to look for what it must explain.
    const auto textoDelTema = [&](std::size_t tema) {
        std::string todo;
        modelo.ImprimirTema(tema, [&](const LineaVisor& l) { todo += texto::Mayusculas(l.texto) + "\n"; });
        return todo;
    };
    const std::string ocho = textoDelTema(7);
    EXPECT_TRUE(texto::Contiene(lista[7].texto, " 8)"));
    EXPECT_TRUE(texto::Contiene(texto::Mayusculas(lista[7].texto), "DELETEADOS")) << texto::AUtf8(lista[7].texto);
    EXPECT_TRUE(texto::Contiene(ocho, T("REGISTROS DELETEADOS Y NO ELIMINADOS FÍSICAMENTE")));
    EXPECT_TRUE(texto::Contiene(ocho, "DATOSEMP"));

    // Topics 6 and 7 are the ones the viewer's title points to: the error report and its legends.
    const std::string seis = textoDelTema(5);
    const std::string siete = textoDelTema(6);
    EXPECT_TRUE(texto::Contiene(seis, "REPORTE DE ERRORES")) << texto::AUtf8(lista[5].texto);
    // Topic 7, at index 6, must contain each of these legends.
    for (const char* leyenda :
         {"NOMBRE DEL EMPLEADOR INEXISTENTE O POSEE CARACTERES NO V\xC1LIDOS",
          "FECHA DE NACIMIENTO ERR\xD3NEA O DUDOSA", "DESCRIPCI\xD3N DE CARGO NO ACORDE",
          "IMPORTE DEL CONCEPTO INV\xC1LIDO", "DOCUMENTOS REPETIDOS EN AFILIADO", "LIQ ERR", "TIPO DE DATO ERRONEO",
          "LONGITUD ERRONEA", "NO EXISTE", "ESTA TABLA NO TIENE REGISTROS"}) {
        EXPECT_TRUE(texto::Contiene(siete, leyenda)) << leyenda;
    }
}

// The file the build places in the program folder must equal a fresh conversion of the source, so
// a change to the source needs a rebuild before this test passes.
TEST(Manual, ElArchivoDeLaCarpetaDelProgramaEsElDeLaFuente) {
    const auto ruta = std::filesystem::path(TESO_PROGRAMA_DIR) / FuenteManual::kNombreArchivo;
    ASSERT_TRUE(std::filesystem::exists(ruta)) << "falta " << ruta << ": se genera con el resto del programa";
    EXPECT_EQ(LeerArchivo(ruta), ManualConvertido());
}

}  // namespace
}  // namespace teso::prueba

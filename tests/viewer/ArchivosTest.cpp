// Record files as they come: the style code, real error reports, sizes that are not a whole
// number of records, empty files, missing files and files deleted while open.
#include "ArchivoVisorPrueba.h"

#include "common/Texto.h"

#include <gtest/gtest.h>

namespace teso::prueba {
namespace {

// The style a four-character code must give: point size, bold and italic.
struct CasoEstilo {
    std::string codigo;
    int puntos;
    bool negrita;
    bool cursiva;
};

class Estilo : public ::testing::TestWithParam<CasoEstilo> {};

// A record of 86 bytes keeps 80 characters of text, padded with blanks: "Texto" plus 75 spaces.
// The code follows the text and is not part of it.
TEST_P(Estilo, SeLeeDelSufijoDelRegistro) {
    const std::string registro = LineaVisor::FormarRegistro("Texto", GetParam().codigo, 86);
    ASSERT_EQ(registro.size(), 86u);
    const LineaVisor linea = LineaVisor::DesdeRegistro(registro, 86);
    EXPECT_EQ(linea.texto, "Texto" + std::string(75, ' '));
    EXPECT_EQ(linea.puntos, GetParam().puntos);
    EXPECT_EQ(linea.negrita, GetParam().negrita);
    EXPECT_EQ(linea.cursiva, GetParam().cursiva);
}

// The first two digits give the points, the third bold and the fourth italic. So "1211" gives 12
// points, bold and italic, and "0850" gives 8 points and bold. The codes "  00", "9900" and "10x "
// all give 10 points with no bold and no italic.
INSTANTIATE_TEST_SUITE_P(Codigos, Estilo,
                         ::testing::Values(CasoEstilo{"1000", 10, false, false}, CasoEstilo{"1010", 10, true, false},
                                           CasoEstilo{"1001", 10, false, true}, CasoEstilo{"1211", 12, true, true},
                                           CasoEstilo{"0850", 8, true, false}, CasoEstilo{"  00", 10, false, false},
                                           CasoEstilo{"9900", 10, false, false}, CasoEstilo{"10x ", 10, false, false}));

// A real report: its size is a whole number of 86-byte records, so Exacto holds and Total is the
// size divided by 86.
TEST(Archivos, UnReporteDeErroresSeLeePorRegistrosDe86) {
    const auto ruta = std::filesystem::path(TESO_TESTS_DIR) / "verify" / "cases" / "afiliado.ERR";
    FalloApertura fallo{};
    auto archivo = ArchivoRegistros::Abrir(ruta, 86, fallo);
    ASSERT_TRUE(archivo);
    EXPECT_TRUE(archivo->Exacto());
    EXPECT_EQ(archivo->Total(), static_cast<std::int64_t>(std::filesystem::file_size(ruta) / 86));
    ModeloVisor modelo(std::move(*archivo), false);
    const LineaVisor& primera = modelo.Lineas()[0];
    EXPECT_EQ(texto::RecortarDerecha(primera.texto), "         ERRORES DETECTADOS EN LA INFORMACION A ENVIAR");
    EXPECT_TRUE(primera.cursiva);
    EXPECT_FALSE(primera.negrita);
    EXPECT_EQ(texto::RecortarDerecha(modelo.Lineas()[3].texto), T("Declaración Jurada Nº :            1"));
}

// 40 records plus an 18-byte tail count as 41. The last one is shown without its line end and in
// the plain 10-point style, and printing also gives 41 lines.
TEST(Archivos, UnTamanoQueNoEsMultiploMuestraElUltimoRegistroCortado) {
    CarpetaTemporal carpeta;
    const std::string cola = "RESTO SIN CODIGO\r\n";
    ModeloVisor modelo = AbrirModelo(carpeta, ReporteNumerado(40) + cola);
    EXPECT_FALSE(modelo.Archivo().Exacto());
    EXPECT_EQ(modelo.Total(), 41);
    modelo.PagFin();
    EXPECT_EQ(modelo.Porcentaje(), 100);
    const LineaVisor& ultima = modelo.Lineas().back();
    EXPECT_EQ(ultima.texto, "RESTO SIN CODIGO");
    EXPECT_EQ(ultima.puntos, 10);
    EXPECT_FALSE(ultima.negrita);
    std::vector<LineaVisor> impresas;
    EXPECT_TRUE(modelo.Imprimir(RangoImpresion::Completo, [&](const LineaVisor& l) { impresas.push_back(l); }));
    EXPECT_EQ(impresas.size(), 41u);
}

TEST(Archivos, UnArchivoDeOtroLargoDeRegistroNoRompeLasLineas) {
    // Lines of 80 characters read as records of 86: every record holds a line end inside.
    CarpetaTemporal carpeta;
    std::string bytes;
    for (int i = 0; i < 10; ++i) bytes += std::string(78, 'a' + static_cast<char>(i)) + "\r\n";
    ModeloVisor modelo = AbrirModelo(carpeta, bytes);
    EXPECT_EQ(modelo.Total(), 10);  // 800 bytes: 9 records and one cut short
    // Line ends that fall inside a record never reach the shown text.
    for (const LineaVisor& linea : modelo.Lineas()) {
        EXPECT_EQ(linea.texto.find_first_of("\r\n"), std::string::npos);
    }
}

// Nine bytes, shorter than a record, still make one line, and the percentage is 100.
TEST(Archivos, UnArchivoMasCortoQueUnRegistroEsUnaLinea) {
    CarpetaTemporal carpeta;
    ModeloVisor modelo = AbrirModelo(carpeta, "SOLO ESTO");
    EXPECT_EQ(modelo.Total(), 1);
    EXPECT_EQ(modelo.Lineas()[0].texto, "SOLO ESTO");
    EXPECT_EQ(modelo.Porcentaje(), 100);
}

// Records of 99 bytes, read with topics. With Total 0 the percentage is 100 and the page still has
// 29 default lines. Every move leaves the top at 0, Agrandar gives 0, and nothing is found.
// Printing succeeds with zero lines.
TEST(Archivos, UnArchivoVacioSeMuestraSinLineasYSinDividirPorCero) {
    CarpetaTemporal carpeta;
    ModeloVisor modelo = AbrirModelo(carpeta, "", 99, true);
    EXPECT_EQ(modelo.Total(), 0);
    EXPECT_EQ(modelo.Porcentaje(), 100);
    EXPECT_FALSE(modelo.NavegacionHabilitada());
    EXPECT_EQ(modelo.Lineas(), std::vector<LineaVisor>(29));
    modelo.PagFin();
    modelo.AvPagina();
    modelo.RetPagina();
    EXPECT_EQ(modelo.Tope(), 0);
    EXPECT_EQ(modelo.Agrandar(50), 0);
    EXPECT_FALSE(modelo.Buscar(true, "x"));
    ASSERT_EQ(modelo.Temas().Lista().size(), 1u);  // only the closing entry
    EXPECT_FALSE(modelo.MostrarTema(0));
    int impresas = 0;
    EXPECT_TRUE(modelo.Imprimir(RangoImpresion::Completo, [&](const LineaVisor&) { ++impresas; }));
    EXPECT_EQ(impresas, 0);
}

// The name CARPETA.ERR is a folder, so it exists but cannot be read. A record length of 0 is
// refused even for a valid report. Each message names only the file, not its folder.
TEST(Archivos, LosFallosDeAperturaTienenSuMensaje) {
    CarpetaTemporal carpeta;
    EscribirArchivo(carpeta.Ruta() / "BUENO.ERR", ReporteNumerado(3));
    struct Caso {
        std::filesystem::path ruta;
        int largo;
        FalloApertura fallo;
        std::string mensaje;
    };
    const std::vector<Caso> casos = {
        {carpeta.Ruta() / "P60004_000101.ERR", 86, FalloApertura::NoExiste,
         "NO SE ENCONTRO EL ARCHIVO P60004_000101.ERR"},
        {carpeta.Sub("CARPETA.ERR"), 86, FalloApertura::NoLegible, "NO SE PUDO LEER EL ARCHIVO CARPETA.ERR"},
        {carpeta.Ruta() / "BUENO.ERR", 0, FalloApertura::LargoInvalido,
         "EL ARCHIVO BUENO.ERR NO TIENE EL FORMATO DE UN REPORTE"},
    };
    for (const Caso& caso : casos) {
        // Reset for each case, so a value left by the case before cannot pass.
        FalloApertura fallo{};
        EXPECT_FALSE(ArchivoRegistros::Abrir(caso.ruta, caso.largo, fallo));
        EXPECT_EQ(fallo, caso.fallo);
        EXPECT_EQ(ArchivoRegistros::MensajeFallo(fallo, caso.ruta.filename().string()), caso.mensaje);
    }
}

// After the file is removed, ArchivoVigente turns false, yet moving to the end still shows record
// 99.
TEST(Archivos, BorradoMientrasEstaAbiertoSeAvisaYSigueSinRomperse) {
    CarpetaTemporal carpeta;
    ModeloVisor modelo = AbrirModelo(carpeta, ReporteNumerado(100));
    EXPECT_TRUE(modelo.ArchivoVigente());
    std::filesystem::remove(carpeta.Ruta() / "PRUEBA.ERR");
    EXPECT_FALSE(modelo.ArchivoVigente());
    modelo.PagFin();
    EXPECT_EQ(TextosPagina(modelo).back(), Renglon(99));
    EXPECT_EQ(ArchivoRegistros::MensajeNoDisponible("PRUEBA.ERR"),
              "EL ARCHIVO PRUEBA.ERR FUE BORRADO O MODIFICADO MIENTRAS SE LO CONSULTABA. SE CIERRA EL VISOR");
}

// 50 × 86 + 10 = 4310 bytes are left. The total of 100 counted at open remains, so PagFin puts the
// top at 100 − 29 = 71. Records past the cut show as default lines, the search for record 80
// fails, and printing stops with false after the 50 whole records.
TEST(Archivos, AcortadoMientrasEstaAbiertoNoLeeMasAllaDelFin) {
    CarpetaTemporal carpeta;
    ModeloVisor modelo = AbrirModelo(carpeta, ReporteNumerado(100));
    std::filesystem::resize_file(carpeta.Ruta() / "PRUEBA.ERR", 50 * 86 + 10);
    EXPECT_FALSE(modelo.ArchivoVigente());
    modelo.PagFin();
    EXPECT_EQ(modelo.Tope(), 71);
    EXPECT_EQ(modelo.Lineas().back(), LineaVisor{});
    EXPECT_FALSE(modelo.Buscar(true, Renglon(80)));
    int impresas = 0;
    EXPECT_FALSE(modelo.Imprimir(RangoImpresion::Completo, [&](const LineaVisor&) { ++impresas; }));
    EXPECT_EQ(impresas, 50);
}

}  // namespace
}  // namespace teso::prueba

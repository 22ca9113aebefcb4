// The manual's topic list, the text of one topic and the lines of the three print ranges.
#include "ArchivoVisorPrueba.h"

#include "common/Texto.h"

#include <gtest/gtest.h>

namespace teso::prueba {
namespace {

// Record length passed to FormarRegistro and to AbrirModelo for every line of the manual.
constexpr int kLargoManual = 99;

// A manual of 12 topics, numbered 1 to 12, each heading followed by three lines; the third
// line of topic 2 looks like the heading of topic 5 and the first line of topic 1 like that
// of topic 1 again: both are ordinary text.
std::string ManualDePrueba(std::vector<std::int64_t>& encabezados) {
    std::string bytes;
    // k counts the records written, so each heading's record number is 4 times its topic's
    // zero-based index. Topic 1 is at 0, topic 4 at 12, and there are 48 records in all.
    std::int64_t k = 0;
    for (int tema = 1; tema <= 12; ++tema) {
        char titulo[16];
        // %2d pads topics 1 to 9 with a leading space, giving " 1) TEMA 1" but "10) TEMA 10".
        // Headings get style code 1210 and body lines get 1000.
        std::snprintf(titulo, sizeof titulo, "%2d) TEMA %d", tema, tema);
        bytes += LineaVisor::FormarRegistro(titulo, "1210", kLargoManual);
        encabezados.push_back(k++);
        for (int i = 1; i <= 3; ++i) {
            std::string texto = "texto " + std::to_string(i) + " del tema " + std::to_string(tema);
            if (tema == 2 && i == 3) texto = " 5) parece un tema";
            if (tema == 1 && i == 1) texto = " 1) parece el mismo tema";
            bytes += LineaVisor::FormarRegistro(texto, "1000", kLargoManual);
            ++k;
        }
    }
    return bytes;
}

// Trims trailing padding from each line's text so that comparisons can use plain strings.
std::vector<std::string> Textos(const std::vector<LineaVisor>& lineas) {
    std::vector<std::string> textos;
    for (const auto& linea : lineas) textos.emplace_back(texto::RecortarDerecha(linea.texto));
    return textos;
}

// The list holds the 12 headings in file order, each with its record number and its whole
// 97-character text ending in the four-character style code. A closing entry of 48 underscores
// follows at record 48, one past the last record. The look-alike body lines are not listed, since
// each entry's record must match the heading recorded by ManualDePrueba.
TEST(Temas, ListaSoloLosEncabezadosEnOrdenYLaLineaDeCierre) {
    CarpetaTemporal carpeta;
    std::vector<std::int64_t> encabezados;
    ModeloVisor modelo = AbrirModelo(carpeta, ManualDePrueba(encabezados), kLargoManual, true, "AYUDA.HLP");
    const auto& lista = modelo.Temas().Lista();
    ASSERT_EQ(lista.size(), 13u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(lista[i].registro, encabezados[i]);
        EXPECT_EQ(lista[i].texto.size(), 97u);  // the whole text, style code included
        EXPECT_EQ(lista[i].texto.substr(93), "1210");
    }
    EXPECT_EQ(texto::RecortarDerecha(lista[0].texto.substr(0, 93)), " 1) TEMA 1");
    EXPECT_EQ(texto::RecortarDerecha(lista[9].texto.substr(0, 93)), "10) TEMA 10");
    EXPECT_EQ(lista.back().texto, std::string(48, '_'));
    EXPECT_EQ(lista.back().registro, 48);
}

// Opened with the last flag false, the same manual yields no topic list, and MostrarTema refuses
// index 0.
TEST(Temas, UnInformeNoTieneTemas) {
    CarpetaTemporal carpeta;
    std::vector<std::int64_t> encabezados;
    ModeloVisor modelo = AbrirModelo(carpeta, ManualDePrueba(encabezados), kLargoManual, false);
    EXPECT_TRUE(modelo.Temas().Lista().empty());
    EXPECT_FALSE(modelo.MostrarTema(0));
}

// Index 3 is topic 4, whose heading is record 12; its page starts there with the first line
// marked, bold and at 12 points. Index 12 (the closing entry) and index 99 (past the list) both
// return false and leave the top unchanged.
TEST(Temas, ElegirUnTemaMuestraSuPaginaMarcadaYElCierreNada) {
    CarpetaTemporal carpeta;
    std::vector<std::int64_t> encabezados;
    ModeloVisor modelo = AbrirModelo(carpeta, ManualDePrueba(encabezados), kLargoManual, true);
    ASSERT_TRUE(modelo.MostrarTema(3));
    EXPECT_EQ(modelo.Tope(), 12);
    EXPECT_TRUE(modelo.PrimeraMarcada());
    EXPECT_EQ(Textos(modelo.Lineas()).front(), " 4) TEMA 4");
    EXPECT_TRUE(modelo.Lineas().front().negrita);
    EXPECT_EQ(modelo.Lineas().front().puntos, 12);
    EXPECT_FALSE(modelo.MostrarTema(12));
    EXPECT_FALSE(modelo.MostrarTema(99));
    EXPECT_EQ(modelo.Tope(), 12);
}

// Printing a topic gives its heading and body up to the next list entry. Topic 2 therefore
// includes the look-alike line and stops before record 8, and topic 12 stops at the closing entry
// at record 48. The page top moves to the topic's heading. Index 12 prints nothing and returns
// false.
TEST(Temas, ImprimirUnTemaDaDesdeSuEncabezadoHastaElSiguiente) {
    CarpetaTemporal carpeta;
    std::vector<std::int64_t> encabezados;
    ModeloVisor modelo = AbrirModelo(carpeta, ManualDePrueba(encabezados), kLargoManual, true);
    struct Caso {
        std::size_t tema;
        std::vector<std::string> lineas;
    };
    const std::vector<Caso> casos = {
        {1, {" 2) TEMA 2", "texto 1 del tema 2", "texto 2 del tema 2", " 5) parece un tema"}},
        {11, {"12) TEMA 12", "texto 1 del tema 12", "texto 2 del tema 12", "texto 3 del tema 12"}},
    };
    for (const Caso& caso : casos) {
        std::vector<LineaVisor> impresas;
        ASSERT_TRUE(modelo.ImprimirTema(caso.tema, [&](const LineaVisor& l) { impresas.push_back(l); }));
        EXPECT_EQ(Textos(impresas), caso.lineas);
        EXPECT_EQ(modelo.Tope(), modelo.Temas().Lista()[caso.tema].registro);
    }
    std::vector<LineaVisor> nada;
    EXPECT_FALSE(modelo.ImprimirTema(12, [&](const LineaVisor& l) { nada.push_back(l); }));
    EXPECT_TRUE(nada.empty());
}

// With 2500 records, AvPagina then AvLinea puts the top at 30. Completo prints all 2500 records,
// keeping the bold style of record 2400. DesdePosActual prints 2500 - 30 = 2470 lines starting at
// record 30. PaginaVisible prints exactly the shown lines, ending at record 58 = 30 + 29 - 1.
TEST(RangosDeImpresion, CadaRangoDaSusLineas) {
    CarpetaTemporal carpeta;
    ModeloVisor modelo = AbrirModelo(carpeta, ReporteNumerado(2500, {{2400, "negrita", "1010"}}));
    modelo.AvPagina();
    modelo.AvLinea();
    ASSERT_EQ(modelo.Tope(), 30);

    std::vector<LineaVisor> completo;
    ASSERT_TRUE(modelo.Imprimir(RangoImpresion::Completo, [&](const LineaVisor& l) { completo.push_back(l); }));
    ASSERT_EQ(completo.size(), 2500u);
    EXPECT_EQ(Textos(completo)[0], Renglon(0));
    EXPECT_EQ(Textos(completo)[2499], Renglon(2499));
    EXPECT_TRUE(completo[2400].negrita);
    EXPECT_EQ(modelo.Tope(), 30);  // the page does not change

    std::vector<LineaVisor> desde;
    ASSERT_TRUE(modelo.Imprimir(RangoImpresion::DesdePosActual, [&](const LineaVisor& l) { desde.push_back(l); }));
    ASSERT_EQ(desde.size(), 2470u);
    EXPECT_EQ(Textos(desde)[0], Renglon(30));

    std::vector<LineaVisor> pagina;
    ASSERT_TRUE(modelo.Imprimir(RangoImpresion::PaginaVisible, [&](const LineaVisor& l) { pagina.push_back(l); }));
    EXPECT_EQ(pagina, modelo.Lineas());
    EXPECT_EQ(Textos(pagina).back(), Renglon(58));
}

// With 3 records navigation is off, so Rango() is PaginaVisible. The print gives all 29 page rows,
// and the rows past the file equal a default-constructed LineaVisor.
TEST(RangosDeImpresion, LaPaginaVisibleIncluyeLasLineasVacias) {
    CarpetaTemporal carpeta;
    ModeloVisor modelo = AbrirModelo(carpeta, ReporteNumerado(3));
    std::vector<LineaVisor> pagina;
    modelo.Imprimir(modelo.Rango(), [&](const LineaVisor& l) { pagina.push_back(l); });
    ASSERT_EQ(pagina.size(), 29u);
    EXPECT_EQ(Textos(pagina)[2], Renglon(2));
    EXPECT_EQ(pagina[3], LineaVisor{});
}

}  // namespace
}  // namespace teso::prueba

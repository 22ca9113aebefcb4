// The dBase reader on real files: values as the table layer promises them, and damaged files
// refused with a description that names the file, never a crash and never a change.
#include "common/Texto.h"
#include "data/ArchivoDbf.h"
#include "data/EscritorDbf.h"
#include "support/CarpetaTemporal.h"
#include "support/TablaPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace teso {
namespace {

using prueba::CarpetaTemporal;
using prueba::EscribirArchivo;
using prueba::LeerArchivo;

const std::vector<CampoDbf> kCampos = {{"NOMBRE", 'C', 10, 0, 0}, {"IMPORTE", 'N', 10, 2, 0}, {"FECHA", 'D', 8, 0, 0}};

std::string TablaValida(const CarpetaTemporal& carpeta) {
    const auto ruta = carpeta.Ruta() / "VALIDA.DBF";
    prueba::CrearTabla(ruta, kCampos,
                       {{{"NOMBRE", Valor("ANA")}, {"IMPORTE", Valor(12.5)}, {"FECHA", Valor(Fecha{2002, 12, 31})}},
                        {{"NOMBRE", Valor("LUIS")}}});
    return LeerArchivo(ruta);
}

TEST(ArchivoDbf, LeeTextoNumeroFechaYBlancosComoNulo) {
    CarpetaTemporal carpeta;
    TablaValida(carpeta);
    std::string error;
    auto tabla = ArchivoDbf::Abrir(carpeta.Ruta() / "VALIDA.DBF", error);
    ASSERT_TRUE(tabla) << error;
    EXPECT_EQ(tabla->CantidadRegistros(), 2U);
    EXPECT_EQ(tabla->Leer(0, 0), Valor("ANA"));
    EXPECT_EQ(tabla->Leer(0, 1), Valor(12.5));
    EXPECT_EQ(tabla->Leer(0, 2), Valor(Fecha{2002, 12, 31}));
    EXPECT_EQ(tabla->Leer(1, 0), Valor("LUIS"));
    EXPECT_TRUE(tabla->Leer(1, 1).EsNulo());
    EXPECT_TRUE(tabla->Leer(1, 2).EsNulo());
}

TEST(ArchivoDbf, InfinitoYNanNoSonNumeros) {
    CarpetaTemporal carpeta;
    const std::size_t registro = 32 * 4 + 1;  // header of three fields
    for (const std::string valor : {"       inf", "      -inf", "       nan", "  infinity", "     1e999"}) {
        std::string bytes = TablaValida(carpeta);
        bytes.replace(registro + 1 + 10, 10, valor);
        EscribirArchivo(carpeta.Ruta() / "INF.DBF", bytes);
        std::string error;
        auto tabla = ArchivoDbf::Abrir(carpeta.Ruta() / "INF.DBF", error);
        ASSERT_TRUE(tabla) << error;
        EXPECT_TRUE(tabla->Leer(0, 1).EsNulo()) << valor;
        EXPECT_FALSE(ArchivoDbf::NumeroCrudo(valor)) << valor;
    }
}

TEST(ArchivoDbf, ValoresBasuraEnNumeroOFechaSeLeenComoNulo) {
    CarpetaTemporal carpeta;
    std::string bytes = TablaValida(carpeta);
    const std::size_t registro = 32 * 4 + 1;  // header of three fields
    bytes.replace(registro + 1 + 10, 10, "  12abc.4x");
    bytes.replace(registro + 1 + 20, 8, "20021399");
    EscribirArchivo(carpeta.Ruta() / "BASURA.DBF", bytes);
    std::string error;
    auto tabla = ArchivoDbf::Abrir(carpeta.Ruta() / "BASURA.DBF", error);
    ASSERT_TRUE(tabla) << error;
    EXPECT_TRUE(tabla->Leer(0, 1).EsNulo());
    EXPECT_TRUE(tabla->Leer(0, 2).EsNulo());
    EXPECT_EQ(tabla->Leer(0, 0), Valor("ANA"));
}

struct CasoDanado {
    std::string nombre;
    std::string (*danar)(std::string);
    std::string detalle;
};

class ArchivoDanado : public ::testing::TestWithParam<CasoDanado> {};

TEST_P(ArchivoDanado, SeRechazaConDescripcionSinCambiarElArchivo) {
    CarpetaTemporal carpeta;
    const std::string danado = GetParam().danar(TablaValida(carpeta));
    const auto ruta = carpeta.Ruta() / "DANADO.DBF";
    EscribirArchivo(ruta, danado);
    std::string error;
    EXPECT_FALSE(ArchivoDbf::Abrir(ruta, error));
    EXPECT_NE(error.find("DANADO.DBF"), std::string::npos) << error;
    EXPECT_NE(error.find(texto::DesdeUtf8(GetParam().detalle)), std::string::npos) << error;
    EXPECT_EQ(LeerArchivo(ruta), danado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArchivoDanado,
    ::testing::Values(
        CasoDanado{"Vacio", [](std::string) { return std::string(); }, "vacío"},
        CasoDanado{"NoEsDbf", [](std::string) { return std::string("Esto es un texto cualquiera, no una tabla.\r\n"); },
                   "no es una tabla dBase"},
        CasoDanado{"PrometeMasRegistros",
                   [](std::string b) {
                       b[4] = 50;
                       return b;
                   },
                   "anuncia 50 registros"},
        CasoDanado{"RegistrosTrasElConteo",
                   [](std::string b) {
                       b[4] = 1;  // the second record stays in the file
                       return b;
                   },
                   "anuncia 1 registros y el archivo contiene 2"},
        CasoDanado{"RegistrosTrasElConteoSinMarcaDeFin",
                   [](std::string b) {
                       b[4] = 1;
                       b.pop_back();
                       return b;
                   },
                   "anuncia 1 registros y el archivo contiene 2"},
        CasoDanado{"CamposSinFin",
                   [](std::string b) {
                       b[32 * 4] = 'X';
                       return b;
                   },
                   "marca de fin"},
        CasoDanado{"LargoDeRegistroFalso",
                   [](std::string b) {
                       b[10] = 99;
                       return b;
                   },
                   "largo de registro"},
        CasoDanado{"EncabezadoCortado", [](std::string b) { return b.substr(0, 40); }, "encabezado"}),
    [](const ::testing::TestParamInfo<CasoDanado>& caso) { return caso.param.nombre; });

// What may follow the last record: nothing, the end-of-file mark, or a part of a record that
// no count could cover.
TEST(ArchivoDbf, TrasElUltimoRegistroSoloLaMarcaDeFinOUnResto) {
    CarpetaTemporal carpeta;
    const std::string valida = TablaValida(carpeta);
    ASSERT_EQ(valida.back(), '\x1A');
    for (const std::string& bytes : {valida, valida.substr(0, valida.size() - 1), valida + std::string(5, ' '),
                                     valida.substr(0, valida.size() - 1) + std::string(28, ' ')}) {
        EscribirArchivo(carpeta.Ruta() / "FIN.DBF", bytes);
        std::string error;
        auto tabla = ArchivoDbf::Abrir(carpeta.Ruta() / "FIN.DBF", error);
        ASSERT_TRUE(tabla) << error << " (" << bytes.size() << " bytes)";
        EXPECT_EQ(tabla->CantidadRegistros(), 2U);
    }
}

TEST(ArchivoDbf, TextoDeCodigoDosSeConvierteAWindows1252) {
    CarpetaTemporal carpeta;
    TablaValida(carpeta);
    std::string bytes = LeerArchivo(carpeta.Ruta() / "VALIDA.DBF");
    bytes[29] = 0x02;  // DOS code page 850
    const std::size_t registro = 32 * 4 + 1;
    bytes.replace(registro + 1, 4, "NU\xA5O");  // Ñ in code page 850
    EscribirArchivo(carpeta.Ruta() / "DOS.DBF", bytes);
    std::string error;
    auto tabla = ArchivoDbf::Abrir(carpeta.Ruta() / "DOS.DBF", error);
    ASSERT_TRUE(tabla) << error;
    EXPECT_EQ(tabla->Leer(0, 0), Valor(T("NUÑO")));
}

// A table whose header names no code page (byte 29 is 0, as a spreadsheet saves it): DOS 850
// is told from the text by a rule that never changes a correct Windows-1252 table.
struct CasoJuego {
    const char* nombre;
    unsigned char controlador;  ///< header byte 29
    std::string primero;        ///< NOMBRE of record 1, 10 bytes as stored
    std::string segundo;        ///< NOMBRE of record 2
    std::string leido;          ///< NOMBRE of record 1 as read (UTF-8); empty: the table is refused
    std::string error;          ///< part of the refusal (UTF-8)
};

class JuegoDeCaracteres : public ::testing::TestWithParam<CasoJuego> {};

TEST_P(JuegoDeCaracteres, Dos850SeLeeYLoDudosoSeRechaza) {
    CarpetaTemporal carpeta;
    std::string bytes = TablaValida(carpeta);
    bytes[29] = static_cast<char>(GetParam().controlador);
    const std::size_t registro = 32 * 4 + 1;
    bytes.replace(registro + 1, 10, GetParam().primero);
    bytes.replace(registro + 29 + 1, 10, GetParam().segundo);
    EscribirArchivo(carpeta.Ruta() / "JUEGO.DBF", bytes);
    std::string error;
    auto tabla = ArchivoDbf::Abrir(carpeta.Ruta() / "JUEGO.DBF", error);
    if (GetParam().leido.empty()) {
        EXPECT_FALSE(tabla);
        EXPECT_NE(error.find(texto::DesdeUtf8(GetParam().error)), std::string::npos) << texto::AUtf8(error);
        return;
    }
    ASSERT_TRUE(tabla) << error;
    EXPECT_EQ(tabla->Leer(0, 0), Valor(texto::DesdeUtf8(GetParam().leido)));
}

INSTANTIATE_TEST_SUITE_P(Casos, JuegoDeCaracteres,
                         ::testing::Values(
                             // Windows-1252 letters stay as they are, whatever the header says.
                             CasoJuego{"Windows1252SinCodigo", 0, "MU\xD1OZ     ", "IN\xC9S      ", "MUÑOZ", ""},
                             CasoJuego{"Windows1252Declarado", 0x57, "MU\xA5OZ     ", "IN\x90S      ", "MU¥OZ", ""},
                             // 0x90 ("É" in DOS 850) is undefined in Windows-1252: the whole table is DOS 850.
                             CasoJuego{"Dos850PorUnByteIndefinido", 0, "MU\xA5OZ     ", "IN\x90S      ", "MUÑOZ", ""},
                             CasoJuego{"Dos850Declarado", 0x02, "MU\xA5OZ     ", "LUIS      ", "MUÑOZ", ""},
                             // "MU¥OZ" alone could be either: nothing is guessed, the table is refused.
                             CasoJuego{"Dudoso", 0, "ANA       ", "MU\xA5OZ     ", "",
                                       "su texto parece DOS 850, no Windows-1252 (registro 2, campo NOMBRE: 'MU"},
                             // Signs apart from letters are Windows-1252 signs.
                             CasoJuego{"SignoSuelto", 0, "PRECIO \xA3 ", "LUIS      ", "PRECIO £", ""}),
                         [](const ::testing::TestParamInfo<CasoJuego>& caso) {
                             return std::string(caso.param.nombre);
                         });

TEST(EscritorDbf, RechazaValoresQueNoCabenSinAgregarlos) {
    CarpetaTemporal carpeta;
    const auto ruta = carpeta.Ruta() / "CHICA.DBF";
    std::string error;
    ASSERT_TRUE(EscritorDbf::Crear(ruta, {{"COD", 'C', 3, 0, 0}, {"NUM", 'N', 4, 0, 0}}, error));
    auto escritor = EscritorDbf::Abrir(ruta, error);
    ASSERT_TRUE(escritor);
    EXPECT_FALSE(escritor->Agregar({Valor("ABCD"), Valor(1.0)}, error));
    EXPECT_NE(error.find("COD"), std::string::npos);
    EXPECT_FALSE(escritor->Agregar({Valor("ABC"), Valor(12345.0)}, error));
    EXPECT_NE(error.find("NUM"), std::string::npos);
    EXPECT_TRUE(escritor->Agregar({Valor("ABC"), Valor(-123.0)}, error)) << error;
    ASSERT_TRUE(escritor->Cerrar(error));
    auto tabla = ArchivoDbf::Abrir(ruta, error);
    ASSERT_TRUE(tabla);
    EXPECT_EQ(tabla->CantidadRegistros(), 1U);
    EXPECT_EQ(tabla->Leer(0, 1), Valor(-123.0));
}

// Numbers are read to the same double as the C library reads their text, for every form a
// field holds: integers and decimals of any length, signs, blanks around, zeros in front.
TEST(ArchivoDbf, NumerosIgualesALaLecturaDeLaBibliotecaC) {
    std::mt19937 azar(17);
    const auto digitos = [&](int cuantos) {
        std::string texto;
        for (int i = 0; i < cuantos; ++i) texto += static_cast<char>('0' + azar() % 10);
        return texto;
    };
    for (int caso = 0; caso < 200000; ++caso) {
        std::string texto = digitos(1 + static_cast<int>(azar() % 12));
        if (azar() % 2 == 0) texto += "." + digitos(1 + static_cast<int>(azar() % 8));
        if (azar() % 3 == 0) texto += std::string(azar() % 12, '0');  // a work table's ten decimals
        if (azar() % 4 == 0) texto = (azar() % 3 == 0 ? "+" : "-") + texto;
        const auto blancos = [&] {  // up to twenty, spaces with a NUL now and then
            std::string relleno(azar() % 20, ' ');
            for (char& c : relleno)
                if (azar() % 5 == 0) c = '\0';
            return relleno;
        };
        const std::string campo = blancos() + texto + blancos();
        const auto leido = ArchivoDbf::NumeroCrudo(campo);
        ASSERT_TRUE(leido.has_value()) << campo;
        const double esperado = std::strtod(texto.c_str(), nullptr);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*leido), std::bit_cast<std::uint64_t>(esperado)) << campo;
    }
    // Other forms: what the C library reads whole, the same number; nothing otherwise.
    struct Raro {
        const char* texto;
        std::optional<double> numero;
    };
    for (const auto& [raro, numero] :
         std::vector<Raro>{{"5.", 5},
                           {".5", 0.5},
                           {"1e3", 1000},
                           {"  -5. ", -5},
                           {"0x10", {}},
                           {"1.2.3", {}},
                           {"12 3", {}},
                           {"1.5 0", {}},
                           {"--1", {}},
                           {"+-1", {}},
                           {"- 5", {}},
                           {"", {}},
                           {".", {}},
                           {"-", {}},
                           {"1.5x", {}},
                           {"0000000000000000012.5", 12.5},
                           {"1234567890123456", 1234567890123456},
                           {"123456789012.3456", 123456789012.3456},
                           // a work table's field: blanks, then ten decimals
                           {"                 1.0000000000", 1},
                           {"                 0.0000000001", 1e-10},
                           {"              12.000000000500", 12.0000000005},
                           {"     7.00000000000000000000000", 7},
                           {"     7.000000000000000000000001", 7.000000000000000000000001}})
        EXPECT_EQ(ArchivoDbf::NumeroCrudo(raro), numero) << '[' << raro << ']';
    EXPECT_TRUE(std::signbit(ArchivoDbf::NumeroCrudo(" -0.000 ").value_or(1)));
}

// A byte that is no part of a number, before or among the digits of the whole part and
// whatever its value (those a bit away from a digit too: '/', ':', 0xB0-0xB9, 0xFA-0xFF),
// makes the field no number; the digits before it alone, up to the end of the field, are one.
TEST(ArchivoDbf, UnByteAjenoEntreLasCifrasNoEsNumero) {
    std::mt19937 azar(29);
    for (int ajeno = 0; ajeno < 256; ++ajeno) {
        const char c = static_cast<char>(ajeno);
        if ((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == ' ' || c == '\0') continue;
        for (int caso = 0; caso < 200; ++caso) {
            std::string antes;
            for (unsigned i = 1 + azar() % 12; i > 0; --i) antes += static_cast<char>('0' + azar() % 10);
            std::string despues;
            for (unsigned i = azar() % 6; i > 0; --i) despues += static_cast<char>('0' + azar() % 10);
            const std::string blancos(azar() % 20, ' ');
            const std::string campo = blancos + antes + c + despues + std::string(azar() % 4, ' ');
            ASSERT_FALSE(ArchivoDbf::NumeroCrudo(campo).has_value()) << "byte " << ajeno << " [" << campo << ']';
            if (c != '+' && c != '-') {
                const std::string delante = blancos + c + antes;
                ASSERT_FALSE(ArchivoDbf::NumeroCrudo(delante).has_value())
                    << "byte " << ajeno << " [" << delante << ']';
            }
            const std::string solo = blancos + antes;
            ASSERT_EQ(ArchivoDbf::NumeroCrudo(solo), std::strtod(antes.c_str(), nullptr)) << '[' << solo << ']';
        }
    }
}

// Blanks (spaces and NULs) around a stored value are dropped however many there are, and the
// number inside reads as it does without them.
TEST(ArchivoDbf, BlancosAlrededorDeUnValorEnCampoAncho) {
    struct Caso {
        std::string crudo;
        std::string_view sinBlancos;
    };
    const std::vector<Caso> casos{
        {"", ""},
        {std::string(8, ' '), ""},
        {std::string(17, ' '), ""},
        {std::string(7, ' ') + "12", "12"},
        {std::string(8, ' ') + "12", "12"},
        {std::string(9, ' ') + "-3.5", "-3.5"},
        {std::string(16, ' ') + "7", "7"},
        {std::string(15, ' ') + "1 ", "1"},
        {std::string(5, ' ') + std::string(1, '\0') + std::string(6, ' ') + "42", "42"},
        {std::string(8, '\0') + "42" + std::string(3, '\0'), "42"},
        {"  4 2  ", "4 2"},
        {std::string(24, ' ') + "0.10", "0.10"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(ArchivoDbf::SinBlancos(caso.crudo), caso.sinBlancos) << '[' << caso.crudo << ']';
        const auto numero = ArchivoDbf::NumeroCrudo(caso.crudo);
        const auto esperado = ArchivoDbf::NumeroCrudo(caso.sinBlancos);
        EXPECT_EQ(numero.has_value(), esperado.has_value()) << '[' << caso.crudo << ']';
        if (numero && esperado) {
            EXPECT_EQ(*numero, *esperado);
        }
    }
    EXPECT_EQ(ArchivoDbf::NumeroCrudo(std::string(16, ' ') + "7"), 7.0);
    EXPECT_EQ(ArchivoDbf::NumeroCrudo(std::string(24, ' ') + "0.10"), 0.1);

    // Fields of every width up to forty, of blanks (spaces, NULs) and other bytes in any
    // mix: what is left once the blanks at each end go, counted byte by byte.
    std::mt19937 azar(29);
    const std::string bytes{' ', ' ', '\0', 'A', '7', '@', '`', '\xA0'};  // '@', '`', 0xA0: a bit from a blank
    for (int caso = 0; caso < 20000; ++caso) {
        std::string crudo(azar() % 41, ' ');
        const unsigned mezcla = 1 + azar() % 8;  // how often a byte is not a space
        for (char& c : crudo)
            if (azar() % 8 < mezcla) c = bytes[azar() % bytes.size()];
        std::size_t inicio = 0;
        std::size_t fin = crudo.size();
        const auto blanco = [](char c) { return c == ' ' || c == '\0'; };
        while (fin > 0 && blanco(crudo[fin - 1])) --fin;
        ASSERT_EQ(ArchivoDbf::TextoCrudo(crudo), std::string_view(crudo).substr(0, fin)) << caso;
        while (inicio < fin && blanco(crudo[inicio])) ++inicio;
        ASSERT_EQ(ArchivoDbf::SinBlancos(crudo), std::string_view(crudo).substr(inicio, fin - inicio)) << caso;
    }
}

// The records without the deletion mark, read a megabyte at a time: the same as asking each
// record, over more than one block, with marks on the first, the last and every seventh.
TEST(ArchivoDbf, ListarVigentesDejaFueraLosMarcadosEnTodosLosBloques) {
    CarpetaTemporal carpeta;
    const auto ruta = carpeta.Ruta() / "MARCADOS.DBF";
    constexpr int kRegistros = 40000;  // 29-byte records: 1.16 MB
    std::vector<prueba::Fila> filas(kRegistros, prueba::Fila{{"NOMBRE", Valor("X")}});
    std::vector<int> borrados = {0, kRegistros - 1};
    for (int i = 7; i < kRegistros - 1; i += 7) borrados.push_back(i);
    prueba::CrearTabla(ruta, kCampos, filas, borrados);
    std::string error;
    const auto tabla = ArchivoDbf::Abrir(ruta, error);
    ASSERT_TRUE(tabla) << error;
    std::vector<std::uint32_t> esperados;
    for (std::uint32_t r = 0; r < tabla->CantidadRegistros(); ++r)
        if (!tabla->Borrado(r)) esperados.push_back(r);
    ASSERT_EQ(esperados.size(), static_cast<std::size_t>(kRegistros) - borrados.size());
    std::vector<std::uint32_t> vigentes = {99};  // what was there before goes
    tabla->ListarVigentes(vigentes, nullptr);
    EXPECT_EQ(vigentes, esperados);
}

/// A table of `cantidad` 29-byte records, each with its own name, amount and date, opened.
std::unique_ptr<ArchivoDbf> TablaNumerada(const std::filesystem::path& ruta, std::uint32_t cantidad) {
    std::vector<prueba::Fila> filas;
    for (std::uint32_t i = 0; i < cantidad; ++i)
        filas.push_back({{"NOMBRE", Valor("N" + std::to_string(i))},
                         {"IMPORTE", Valor(i * 0.25)},
                         {"FECHA", Valor(Fecha{2000 + static_cast<int>(i % 20), 1 + static_cast<int>(i % 12), 1})}});
    prueba::CrearTabla(ruta, kCampos, filas);
    std::string error;
    auto tabla = ArchivoDbf::Abrir(ruta, error);
    EXPECT_TRUE(tabla) << error;
    return tabla;
}

// Records copied from the file in blocks are the records of the mapping, whatever the order
// of the walk: forward over block edges (29-byte records straddle every 4 KB), backward,
// near records out of order as an index keeps them, scattered over the whole file, and three
// runs of the file at once (each keeps a block of its own).
TEST(ArchivoDbf, CopiarRegistroDaLosBytesDelRegistroEnCualquierOrden) {
    CarpetaTemporal carpeta;
    const auto ruta = carpeta.Ruta() / "BLOQUES.DBF";
    constexpr std::uint32_t kRegistros = 6000;  // 174 KB: more than the largest block
    const auto tabla = TablaNumerada(ruta, kRegistros);
    ASSERT_TRUE(tabla);

    std::vector<std::uint32_t> adelante(kRegistros);
    for (std::uint32_t i = 0; i < kRegistros; ++i) adelante[i] = i;
    std::vector<std::uint32_t> atras(adelante.rbegin(), adelante.rend());
    std::vector<std::uint32_t> cercanos;  // r, r+2, r+1 by groups of three, the groups in a scattered order
    std::vector<std::uint32_t> dispersos = adelante;
    std::shuffle(dispersos.begin(), dispersos.end(), std::mt19937(5));
    for (std::uint32_t grupo = 0; grupo < kRegistros / 3; ++grupo) {
        const std::uint32_t r = 3 * ((grupo * 7919U) % (kRegistros / 3));
        cercanos.insert(cercanos.end(), {r, r + 2, r + 1});
    }
    std::vector<std::uint32_t> intercalados;  // three runs of the file walked at once
    for (std::uint32_t i = 0; i < kRegistros / 3; ++i)
        intercalados.insert(intercalados.end(), {i, i + kRegistros / 3, i + 2 * (kRegistros / 3)});
    const std::vector<std::pair<const char*, std::vector<std::uint32_t>>> recorridos = {{"adelante", adelante},
                                                                                        {"atras", atras},
                                                                                        {"cercanos", cercanos},
                                                                                        {"dispersos", dispersos},
                                                                                        {"intercalados", intercalados}};
    std::string error;
    for (const auto& [nombre, orden] : recorridos) {
        // Each walk as a caller that does not say where it goes next, and as one that does
        // (its reads then take only the records around the one asked for that come next).
        for (const bool anunciado : {false, true}) {
            const auto otra = ArchivoDbf::Abrir(ruta, error);
            ASSERT_TRUE(otra) << error;
            std::string copia;
            for (std::size_t i = 0; i < orden.size(); ++i) {
                const auto siguientes =
                    anunciado ? std::span<const std::uint32_t>(orden).subspan(i + 1) : std::span<const std::uint32_t>();
                ASSERT_TRUE(otra->CopiarRegistro(orden[i], copia, siguientes)) << nombre << " " << orden[i];
                for (std::size_t campo = 0; campo < kCampos.size(); ++campo)
                    ASSERT_EQ(otra->CampoEn(copia, campo), tabla->Crudo(orden[i], campo))
                        << nombre << (anunciado ? " anunciado" : "") << ", registro " << orden[i] << ", campo "
                        << campo;
            }
        }
    }
    std::string copia;
    EXPECT_FALSE(tabla->CopiarRegistro(kRegistros, copia));
}

/// The kilobytes of the process's memory that the mapping of `ruta` holds (its "Rss" in
/// /proc/self/smaps); -1 when no mapping of it is found.
long KilobytesMapeados(const std::filesystem::path& ruta) {
    std::ifstream smaps("/proc/self/smaps");
    std::string linea;
    bool enElArchivo = false;
    while (std::getline(smaps, linea)) {
        if (linea.find(ruta.string()) != std::string::npos) enElArchivo = true;
        if (enElArchivo && linea.rfind("Rss:", 0) == 0) return std::stol(linea.substr(4));
    }
    return -1;
}

// A table read along the file keeps only the last few megabytes of it in the process's memory,
// however large the file: its pages are let go as the walk leaves them (a fault brings the
// pages around the one asked for too; those go as well).
TEST(ArchivoDbf, UnRecorridoALoLargoDelArchivoSueltaLasPaginasQueDeja) {
    CarpetaTemporal carpeta;
    const auto ruta = carpeta.Ruta() / "LARGA.DBF";
    prueba::CrearTabla(ruta, {{"TEXTO", 'C', 131, 0, 0}}, {{{"TEXTO", Valor("PRIMERO")}}});
    std::string bytes = LeerArchivo(ruta);
    const std::size_t encabezado = static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8U);
    const std::string registro = bytes.substr(encabezado, 132);
    constexpr std::uint32_t kRegistros = 400000;  // 53 MB
    bytes.resize(encabezado);
    for (std::size_t i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>((kRegistros >> (8U * i)) & 0xFFU);
    bytes.reserve(encabezado + std::size_t{kRegistros} * registro.size() + 1);
    for (std::uint32_t i = 0; i < kRegistros; ++i) bytes += registro;
    bytes += '\x1A';
    EscribirArchivo(ruta, bytes);
    bytes = std::string();

    std::string error;
    const auto tabla = ArchivoDbf::Abrir(ruta, error);
    ASSERT_TRUE(tabla) << error;
    long mayor = -1;
    for (std::uint32_t r = 0; r < kRegistros; ++r) {
        ASSERT_EQ(tabla->Leer(r, 0), Valor("PRIMERO")) << r;
        if (r % 10000 == 9999) mayor = std::max(mayor, KilobytesMapeados(ruta));
    }
    ASSERT_GE(mayor, 0) << "no se halló la tabla entre lo que el proceso tiene mapeado";
    EXPECT_LT(mayor, 8 * 1024) << "KB de la tabla en la memoria del proceso";
}

// Records read in file order for a batch of rows are the records of the mapping, whatever
// their spacing: next to each other (a read ends at a megabyte, inside a record), a few apart,
// on either side of the gap that is read rather than asked for apart, one per megabyte, the
// first and the last, repeated, or none.
TEST(ArchivoDbf, LeerEnOrdenDaLosBytesDeCadaRegistroPedido) {
    CarpetaTemporal carpeta;
    const auto ruta = carpeta.Ruta() / "TANDAS.DBF";
    constexpr std::uint32_t kRegistros = 80000;  // 29-byte records: 2.3 MB
    const auto tabla = TablaNumerada(ruta, kRegistros);
    ASSERT_TRUE(tabla);

    std::vector<std::pair<std::string, std::vector<std::uint32_t>>> pedidos;
    for (const std::uint32_t paso : {1U, 2U, 3U, 100U, 563U, 564U, 565U, 566U, 700U, 36157U, 36158U, 50000U}) {
        std::vector<std::uint32_t> registros;
        for (std::uint32_t r = paso % 7; r < kRegistros; r += paso) registros.push_back(r);
        pedidos.emplace_back("cada " + std::to_string(paso), registros);
    }
    std::vector<std::uint32_t> alAzar;
    std::mt19937 azar(11);
    for (int i = 0; i < 5000; ++i) alAzar.push_back(static_cast<std::uint32_t>(azar() % kRegistros));
    std::sort(alAzar.begin(), alAzar.end());  // with repeats
    pedidos.emplace_back("al azar", alAzar);
    pedidos.emplace_back("los extremos", std::vector<std::uint32_t>{0, kRegistros - 1});
    pedidos.emplace_back("repetidos",
                         std::vector<std::uint32_t>{5, 5, 5, 36200, 36200, kRegistros - 1, kRegistros - 1});
    pedidos.emplace_back("ninguno", std::vector<std::uint32_t>{});

    for (const auto& [nombre, registros] : pedidos) {
        std::size_t siguiente = 0;
        tabla->LeerEnOrden(registros,
                           [&, &nombre = nombre, &registros = registros](std::size_t i, std::string_view registro) {
                               ASSERT_EQ(i, siguiente) << nombre;
                               ++siguiente;
                               for (std::size_t campo = 0; campo < kCampos.size(); ++campo)
                                   ASSERT_EQ(tabla->CampoEn(registro, campo), tabla->Crudo(registros[i], campo))
                                       << nombre << ", registro " << registros[i] << ", campo " << campo;
                           });
        EXPECT_EQ(siguiente, registros.size()) << nombre;
    }
}

}  // namespace
}  // namespace teso

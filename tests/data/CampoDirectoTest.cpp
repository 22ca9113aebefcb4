// A field copied by its stored bytes must give exactly what the engine's read and the writer's
// format give for them, for every stored form other programs leave (numbers written to the
// left, with leading zeros, a sign, more or fewer decimals, more figures than a double keeps;
// texts ending in NUL bytes or too long for their destination; dates that do not exist), and
// it must take the forms our own writer leaves, which is what makes it worth having.
#include "data/ArchivoDbf.h"
#include "data/CampoDirecto.h"
#include "data/EscritorDbf.h"
#include "data/ValorMotor.h"
#include "support/CarpetaTemporal.h"
#include "support/TablaPrueba.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace teso {
namespace {

// Source fields, one per stored kind: a text, a number with two decimals, an integer, an 'F'
// number with three decimals, a date and a twenty-wide number with four decimals. Copia::origen
// indexes this list, and the test table is created from it in this order, so the same index also
// names the field of the opened file.
const std::vector<CampoDbf> kOrigen = {{"TEXTO", 'C', 10, 0, 0}, {"IMPORTE", 'N', 12, 2, 0},
                                       {"ENTERO", 'N', 8, 0, 0}, {"FLOTANTE", 'F', 10, 3, 0},
                                       {"FECHA", 'D', 8, 0, 0},  {"LARGO", 'N', 20, 4, 0}};

// One copy to check: a field of kOrigen taken by its stored bytes into the field definition
// `destino`.
struct Copia {
    std::size_t origen;  ///< field of kOrigen
    CampoDbf destino;
};

// Each source goes to its own shape and to changed ones: a text into narrower (6) and wider (14)
// fields, a number into a wider field, one without decimals, a narrower 6.2 and an 'F' field, the
// integer into a narrower field and a ten-wide field with ten decimals, the 'F' number into an
// 'N', and the wide number with its decimals dropped.
const std::vector<Copia> kCopias = {
    {0, {"T", 'C', 10, 0, 0}}, {0, {"T", 'C', 6, 0, 0}},  {0, {"T", 'C', 14, 0, 0}},  {1, {"N", 'N', 12, 2, 0}},
    {1, {"N", 'N', 14, 2, 0}}, {1, {"N", 'N', 12, 0, 0}}, {1, {"N", 'N', 6, 2, 0}},   {1, {"N", 'F', 12, 3, 0}},
    {2, {"N", 'N', 8, 0, 0}},  {2, {"N", 'N', 4, 0, 0}},  {2, {"N", 'N', 10, 10, 0}}, {3, {"N", 'N', 10, 3, 0}},
    {4, {"D", 'D', 8, 0, 0}},  {5, {"N", 'N', 20, 4, 0}}, {5, {"N", 'N', 20, 0, 0}},
};

/// Stored forms of a field of width `ancho`, right-aligned as a writer leaves them or as
/// `texto` stands.
std::string Crudo(const std::string& texto, std::size_t ancho, bool izquierda = false) {
    // A text as wide as the field or wider keeps only its first `ancho` bytes. For example,
    // "123456789012.3456" in a 12-wide field is stored as "123456789012". A shorter text is padded
    // with blanks on the right when `izquierda` is set, and on the left otherwise: "12.5" at width
    // 6 gives "  12.5".
    if (texto.size() >= ancho) return texto.substr(0, ancho);
    return izquierda ? texto + std::string(ancho - texto.size(), ' ') : std::string(ancho - texto.size(), ' ') + texto;
}

// Stored forms for a numeric field of width `ancho`: a fixed list of valid and malformed numbers,
// 400 drawn from doubles, 400 of digits written one by one, each both right- and left-aligned,
// plus two NUL forms. `ancho` must be at least 4 for the last form; every numeric field of kOrigen
// is.
std::vector<std::string> Numeros(std::size_t ancho, std::mt19937& azar) {
    std::vector<std::string> textos = {"",
                                       "0",
                                       "-0",
                                       "0.00",
                                       "-0.00",
                                       "12.50",
                                       "012.50",
                                       "+12.50",
                                       "12.5",
                                       "12.500",
                                       ".50",
                                       "-.50",
                                       "-",
                                       "1e5",
                                       "inf",
                                       "nan",
                                       "1 2.50",
                                       "12,50",
                                       "***",
                                       "--1.00",
                                       "-12.50",
                                       "9999.99",
                                       "1.00",
                                       "100",
                                       "-100",
                                       "0.05",
                                       "0.0",
                                       "00",
                                       "1.",
                                       "1.0000",
                                       "-0.0000",
                                       "12345678",
                                       "99999999",
                                       "0.001",
                                       "123456789012.3456",
                                       "1234567890123456",
                                       "999999999999999",
                                       "12345678901.2345"};
    // Zero to five decimals, and exponents from -7 to 13, so magnitudes run from 1e-7 to 1e13.
    std::uniform_int_distribution<int> decimales(0, 5);
    std::uniform_real_distribution<double> magnitud(-7, 13);
    for (int i = 0; i < 400; ++i) {
        // The sign comes from the parity of one draw.
        const double valor = std::pow(10.0, magnitud(azar)) * (azar() % 2 == 0 ? 1 : -1);
        char texto[64];
        // A value such as -1e13 with five decimals needs 21 characters, more than any field here,
        // so Crudo cuts it to the field's width.
        std::snprintf(texto, sizeof texto, "%.*f", decimales(azar), valor);
        textos.emplace_back(texto);
    }
    // Figures written by hand, not from a double: past fifteen of them most do not come back.
    for (int i = 0; i < 400; ++i) {
        // One text in four is negative.
        std::string texto = azar() % 4 == 0 ? "-" : "";
        // The first figure is 1 to 9, so these texts never carry a leading zero.
        texto += static_cast<char>('1' + azar() % 9);
        // Up to fifteen more figures, so up to sixteen before the point.
        for (std::size_t j = azar() % 16; j > 0; --j) texto += static_cast<char>('0' + azar() % 10);
        // A count of zero leaves the text without a point.
        if (const std::size_t d = static_cast<std::size_t>(decimales(azar)); d > 0) {
            texto += '.';
            for (std::size_t j = 0; j < d; ++j) texto += static_cast<char>('0' + azar() % 10);
        }
        textos.push_back(texto);
    }
    std::vector<std::string> crudos;
    for (const auto& texto : textos) {
        // Every text gives two stored forms, right- and left-aligned.
        crudos.push_back(Crudo(texto, ancho));
        crudos.push_back(Crudo(texto, ancho, true));
    }
    // A field filled with NUL bytes, and below it "12" right-aligned but followed by two NULs in
    // place of blanks.
    crudos.push_back(std::string(ancho, '\0'));
    crudos.push_back(std::string(ancho - 4, ' ') + std::string("12\0\0", 4));
    return crudos;
}

// Stored forms for a text field: blanks, NULs, words padded either way, leading blanks that must
// be kept, NULs mixed with blanks, a right-aligned letter, a full field and bytes above the ASCII
// range. The NUL-and-blank literal holds ten bytes and `ancho` of them are read, so `ancho` must
// not exceed ten; kOrigen's only text is exactly ten wide.
std::vector<std::string> Textos(std::size_t ancho, std::mt19937& azar) {
    std::vector<std::string> crudos = {std::string(ancho, ' '),
                                       std::string(ancho, '\0'),
                                       Crudo("uno", ancho, true),
                                       Crudo("  con blancos", ancho, true),
                                       std::string("ab\0\0  \0\0\0\0", ancho),
                                       Crudo("a", ancho),
                                       std::string(ancho, 'x'),
                                       Crudo("\xD1"
                                             "and\xFA",
                                             ancho, true)};
    for (int i = 0; i < 200; ++i) {
        std::string crudo(ancho, ' ');
        // A random length from 0 to `ancho`. Each byte in it is a blank one time in four, or else
        // any byte from 32 to 255. The rest of the field stays blank.
        const std::size_t largo = azar() % (ancho + 1);
        for (std::size_t j = 0; j < largo; ++j) crudo[j] = static_cast<char>(azar() % 4 == 0 ? ' ' : 32 + azar() % 224);
        crudos.push_back(crudo);
    }
    return crudos;
}

std::vector<std::string> Fechas(std::mt19937& azar) {
    // Fixed dates: a real one, February 29 in 2002 and 1900 (not leap years) and in 2000 (a leap
    // year), all zeros, blanks, seven figures on either side, dashes, both year extremes and month
    // 13.
    std::vector<std::string> crudos = {"20021231", "20020229", "20000229", "19000229", "00000000", "        ",
                                       "2002123 ", " 2002123", "2002-1-1", "99991231", "00010101", "20021301"};
    for (int i = 0; i < 200; ++i) {
        char texto[16];
        // Years 0 to 9999, months 0 to 13 and days 0 to 32, so many of these dates do not exist.
        // Each always takes exactly eight characters.
        std::snprintf(texto, sizeof texto, "%04u%02u%02u", static_cast<unsigned>(azar() % 10000),
                      static_cast<unsigned>(azar() % 14), static_cast<unsigned>(azar() % 33));
        crudos.emplace_back(texto);
    }
    return crudos;
}

TEST(CampoDirecto, DaLoQueDanLaLecturaDelMotorYElFormatoDelEscritor) {
    prueba::CarpetaTemporal carpeta;
    // The table has no records. It is opened only to give the engine's decoder its fields and code
    // page, and the copies below take that code page.
    prueba::CrearTabla(carpeta.Ruta() / "ORIGEN.DBF", kOrigen, {});
    std::string error;
    const auto archivo = ArchivoDbf::Abrir(carpeta.Ruta() / "ORIGEN.DBF", error);
    ASSERT_TRUE(archivo) << error;
    ASSERT_EQ(archivo->CodePage(), 1252);
    // A fixed seed, so every run checks the same forms.
    std::mt19937 azar(7);
    for (const Copia& copia : kCopias) {
        const CampoDbf& origen = kOrigen[copia.origen];
        const auto ancho = static_cast<std::size_t>(origen.ancho);
        // 'N' and 'F' sources both take numeric forms.
        const std::vector<std::string> crudos = origen.tipo == 'C'   ? Textos(ancho, azar)
                                                : origen.tipo == 'D' ? Fechas(azar)
                                                                     : Numeros(ancho, azar);
        const CampoDirecto directo(origen, archivo->CodePage(), copia.destino);
        std::size_t tomados = 0;
        for (const std::string& crudo : crudos) {
            ASSERT_EQ(crudo.size(), ancho);
            // Both outputs start as "previo". A rejected form must leave the output untouched, and
            // for an accepted one the comparison covers what each path does to text already
            // present.
            std::string rapido = "previo";
            if (!directo.Agregar(crudo, rapido)) {
                EXPECT_EQ(rapido, "previo") << "'" << crudo << "' dejado a medias";
                continue;
            }
            ++tomados;
            ValorMotor valor;
            // The reference path: the engine decodes the same bytes as field `copia.origen` of the
            // file, and the writer formats that value for the destination.
            valor.Decodificar(*archivo, crudo, copia.origen);
            std::string esperado = "previo";
            ASSERT_TRUE(FormatearCampoDbf(copia.destino, valor.ParaEscribir(), esperado, error))
                << "'" << crudo << "' tomado directo, pero el escritor lo rechaza: " << error;
            EXPECT_EQ(rapido, esperado) << "'" << crudo << "' de " << origen.nombre << " a " << copia.destino.tipo
                                        << copia.destino.ancho << "." << copia.destino.decimales;
        }
        // A copy that rejected every form would pass the loop unchecked, so each one must take at
        // least one.
        EXPECT_GT(tomados, 0U) << origen.nombre << " a " << copia.destino.tipo << copia.destino.ancho;
    }
}

TEST(CampoDirecto, TomaLasFormasQueDejaElEscritor) {
    struct Caso {
        CampoDbf origen;
        CampoDbf destino;
        std::string crudo;
        std::string esperado;
    };
    const CampoDbf importe{"N", 'N', 12, 2, 0};
    const CampoDbf texto{"T", 'C', 6, 0, 0};
    const CampoDbf fecha{"D", 'D', 8, 0, 0};
    for (const Caso& c : std::vector<Caso>{
             {importe, importe, "     1234.50", "     1234.50"},
             {importe, importe, "       -0.25", "       -0.25"},
             {importe, importe, "        0.00", "        0.00"},
             {importe, {"N", 'N', 9, 2, 0}, "     1234.50", "  1234.50"},
             {importe, importe, "            ", "            "},
             {{"N", 'N', 5, 0, 0}, {"N", 'N', 5, 0, 0}, "   17", "   17"},
             {texto, texto, "uno   ", "uno   "},
             {texto, {"T", 'C', 8, 0, 0}, std::string("dos\0\0\0", 6), "dos     "},
             {fecha, fecha, "20021231", "20021231"},
             {fecha, fecha, "20020230", "        "},
         }) {
        std::string salida;
        ASSERT_TRUE(CampoDirecto(c.origen, 1252, c.destino).Agregar(c.crudo, salida)) << c.crudo;
        EXPECT_EQ(salida, c.esperado);
    }
    // A text of a DOS code page is converted on its way: only the round trip writes it.
    std::string salida;
    // With code page 850, the text containing the byte \xA4 is refused, and the output is left
    // empty.
    EXPECT_FALSE(CampoDirecto(texto, 850, texto).Agregar("a\xA4     ", salida));
    EXPECT_TRUE(salida.empty());
}

}  // namespace
}  // namespace teso

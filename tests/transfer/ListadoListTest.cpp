// LIST listings of servers without MLSD: the Unix and Windows styles, names with blanks,
// sizes, dates, and a Unix date without a year within the last twelve months.
#include "transfer/ListadoList.h"

#include "common/Texto.h"

#include <gtest/gtest.h>

namespace teso {
namespace {

// Tests LeerListadoList, which turns the body of a LIST reply into entries with a name, a size and
// a modification stamp, and uses a fixed "today" to place Unix dates that carry no year. Each
// CasoList pairs a body with the Esperado entries it must yield, compared in order and field by
// field. Directories, links, pipes and unsafe names are dropped without error. A line that cannot
// be read rejects the whole listing, with an error that gives its 1-based line number. A body
// longer than kLargoMaximoListado is refused with its own message.
struct Esperado {
    std::string nombre;
    std::int64_t tamano;
    std::string modificado;
};

// caso is the label shown on failure and, made alphanumeric, the name of the generated test.
struct CasoList {
    const char* caso;
    std::string cuerpo;
    std::vector<Esperado> archivos;
};
// gtest calls this to print a failing parameter, so the case label is shown instead of a dump of
// the struct.
void PrintTo(const CasoList& c, std::ostream* os) { *os << c.caso; }

/// "Today" for every case: 13/12/2026.
constexpr Fecha kHoy{2026, 12, 13};

class ListadoList : public ::testing::TestWithParam<CasoList> {};

TEST_P(ListadoList, LeeLosArchivos) {
    std::string error;
    const auto leidos = LeerListadoList(GetParam().cuerpo, kHoy, error);
    ASSERT_TRUE(leidos.has_value()) << error;
    // Checking the count first keeps the index loop inside both vectors.
    ASSERT_EQ(leidos->size(), GetParam().archivos.size());
    for (std::size_t i = 0; i < leidos->size(); ++i) {
        EXPECT_EQ((*leidos)[i].nombre, GetParam().archivos[i].nombre);
        EXPECT_EQ((*leidos)[i].tamano, GetParam().archivos[i].tamano);
        EXPECT_EQ((*leidos)[i].modificado, GetParam().archivos[i].modificado);
        // No entry from these listings may be marked as a UTC time.
        EXPECT_FALSE((*leidos)[i].horaUtc);
    }
}

// Traces against today 13/12/2026: "Dec 20" is after today, so it goes to 2025, while "Jan 02"
// stays in 2026; "Dec 14 00:10" is one day ahead and still counts as 2026. A size of 123456789012
// needs more than 32 bits. In the Windows style, "26" becomes 2026 and "99" becomes 1999,
// "12:30AM" becomes 00:30 and "11:59PM" becomes 23:59, and extra blanks before a name are dropped.
// Feb 30 keeps the entry with an empty stamp, and an empty body yields an empty list.
INSTANTIATE_TEST_SUITE_P(
    Casos, ListadoList,
    ::testing::Values(CasoList{"vsftpd",
                               "-rw-r--r--    1 ftp      ftp         31337 Dec 13 04:10 P60004_3895_122002_OA.ZIP\r\n"
                               "drwxrwxrwx    2 ftp      ftp          4096 Dec 12 23:59 VERSION\r\n",
                               {{"P60004_3895_122002_OA.ZIP", 31337, "20261213041000"}}},
                      CasoList{"nombre con blancos y anio",
                               "-rw-r--r--    1 ftp      ftp            19 Jan 05  2025 TESO DDJJ v 141.REF\n",
                               {{"TESO DDJJ v 141.REF", 19, "20250105000000"}}},
                      CasoList{"sin anio, mes posterior es del anio pasado",
                               "-rw-r--r-- 1 0 0 5 Dec 20 10:00 A.ZIP\n-rw-r--r-- 1 0 0 6 Jan 02 08:30 B.ZIP\n",
                               {{"A.ZIP", 5, "20251220100000"}, {"B.ZIP", 6, "20260102083000"}}},
                      CasoList{"un dia de gracia por el reloj del servidor",
                               "-rw-r--r-- 1 0 0 5 Dec 14 00:10 A.ZIP\n",
                               {{"A.ZIP", 5, "20261214001000"}}},
                      CasoList{"sin columna de grupo",
                               "total 3\n-rw-r--r-- 1 ftp 123456789012 Mar 3 2003 GRANDE.ZIP\n",
                               {{"GRANDE.ZIP", 123456789012, "20030303000000"}}},
                      CasoList{"enlaces y otros tipos fuera",
                               "lrwxrwxrwx 1 0 0 7 Jan 02 08:30 X.ZIP -> Y.ZIP\nprw-r--r-- 1 0 0 0 Jan 02 08:30 TUBO\n",
                               {}},
                      CasoList{"nombres peligrosos fuera",
                               "-rw-r--r-- 1 0 0 5 Jan 02 08:30 ..\n-rw-r--r-- 1 0 0 5 Jan 02 08:30 a\\b.ZIP\n",
                               {}},
                      CasoList{"windows",
                               "12-13-26  04:10AM                31337 P60004_3895_122002_OA.ZIP\r\n"
                               "12-13-2026  12:05PM       <DIR>          VERSION\r\n"
                               "01-05-99  12:30AM                   19 TESO DDJJ v 141.REF\r\n"
                               "01-05-2025  11:59PM                   7  BLANCO DELANTE.ZIP\r\n",
                               {{"P60004_3895_122002_OA.ZIP", 31337, "20261213041000"},
                                {"TESO DDJJ v 141.REF", 19, "19990105003000"},
                                {"BLANCO DELANTE.ZIP", 7, "20250105235900"}}},
                      CasoList{"vacio", "", {}},
                      CasoList{
                          "fecha imposible sin fecha", "-rw-r--r-- 1 0 0 5 Feb 30 2023 A.ZIP\n", {{"A.ZIP", 5, ""}}}),
    [](const auto& dato) {
        // gtest test names allow only letters, digits and underscores, so every other character
        // becomes '_'.
        std::string nombre;
        for (const char c : std::string(dato.param.caso))
            nombre += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return nombre;
    });

TEST(ListadoListInvalido, UnaLineaQueNoEsDeListadoRechazaTodo) {
    const struct {
        std::string cuerpo;
        long linea;
    } casos[] = {
        {"esto no es un listado\n", 1},
        {"-rw-r--r-- 1 0 0 5 Jan 02 08:30 A.ZIP\n-rw-r--r-- 1 0 0 -5 Jan 02 08:30 B.ZIP\n", 2},
        {"-rw-r--r-- 1 0 0 5 Jan 02 08:30\n", 1},
        {"-rw-r--r-- 1 0 0 5 Foo 02 08:30 A.ZIP\n", 1},
        {"-rw-r--r-- 1 0 0 5 Jan 02 25:30 A.ZIP\n", 1},
        {"13-45-26  04:10XM  5 A.ZIP\n", 1},
        {"12-13-26  04:10AM  cinco A.ZIP\n", 1},
        {"12-13-26  04:10AM  5\n", 1},
        {std::string("\0\xff\x01 \x80\r\n", 7), 1},
    };
    for (const auto& c : casos) {
        std::string error;
        EXPECT_FALSE(LeerListadoList(c.cuerpo, kHoy, error).has_value()) << c.cuerpo;
        EXPECT_EQ(error, T("EL SERVIDOR ENVIÓ UNA LISTA DE ARCHIVOS NO VÁLIDA (LÍNEA ") + std::to_string(c.linea) + ")")
            << c.cuerpo;
    }
    std::string error;
    // The body is only blanks, so its length is the only fault, one byte over the limit.
    EXPECT_FALSE(LeerListadoList(std::string(kLargoMaximoListado + 1, ' '), kHoy, error).has_value());
    EXPECT_EQ(error, T("EL SERVIDOR ENVIÓ UNA LISTA DE ARCHIVOS DEMASIADO GRANDE"));
}

}  // namespace
}  // namespace teso

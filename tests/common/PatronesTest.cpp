// File-name patterns and the listing of a folder's matching files.
#include "common/Patrones.h"

#include "common/Texto.h"
#include "support/CarpetaTemporal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace teso {
namespace {

// One row of the table: a file name, a pattern that may join several alternatives with ";", and
// whether the name is expected to match any of them.
struct CasoPatron {
    std::string nombre;
    std::string patron;
    bool coincide;
};

class Patron : public ::testing::TestWithParam<CasoPatron> {};

// Each row is checked on its own, and the streamed name and pattern label any row that fails.
TEST_P(Patron, Compara) {
    EXPECT_EQ(CoincidePatron(GetParam().nombre, GetParam().patron), GetParam().coincide)
        << GetParam().nombre << " / " << GetParam().patron;
}

// Whole names joined by ";": a name matches when it equals one of them regardless of case, so
// "SALARIOS.DBF" and "SALARIO.DBT" are rejected.
const std::string kTablas = "DATOSEMP.DBF;AFILIADO.DBF;REVISTA.DBF;SALARIO.DBF";
// Each "?" takes exactly one character, so a report name one character short or one character long
// fails.
const std::string kReportes = "??????_NV????_????_??.DJ";

// The last rows show that an empty pattern, or one made only of separators, matches nothing, while
// an empty alternative between ";;" is skipped and the next alternative still matches.
INSTANTIATE_TEST_SUITE_P(
    Nombres, Patron,
    ::testing::Values(
        CasoPatron{"SALARIO.DBF", kTablas, true}, CasoPatron{"DATOSEMP.DBF", kTablas, true},
        CasoPatron{"salario.dbf", kTablas, true}, CasoPatron{"SALARIOS.DBF", kTablas, false},
        CasoPatron{"SALARIO.DBT", kTablas, false}, CasoPatron{"P60004_NV3895_1202_OA.DJ", kReportes, true},
        CasoPatron{"p60004_nv3895_1202_oa.dj", kReportes, true},
        CasoPatron{"P60004_NV3895_1202_O.DJ", kReportes, false},  // "?" is one character
        CasoPatron{"P60004_NV3895_1202_OAX.DJ", kReportes, false},
        CasoPatron{"P60004_3895_122002_OA.ZIP", "??????_????_??????_??.ZIP", true}, CasoPatron{"X.ERR", "*.ERR", true},
        CasoPatron{".ERR", "*.ERR", true}, CasoPatron{"X.ERR.BAK", "*.ERR", false}, CasoPatron{"ERR", "*.ERR", false},
        CasoPatron{"LEEME", "*.*", true}, CasoPatron{"abxbc", "a*bc", true},  // the star gives characters back
        CasoPatron{"abcd", "a*bc", false}, CasoPatron{"ac", "a*c", true}, CasoPatron{"abc", "**c", true},
        CasoPatron{"A\xF1O.TXT", "a\xD1o.txt", true},  // accented letters too
        CasoPatron{"a.b", "", false}, CasoPatron{"a.b", ";", false}, CasoPatron{"B.REC", "*.ERR;;*.REC", true}));

// The expected list keeps each name's own case but orders the names as if case were ignored (A, b,
// C). "c.txt" fails the pattern, and the folder "D.DBF" is left out even though its name matches.
TEST(Patrones, ListsOrdinaryMatchingFilesSortedWithoutRegardToCase) {
    prueba::CarpetaTemporal carpeta;
    for (const char* nombre : {"b.dbf", "A.DBF", "c.txt", "C.DBF"})
        prueba::EscribirArchivo(carpeta.Ruta() / nombre, "x");
    (void)carpeta.Sub("D.DBF");  // a folder, not a file
    EXPECT_EQ(ArchivosQueCoinciden(carpeta.Texto(), "*.DBF"), (std::vector<std::string>{"A.DBF", "b.dbf", "C.DBF"}));
    // A pattern that no file matches gives an empty list rather than an error.
    EXPECT_EQ(ArchivosQueCoinciden(carpeta.Texto(), "*.ZIP"), std::vector<std::string>{});
}

TEST(Patrones, AMissingFolderListsNothing) {
    prueba::CarpetaTemporal carpeta;
    // A folder that does not exist lists nothing instead of throwing.
    EXPECT_TRUE(ArchivosQueCoinciden((carpeta.Ruta() / "NO_EXISTE").string(), "*.*").empty());
}

}  // namespace
}  // namespace teso

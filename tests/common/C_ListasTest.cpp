// The lister that fills a list control with a folder's matching files.
#include "common/C_Listas.h"

#include "common/ControlLista.h"
#include "common/Texto.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace teso {
namespace {

/// A list box in memory that records what the lister did to it.
class ListaFalsa : public ControlLista {
public:
    // Every row the lister added, in order. Tests seed it with "VIEJA" to check that the old rows
    // are cleared.
    std::vector<std::string> entradas;
    // Every index passed to Seleccionar. A lone {0} means the first row was selected exactly once.
    std::vector<int> seleccionados;
    // Every call to Mostrar, in order, so a test can check when the control was hidden and shown
    // again.
    std::vector<bool> visibilidad;
    // What Marcadas reports as ticked. Tests set it directly instead of ticking rows.
    std::vector<std::string> marcadas;
    // Set to false to stand for a control that is not a list box, which cannot report ticked rows.
    bool esListBox = true;

    void Limpiar() override { entradas.clear(); }
    void Agregar(const std::string& texto) override { entradas.push_back(texto); }
    [[nodiscard]] int Cantidad() const override { return static_cast<int>(entradas.size()); }
    void Seleccionar(int indice) override { seleccionados.push_back(indice); }
    [[nodiscard]] std::vector<std::string> Marcadas() const override { return marcadas; }
    // The "nothing ticked" message puts this tag at the end of its text.
    [[nodiscard]] std::string Etiqueta() const override { return "REPORTES"; }
    [[nodiscard]] bool EsListBox() const override { return esListBox; }
    void Mostrar(bool visible) override { visibilidad.push_back(visible); }
};

// The members are built in the order they are declared, and `listas` keeps a reference to
// `dialogos`, so `dialogos` must stay declared above it.
class C_ListasTest : public ::testing::Test {
protected:
    prueba::CarpetaTemporal carpeta;
    prueba::DialogosGuionados dialogos;
    ListaFalsa lista;
    C_Listas listas{dialogos};
};

// "a.err" is listed even though the pattern is "*.ERR", so matching ignores case. It is also
// listed before "B.ERR", which plain byte order would not do, so sorting by name ignores case too.
// The seeded "VIEJA" row must be gone, so the control is emptied before it is filled.
TEST_F(C_ListasTest, FillsTheListWithTheMatchingFilesAndSelectsTheFirst) {
    for (const char* nombre : {"B.ERR", "a.err", "C.TXT"}) prueba::EscribirArchivo(carpeta.Ruta() / nombre, "x");
    lista.entradas = {"VIEJA"};
    listas.Lista(lista);
    listas.Sendero(carpeta.Texto());
    listas.Patron("*.ERR");
    listas.Refresh_D();
    EXPECT_TRUE(listas.ok());
    EXPECT_EQ(lista.entradas, (std::vector<std::string>{"a.err", "B.ERR"}));
    EXPECT_EQ(lista.seleccionados, std::vector<int>{0});
    // The control is hidden while it is filled and shown again afterwards.
    EXPECT_EQ(lista.visibilidad, (std::vector<bool>{false, true}));
    EXPECT_EQ(listas.CANTIDAD(), 2);
    EXPECT_EQ(listas.Sendero(), carpeta.Texto());
    EXPECT_TRUE(dialogos.llamadas.empty());
}

// A folder with files that do not match still empties the control, and nothing gets selected.
TEST_F(C_ListasTest, NoMatchingFileLeavesAnEmptyListWithoutSelection) {
    prueba::EscribirArchivo(carpeta.Ruta() / "C.TXT", "x");
    lista.entradas = {"VIEJA"};
    listas.Lista(lista);
    listas.Sendero(carpeta.Texto());
    listas.Patron("*.ERR");
    listas.Refresh_D();
    EXPECT_TRUE(listas.ok());
    EXPECT_TRUE(lista.entradas.empty());
    EXPECT_TRUE(lista.seleccionados.empty());
    EXPECT_EQ(listas.CANTIDAD(), 0);
}

// Which one of the three setters a case leaves uncalled.
enum class Falta { Lista, Sendero, Patron };

class C_ListasIncompleta : public C_ListasTest, public ::testing::WithParamInterface<Falta> {};

// With any one member unset, Refresh_D shows one critical dialog, ok() turns false, and no row is
// added.
TEST_P(C_ListasIncompleta, AvisaQueFaltanMiembros) {
    prueba::EscribirArchivo(carpeta.Ruta() / "A.ERR", "x");
    if (GetParam() != Falta::Lista) listas.Lista(lista);
    if (GetParam() != Falta::Sendero) listas.Sendero(carpeta.Texto());
    if (GetParam() != Falta::Patron) listas.Patron("*.ERR");
    listas.Refresh_D();
    EXPECT_FALSE(listas.ok());
    ASSERT_EQ(dialogos.llamadas.size(), 1U);
    EXPECT_EQ(dialogos.llamadas[0].texto, T("Se están obviando algunos de los miembros de la Clase"));
    EXPECT_EQ(dialogos.llamadas[0].titulo, "ERROR");
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Critico);
    EXPECT_TRUE(lista.entradas.empty());
}

INSTANTIATE_TEST_SUITE_P(Miembros, C_ListasIncompleta, ::testing::Values(Falta::Lista, Falta::Sendero, Falta::Patron));

// Counting ticks returns the number of ticked rows and shows nothing.
TEST_F(C_ListasTest, CountsTickedEntries) {
    listas.Lista(lista);
    lista.marcadas = {"A.ERR", "B.ERR"};
    EXPECT_EQ(listas.Hay_Seleccion(), 2);
    EXPECT_TRUE(dialogos.llamadas.empty());
}

// The title here is " ERROR" with a leading space, unlike the "ERROR" of the missing-member
// dialog. Both are expected exactly as written.
TEST_F(C_ListasTest, NothingTickedShowsTheMessageWithTheListTag) {
    listas.Lista(lista);
    EXPECT_EQ(listas.Hay_Seleccion(), 0);
    ASSERT_EQ(dialogos.llamadas.size(), 1U);
    EXPECT_EQ(dialogos.llamadas[0].texto, "NO HA SELECCIONADO ITEMS REPORTES");
    EXPECT_EQ(dialogos.llamadas[0].titulo, " ERROR");
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Critico);
}

// A control that is not a list box gives -1 even with rows ticked, and shows a message instead.
TEST_F(C_ListasTest, OtherControlsCannotCountTicks) {
    lista.esListBox = false;
    lista.marcadas = {"A.ERR"};
    listas.Lista(lista);
    EXPECT_EQ(listas.Hay_Seleccion(), -1);
    ASSERT_EQ(dialogos.llamadas.size(), 1U);
    EXPECT_EQ(dialogos.llamadas[0].texto, T("Método no Válido para este Objeto"));
    EXPECT_EQ(dialogos.llamadas[0].titulo, " ERROR");
}

// Each case sets the ticked rows, the scripted answer to the question, the question expected, and
// the files expected to remain. The same names are what the control must show after deleting.
struct CasoEliminar {
    std::vector<std::string> marcadas;
    bool aceptar;
    std::string pregunta;
    std::vector<std::string> quedan;
};

class C_ListasEliminar : public C_ListasTest, public ::testing::WithParamInterface<CasoEliminar> {};

// One ticked file gets a singular question and several get the count. Declining deletes nothing
// and makes EliminarMarcados return false.
TEST_P(C_ListasEliminar, AsksThenDeletesOnlyTheTickedFiles) {
    const auto& caso = GetParam();
    for (const char* nombre : {"A.ERR", "B.ERR", "C.ERR"}) prueba::EscribirArchivo(carpeta.Ruta() / nombre, "x");
    listas.Lista(lista);
    listas.Sendero(carpeta.Texto());
    listas.Patron("*.ERR");
    listas.Refresh_D();
    lista.marcadas = caso.marcadas;
    // The scripted answer to the one question EliminarMarcados asks.
    dialogos.respuestas = {caso.aceptar};
    EXPECT_EQ(listas.EliminarMarcados(), caso.aceptar);
    ASSERT_EQ(dialogos.llamadas.size(), 1U);
    EXPECT_EQ(dialogos.llamadas[0].tipo, "preguntar");
    EXPECT_EQ(dialogos.llamadas[0].texto, caso.pregunta);
    EXPECT_EQ(dialogos.llamadas[0].titulo, " ELIMINAR");
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Pregunta);
    std::vector<std::string> quedan;
    for (const char* nombre : {"A.ERR", "B.ERR", "C.ERR"})
        if (std::filesystem::exists(carpeta.Ruta() / nombre)) quedan.push_back(nombre);
    EXPECT_EQ(quedan, caso.quedan);
    EXPECT_EQ(lista.entradas, caso.quedan);  // the list was refilled after deleting
}

INSTANTIATE_TEST_SUITE_P(
    Casos, C_ListasEliminar,
    ::testing::Values(CasoEliminar{{"B.ERR"}, true, "DESEA ELIMINAR EL ARCHIVO SELECCIONADO", {"A.ERR", "C.ERR"}},
                      CasoEliminar{{"A.ERR", "C.ERR"}, true, "DESEA ELIMINAR LOS 2 ARCHIVOS SELECCIONADOS", {"B.ERR"}},
                      CasoEliminar{{"A.ERR", "C.ERR"},
                                   false,
                                   "DESEA ELIMINAR LOS 2 ARCHIVOS SELECCIONADOS",
                                   {"A.ERR", "B.ERR", "C.ERR"}}));

// No Refresh_D runs here, so the names come only from the ticked rows. The undeletable one does
// not stop the other two from going, and the call still returns true.
TEST_F(C_ListasTest, AFileThatCannotBeDeletedIsNamedWithItsReason) {
    for (const char* nombre : {"A.ERR", "C.ERR"}) prueba::EscribirArchivo(carpeta.Ruta() / nombre, "x");
    // A folder with contents under a report's name cannot be removed, whoever runs the test.
    std::filesystem::create_directory(carpeta.Ruta() / "B.ERR");
    prueba::EscribirArchivo(carpeta.Ruta() / "B.ERR" / "DENTRO", "x");
    listas.Lista(lista);
    listas.Sendero(carpeta.Texto());
    listas.Patron("*.ERR");
    lista.marcadas = {"A.ERR", "B.ERR", "C.ERR"};
    dialogos.respuestas = {true};
    EXPECT_TRUE(listas.EliminarMarcados());
    ASSERT_EQ(dialogos.llamadas.size(), 2U);
    // After the first line comes a "\r", then the name and the system's reason in parentheses.
    EXPECT_EQ(dialogos.llamadas[1].texto, T("NO SE PUDO ELIMINAR :\rB.ERR (La carpeta no está vacía)"));
    EXPECT_EQ(dialogos.llamadas[1].titulo, " ERROR");
    EXPECT_EQ(dialogos.llamadas[1].icono, Icono::Critico);
    EXPECT_FALSE(std::filesystem::exists(carpeta.Ruta() / "A.ERR"));
    EXPECT_FALSE(std::filesystem::exists(carpeta.Ruta() / "C.ERR"));
}

// With nothing ticked, no question is asked, the same "no items" message as Hay_Seleccion appears,
// and the file stays.
TEST_F(C_ListasTest, NothingTickedDeletesNothing) {
    prueba::EscribirArchivo(carpeta.Ruta() / "A.ERR", "x");
    listas.Lista(lista);
    listas.Sendero(carpeta.Texto());
    listas.Patron("*.ERR");
    EXPECT_FALSE(listas.EliminarMarcados());
    EXPECT_EQ(dialogos.Mensajes(), std::vector<std::string>{"NO HA SELECCIONADO ITEMS REPORTES"});
    EXPECT_TRUE(std::filesystem::exists(carpeta.Ruta() / "A.ERR"));
}

}  // namespace
}  // namespace teso

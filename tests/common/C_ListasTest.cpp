// The lister that fills a list control with a folder's matching files.
#include "common/C_Listas.h"

#include "common/ControlLista.h"
#include "common/Texto.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace teso {
namespace {

/// A list box in memory that records what the lister did to it.
class ListaFalsa : public ControlLista {
public:
    std::vector<std::string> entradas;
    std::vector<int> seleccionados;
    std::vector<bool> visibilidad;
    int marcados = 0;
    bool esListBox = true;

    void Limpiar() override { entradas.clear(); }
    void Agregar(const std::string& texto) override { entradas.push_back(texto); }
    [[nodiscard]] int Cantidad() const override { return static_cast<int>(entradas.size()); }
    void Seleccionar(int indice) override { seleccionados.push_back(indice); }
    [[nodiscard]] int Marcados() const override { return marcados; }
    [[nodiscard]] std::string Etiqueta() const override { return "REPORTES"; }
    [[nodiscard]] bool EsListBox() const override { return esListBox; }
    void Mostrar(bool visible) override { visibilidad.push_back(visible); }
};

class C_ListasTest : public ::testing::Test {
protected:
    prueba::CarpetaTemporal carpeta;
    prueba::DialogosGuionados dialogos;
    ListaFalsa lista;
    C_Listas listas{dialogos};
};

TEST_F(C_ListasTest, FillsTheListWithTheMatchingFilesAndSelectsTheFirst) {
    for (const char* nombre : {"B.ERR", "a.err", "C.TXT"})
        prueba::EscribirArchivo(carpeta.Ruta() / nombre, "x");
    lista.entradas = {"VIEJA"};
    listas.Lista(lista);
    listas.Sendero(carpeta.Texto());
    listas.Patron("*.ERR");
    listas.Refresh_D();
    EXPECT_TRUE(listas.ok());
    EXPECT_EQ(lista.entradas, (std::vector<std::string>{"a.err", "B.ERR"}));
    EXPECT_EQ(lista.seleccionados, std::vector<int>{0});
    EXPECT_EQ(lista.visibilidad, (std::vector<bool>{false, true}));
    EXPECT_EQ(listas.CANTIDAD(), 2);
    EXPECT_EQ(listas.Sendero(), carpeta.Texto());
    EXPECT_TRUE(dialogos.llamadas.empty());
}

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

enum class Falta { Lista, Sendero, Patron };

class C_ListasIncompleta : public C_ListasTest, public ::testing::WithParamInterface<Falta> {};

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

INSTANTIATE_TEST_SUITE_P(Miembros, C_ListasIncompleta,
                         ::testing::Values(Falta::Lista, Falta::Sendero, Falta::Patron));

TEST_F(C_ListasTest, CountsTickedEntries) {
    listas.Lista(lista);
    lista.marcados = 2;
    EXPECT_EQ(listas.Hay_Seleccion(), 2);
    EXPECT_TRUE(dialogos.llamadas.empty());
}

TEST_F(C_ListasTest, NothingTickedShowsTheMessageWithTheListTag) {
    listas.Lista(lista);
    EXPECT_EQ(listas.Hay_Seleccion(), 0);
    ASSERT_EQ(dialogos.llamadas.size(), 1U);
    EXPECT_EQ(dialogos.llamadas[0].texto, "NO HA SELECCIONADO ITEMS REPORTES");
    EXPECT_EQ(dialogos.llamadas[0].titulo, " ERROR");
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Critico);
}

TEST_F(C_ListasTest, OtherControlsCannotCountTicks) {
    lista.esListBox = false;
    lista.marcados = 1;
    listas.Lista(lista);
    EXPECT_EQ(listas.Hay_Seleccion(), -1);
    ASSERT_EQ(dialogos.llamadas.size(), 1U);
    EXPECT_EQ(dialogos.llamadas[0].texto, T("Método no Válido para este Objeto"));
    EXPECT_EQ(dialogos.llamadas[0].titulo, " ERROR");
}

}  // namespace
}  // namespace teso

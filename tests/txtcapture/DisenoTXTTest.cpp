// The five layouts of the text files against the model tables they are copied into.
#include "data/ArchivoDbf.h"
#include "support/CarpetaTemporal.h"
#include "support/CorridaPrueba.h"
#include "txtcapture/DisenoTXT.h"

#include <gtest/gtest.h>

#include <set>

namespace teso {
namespace {

// Each instance gets a fresh temporary root with a prepared program folder, so the model tables
// that OrigenDBF points to exist.
class DisenoDeClase : public ::testing::TestWithParam<std::string> {
protected:
    prueba::CarpetaTemporal raiz;
    CarpetaPrograma programa{raiz.Sub("programa")};
    void SetUp() override { prueba::PrepararCarpetaPrograma(programa.Raiz()); }
};

TEST_P(DisenoDeClase, CamposSeguidosQueLlenanLaTablaModelo) {
    const auto diseno = DisenoTXT::DeClase(GetParam(), programa);
    ASSERT_TRUE(diseno.has_value());
    ASSERT_FALSE(diseno->Campos().empty());
    // The fields follow one another from column 1 to the line width, without gap or overlap.
    std::size_t siguiente = 1;
    for (const auto& campo : diseno->Campos()) {
        EXPECT_EQ(campo.primera, siguiente) << campo.nombre;
        EXPECT_GT(campo.ancho, 0U) << campo.nombre;
        siguiente = campo.primera + campo.ancho;
    }
    EXPECT_EQ(siguiente - 1, diseno->Longitud());

    // Every field of the model table is filled, by a field of its kind that fits it.
    std::string error;
    // The layout's model table is read to check that every layout field matches a model field in
    // kind and size.
    const auto modelo = ArchivoDbf::Abrir(diseno->OrigenDBF(), error);
    ASSERT_TRUE(modelo) << error;
    // Equal counts, together with the name lookup below, match each layout field to a model field.
    EXPECT_EQ(modelo->Campos().size(), diseno->Campos().size());
    for (const auto& campo : diseno->Campos()) {
        const int indice = modelo->IndiceCampo(campo.nombre);
        ASSERT_GE(indice, 0) << campo.nombre;
        const auto& dbf = modelo->Campos()[static_cast<std::size_t>(indice)];
        EXPECT_EQ(dbf.tipo, campo.tipo) << campo.nombre;
        if (campo.tipo == 'C') {
            // Text columns are copied as they stand, so the widths must be equal.
            EXPECT_EQ(static_cast<std::size_t>(dbf.ancho), campo.ancho) << campo.nombre;
        }
        if (campo.tipo == 'N') {
            // All the digits of the columns, a sign and the decimal point.
            EXPECT_GE(static_cast<std::size_t>(dbf.ancho), campo.ancho + 1 + (campo.decimales > 0 ? 1 : 0))
                << campo.nombre;
            EXPECT_EQ(dbf.decimales, campo.decimales) << campo.nombre;
        }
        if (campo.tipo == 'D') {
            // A date always takes ten columns, as in "15/06/2003".
            EXPECT_EQ(campo.ancho, 10U) << campo.nombre;
        }
    }
}

// One instance per class in Clases(), named after the class, so a failure names the layout.
INSTANTIATE_TEST_SUITE_P(Clases, DisenoDeClase, ::testing::ValuesIn(DisenoTXT::Clases()),
                         [](const auto& caso) { return caso.param; });

TEST(DisenoTXT, ArchivoYVarianteDeCadaNombre) {
    // No program folder is prepared here, so the lookups below must not need the files to exist.
    const CarpetaPrograma programa{"/programa"};
    // SALARIO.TXT has two layouts, picked by the first letter of the employer code: "M60004" gives
    // the M class and "P60004" gives the P class. Both go to the same SALARIO.DBF.
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>> casos{
        {"DATOSEMP.TXT", "P60004", "ValidarDatosEmpTXT", "DATOSEMP.DBF"},
        {"AFILIADO.TXT", "P60004", "ValidarAfiliadoTXT", "AFILIADO.DBF"},
        {"REVISTA.TXT", "M60004", "ValidarRevistaTXT", "REVISTA.DBF"},
        {"SALARIO.TXT", "M60004", "ValidarSalarioMTXT", "SALARIO.DBF"},
        {"SALARIO.TXT", "P60004", "ValidarSalarioPTXT", "SALARIO.DBF"},
    };
    for (const auto& [archivo, codigo, clase, destino] : casos) {
        const auto diseno = DisenoTXT::Para(archivo, codigo, programa);
        ASSERT_TRUE(diseno.has_value()) << archivo;
        EXPECT_EQ(diseno->Clase(), clase);
        EXPECT_EQ(diseno->ArchivoTXT(), archivo);
        EXPECT_EQ(diseno->DestinoDBF(), destino);
        EXPECT_EQ(diseno->OrigenDBF().parent_path(), programa.Raiz());
    }
    EXPECT_FALSE(DisenoTXT::Para("salario.txt", "P60004", programa).has_value());  // the screen upper-cases
    // Only the text file names are known; a table name does not resolve to a layout.
    EXPECT_FALSE(DisenoTXT::Para("SALARIO.DBF", "P60004", programa).has_value());
    EXPECT_FALSE(DisenoTXT::DeClase("ValidarOtroTXT", programa).has_value());
}

}  // namespace
}  // namespace teso

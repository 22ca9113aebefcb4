// The input layouts and the model tables built from them.
#include "common/Texto.h"
#include "data/ArchivoDbf.h"
#include "data/DisenoTablas.h"
#include "data/RegistrosTabla.h"

#include <gtest/gtest.h>

namespace teso {
namespace {

/// A field definition as "NAME;type;size;description" (Windows-1252), to compare at a glance.
std::string Definicion(const CampoDiseno& campo) {
    // Type and size are printed with std::to_string, so types show as numeric codes (10, 8, 7).
    // The description passes through T, as do the expected strings that hold accented letters; the
    // plain ASCII expectations do not need it.
    return std::string(campo.nombre) + ";" + std::to_string(campo.tipo) + ";" + std::to_string(campo.tamano) + ";" +
           T(campo.descripcion);
}

// Field counts of each layout and a few chosen entries. Salario(true) has 16 fields and
// Salario(false) has 20, and the last field of the first equals the last of the second.
TEST(DisenoTablas, DefinicionesEnSuOrden) {
    const auto datosemp = DisenoTablas::Datosemp();
    ASSERT_EQ(datosemp.size(), 6U);
    EXPECT_EQ(Definicion(datosemp[0]), T("CODEMP;10;6;Código de Empleador"));
    EXPECT_EQ(Definicion(datosemp[5]), T("NCUIT;10;11;Nº de C.U.I.T."));
    const auto afiliado = DisenoTablas::Afiliado();
    ASSERT_EQ(afiliado.size(), 15U);
    EXPECT_EQ(Definicion(afiliado[8]), "FECNAC;8;8;Fecha de Nacimiento");
    EXPECT_EQ(Definicion(afiliado[14]), "CANTHIJOS;7;8;Cantidad de Hijos");
    const auto revista = DisenoTablas::Revista();
    ASSERT_EQ(revista.size(), 25U);
    EXPECT_EQ(Definicion(revista[12]), T("CARGO;10;25;Decr. Designación/Decr. Cese"));
    EXPECT_EQ(Definicion(revista[24]), T("NCARGO;7;8;Número de Cargo"));
    const auto m = DisenoTablas::Salario(true);
    const auto p = DisenoTablas::Salario(false);
    ASSERT_EQ(m.size(), 16U);
    ASSERT_EQ(p.size(), 20U);
    EXPECT_EQ(Definicion(m[14]), "IMPORTE;7;8;Importe");
    EXPECT_EQ(Definicion(m[15]), Definicion(p[19]));
    EXPECT_EQ(Definicion(p[15]), T("JURIS;7;8;Jurisdicción"));
    EXPECT_EQ(Definicion(p[18]), T("CATPROG;10;20;Categoría de Programa"));
}

// Only an uppercase 'M' as the first letter picks the M variant. A lowercase 'm', any other letter
// and an empty code do not.
TEST(DisenoTablas, VarianteDeSalarioPorLaPrimeraLetraDelEmpleador) {
    EXPECT_TRUE(DisenoTablas::EsVarianteM("M01234"));
    EXPECT_FALSE(DisenoTablas::EsVarianteM("m01234"));
    EXPECT_FALSE(DisenoTablas::EsVarianteM("P60004"));
    EXPECT_FALSE(DisenoTablas::EsVarianteM(""));
}

TEST(DisenoTablas, LasTablasModeloDeLaCarpetaDelProgramaSiguenLosDisenos) {
    // TESO_PROGRAMA_DIR has to be defined when the tests are built.
    const std::filesystem::path programa = TESO_PROGRAMA_DIR;
    for (const auto& modelo : DisenoTablas::Modelos()) {
        std::string error;
        // Every model table must open, have no records and have as many fields as its model lists.
        auto tabla = ArchivoDbf::Abrir(programa / modelo.archivo, error);
        ASSERT_TRUE(tabla) << error;
        EXPECT_EQ(tabla->CantidadRegistros(), 0U) << modelo.archivo;
        ASSERT_EQ(tabla->Campos().size(), modelo.campos.size()) << modelo.archivo;
    }
    // Each input model reports, field by field, the type codes and sizes of its layout.
    const std::pair<const char*, std::span<const CampoDiseno>> entradas[] = {
        {"MODELODA.DBF", DisenoTablas::Datosemp()},
        {"MODELOAF.DBF", DisenoTablas::Afiliado()},
        {"MODELORE.DBF", DisenoTablas::Revista()},
        {"MODELOSM.DBF", DisenoTablas::Salario(true)},
        {"MODELOSP.DBF", DisenoTablas::Salario(false)}};
    for (const auto& [archivo, diseno] : entradas) {
        std::string error;
        // Opened again through RegistrosTabla, each input model's fields must match the layout in
        // order by name, type code and size.
        auto tabla = RegistrosTabla::Abrir(programa / archivo, error);
        ASSERT_TRUE(tabla) << error;
        ASSERT_EQ(tabla->Campos().size(), diseno.size());
        for (std::size_t i = 0; i < diseno.size(); ++i) {
            EXPECT_EQ(tabla->Campos()[i].nombre, diseno[i].nombre);
            EXPECT_EQ(tabla->Campos()[i].tipo, diseno[i].tipo);
            EXPECT_EQ(tabla->Campos()[i].tamano, diseno[i].tamano);
        }
    }
}

}  // namespace
}  // namespace teso

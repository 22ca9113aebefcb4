// The detection of the period from the first SALARIO record, and its refusals.
#include "common/Texto.h"
#include "data/DisenoTablas.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"
#include "support/TablaPrueba.h"
#include "verify/VerifZorvel.h"

#include <gtest/gtest.h>

namespace teso {
namespace {

using prueba::Fila;

// Expected when a basic field of record 1 is blank. The case TipoLiquidacionEnBlanco also has
// another period, yet it gets this message and not kErroneo, so blank fields are reported before
// the values are judged.
const std::string kIncompleto =
    "El registro 1 de Salario NO contiene algunos datos de la información básica\r"
    "(PERIODO LIQUIDADO, Nº LIQUIDACION, TIPO LIQUIDACION o TIPO DEC. JURADA)";
// Expected when all four fields are present but a value is refused: a period other than 2002/12, a
// liquidation number of 0 or below, or a TIPDJUR other than O in either case.
const std::string kErroneo =
    "El registro 1 de Salario contiene datos erróneos\r"
    "(PERIODO LIQUIDADO, TIPO LIQUIDACION o TIPO DEC. JURADA)";

// Only the four fields the detection reads. The number is a Valor, so cases can pass 1, 0 or -2.
Fila Primera(const Valor& perliq, const Valor& tipdjur, const Valor& tipoliq, const Valor& numliq) {
    return {{"PERLIQ", perliq}, {"TIPDJUR", tipdjur}, {"TIPOLIQ", tipoliq}, {"NUMLIQ", numliq}};
}

// An empty mensaje means the record is accepted; nombre becomes the test name through the lambda
// of the instantiation.
struct CasoDeteccion {
    std::string nombre;
    std::vector<Fila> filas;
    std::string mensaje;  ///< "" when accepted
};

class Deteccion : public ::testing::TestWithParam<CasoDeteccion> {};

TEST_P(Deteccion, AceptaSoloLaDeclaracionQueProduce) {
    prueba::CarpetaTemporal datos;
    prueba::CrearTablaEntrada(datos.Ruta(), "SALARIO", GetParam().filas);
    prueba::DialogosGuionados dialogos;
    VerifZorvel deteccion(dialogos);
    // The folder is given with a trailing slash here and without one in the tests below, and the
    // table is found both ways.
    deteccion.Carpeta(datos.Texto() + "/");
    // CompletarSA runs the detection, so Datos_Ok and dato are read only after it.
    deteccion.CompletarSA();
    const bool ok = deteccion.Datos_Ok();
    EXPECT_EQ(ok, GetParam().mensaje.empty());
    if (ok) {
        EXPECT_TRUE(dialogos.llamadas.empty());
        EXPECT_EQ(deteccion.dato().mes, "12");
        EXPECT_EQ(deteccion.dato().anio, "2002");
        EXPECT_EQ(deteccion.dato().numeroLiquidacion, "1");
    } else {
        ASSERT_EQ(dialogos.llamadas.size(), 1U);
        // The expected literals are written in UTF-8, so they go through texto::DesdeUtf8 before
        // they are compared with the dialog text.
        EXPECT_EQ(dialogos.llamadas[0].texto, texto::DesdeUtf8(GetParam().mensaje));
        EXPECT_EQ(dialogos.llamadas[0].titulo, " ERROR");
        EXPECT_EQ(deteccion.dato().mes, "");
    }
}

// Lower-case O and A are accepted. Only the first record counts, as SoloMiraElPrimero shows: its
// second record would be refused on its own. An empty table gets its own message and not either of
// the two constants.
INSTANTIATE_TEST_SUITE_P(
    Casos, Deteccion,
    ::testing::Values(CasoDeteccion{"Minusculas", {Primera("2002/12", "o", "a", 1)}, ""},
                      CasoDeteccion{
                          "SoloMiraElPrimero", {Primera("2002/12", "O", "A", 1), Primera("2003/01", "R", "N", 0)}, ""},
                      CasoDeteccion{"OtroPeriodo", {Primera("2003/01", "O", "A", 1)}, kErroneo},
                      CasoDeteccion{"LiquidacionCero", {Primera("2002/12", "O", "A", 0)}, kErroneo},
                      CasoDeteccion{"LiquidacionNegativa", {Primera("2002/12", "O", "A", -2)}, kErroneo},
                      CasoDeteccion{"Rectificativa", {Primera("2002/12", "R", "A", 1)}, kErroneo},
                      CasoDeteccion{"TipoLiquidacionEnBlanco", {Primera("2003/01", "O", Valor(), 1)}, kIncompleto},
                      CasoDeteccion{"TablaVacia", {}, "SALARIO : Tabla Vacía"}),
    [](const ::testing::TestParamInfo<CasoDeteccion>& caso) { return caso.param.nombre; });

// With no SALARIO.DBF there are two dialogs in order: the engine's open error naming the table,
// then the program's own "Apertura Fallida".
TEST(Deteccion, SalarioFaltanteMuestraElMotorYLuegoElMensaje) {
    prueba::CarpetaTemporal datos;
    prueba::DialogosGuionados dialogos;
    VerifZorvel deteccion(dialogos);
    deteccion.Carpeta(datos.Texto());
    deteccion.CompletarSA();
    EXPECT_FALSE(deteccion.Datos_Ok());
    ASSERT_EQ(dialogos.llamadas.size(), 2U);
    EXPECT_EQ(dialogos.llamadas[0].titulo, " Error de Apertura");
    EXPECT_NE(dialogos.llamadas[0].texto.find("SALARIO"), std::string::npos);
    EXPECT_EQ(dialogos.llamadas[1].texto, "SALARIO : Apertura Fallida");
}

TEST(Deteccion, SalarioSinUnCampoBasicoLoNombraSinFallar) {
    // Each basic field is dropped in turn from an otherwise valid table. The result is refused
    // with exactly one message naming that field, and nothing is thrown.
    for (const std::string faltante : {"NUMLIQ", "TIPOLIQ", "TIPDJUR", "PERLIQ"}) {
        prueba::CarpetaTemporal datos;
        auto campos = DisenoTablas::CamposDbf(DisenoTablas::Salario(false));
        std::erase_if(campos, [&](const CampoDbf& c) { return c.nombre == faltante; });
        Fila fila = Primera("2002/12", "O", "A", 1);
        // The value is removed too, so the row holds no field that the table lacks.
        fila.erase(faltante);
        prueba::CrearTabla(datos.Ruta() / "SALARIO.DBF", campos, {fila});
        prueba::DialogosGuionados dialogos;
        VerifZorvel deteccion(dialogos);
        deteccion.Carpeta(datos.Texto());
        deteccion.CompletarSA();
        EXPECT_FALSE(deteccion.Datos_Ok());
        ASSERT_EQ(dialogos.Mensajes().size(), 1U);
        EXPECT_EQ(dialogos.Mensajes()[0], "SALARIO : NO EXISTE EL CAMPO " + faltante);
    }
}

}  // namespace
}  // namespace teso

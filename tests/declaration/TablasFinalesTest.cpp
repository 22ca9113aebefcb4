// Every value that passes verification reaches the final tables unchanged, however wide the
// employer's number fields are: the final fields grow to hold their source fields.
#include "common/Texto.h"
#include "data/ArchivoDbf.h"
#include "support/CorridaPrueba.h"
#include "support/TablaPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace teso {
namespace {

using prueba::CorridaPrueba;
using prueba::Fila;

/// A number field of an input table given another width, its values rewritten.
struct Ensanche {
    // Name of the input table without its extension; Ensanchar adds ".DBF" to find the file in the
    // data folder.
    std::string tabla;
    std::string campo;
    // New total width of the field; together with decimales it becomes the field's N(ancho,
    // decimales) header, and both are also the floor the test demands of the final field.
    int ancho;
    int decimales;
    // Called once per row with the row as read from the old file, so a lambda that adds to the old
    // value sees the value from before the rewrite.
    std::function<Valor(const Fila&)> valor;
};

/// Rewrites `tabla` of the data folder with `campo` as N(ancho, decimales) holding the new values.
void Ensanchar(const std::filesystem::path& datos, const Ensanche& e) {
    // The table is read whole, deleted, and created again from the adjusted field list and the
    // rewritten rows; the order of fields stays that of the original header.
    const auto ruta = datos / (e.tabla + ".DBF");
    std::string error;
    std::vector<CampoDbf> campos;
    {
        const auto archivo = ArchivoDbf::Abrir(ruta, error);
        // A fatal assertion inside this helper returns from Ensanchar only; the test body goes on,
        // so a failure here shows up as a failed test with later checks still running.
        ASSERT_TRUE(archivo) << error;
        campos = archivo->Campos();
    }
    auto filas = prueba::LeerTabla(ruta);
    // Names are compared exactly; if no field matches, the header is left as it was.
    for (auto& campo : campos)
        if (campo.nombre == e.campo) {
            campo.ancho = e.ancho;
            campo.decimales = e.decimales;
        }
    // With the NCARGO cases, a row holding 1 becomes 100000 (1 + 99999), which no longer fits the
    // field's old width.
    for (auto& fila : filas) fila[e.campo] = e.valor(fila);
    std::filesystem::remove(ruta);
    prueba::CrearTabla(ruta, campos, filas);
}

// Reads every value of `campo` in the table at `ruta`; a null value counts as -1.0 so it still
// takes part in the comparison.
std::vector<double> Numeros(const std::filesystem::path& ruta, const std::string& campo) {
    std::vector<double> numeros;
    for (const auto& fila : prueba::LeerTabla(ruta)) {
        const auto it = fila.find(campo);
        // Non-fatal, so a row without the field is reported and the remaining rows are still read.
        EXPECT_NE(it, fila.end()) << campo;
        if (it != fila.end()) numeros.push_back(it->second.EsNulo() ? -1.0 : it->second.Numero());
    }
    // Each distinct value: an agent's seniority stands once in AFIFINAL, on each post in REVISTA.
    std::sort(numeros.begin(), numeros.end());
    // Comparing sorted distinct values makes the check independent of row order and of how many
    // rows repeat a value.
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return numeros;
}

struct CasoFinal {
    std::string nombre;
    bool varianteM;
    // Applied in this order; only the first is read back as the source for the comparison, so it
    // decides which table's values the final field must match.
    std::vector<Ensanche> ensanches;
    // The final table and field are looked up in the run's sending folder, not in the data folder.
    std::string final;       ///< final table checked, e.g. "REVFINAL"
    std::string campoFinal;  ///< its field that copies the first widened field
};

class ValoresFinales : public ::testing::TestWithParam<CasoFinal> {};

// Runs a three-agent payroll after widening the fields, then checks that the run is clean, that
// the final field holds the same distinct values, and that its width can hold them.
TEST_P(ValoresFinales, LleganSinCambios) {
    const CasoFinal& caso = GetParam();
    bench::OpcionesNomina opciones;
    opciones.agentes = 3;
    opciones.varianteM = caso.varianteM;
    opciones.codigoEmpleador = caso.varianteM ? "M01234" : "P60004";
    CorridaPrueba corrida(opciones);
    for (const auto& e : caso.ensanches) Ensanchar(corrida.datos, e);
    const Ensanche& primero = caso.ensanches.front();
    // Read after widening and before the run, so the source is exactly what the run receives.
    const auto fuente = Numeros(corrida.datos / (primero.tabla + ".DBF"), primero.campo);

    // On failure the message lists every dialog message of the run, each converted to UTF-8 on its
    // own line.
    ASSERT_EQ(corrida.Ejecutar(), ResultadoCorrida::Limpia) << [&] {
        std::string todo;
        for (const auto& m : corrida.dialogos.Mensajes()) todo += texto::AUtf8(m) + "\n";
        return todo;
    }();
    const auto final = corrida.carpetaPrograma.Envios() / (caso.final + ".DBF");
    EXPECT_EQ(Numeros(final, caso.campoFinal), fuente);

    std::string error;
    const auto tabla = ArchivoDbf::Abrir(final, error);
    ASSERT_TRUE(tabla) << error;
    const int indice = tabla->IndiceCampo(caso.campoFinal);
    ASSERT_GE(indice, 0);
    const CampoDbf& campo = tabla->Campos()[static_cast<std::size_t>(indice)];
    // The final field needs at least the source's decimals and at least as much width to the left
    // of them. With a source of N(12,4), a final N(13,5) passes (5 ≥ 4, 8 ≥ 8) and N(12,5) fails
    // (7 < 8).
    EXPECT_GE(campo.decimales, primero.decimales);
    EXPECT_GE(campo.ancho - campo.decimales, primero.ancho - primero.decimales);
}

Valor Constante(double v) { return Valor(v); }

// Where NCARGO is widened in both REVISTA and SALARIO, both get the same shift, so a post keeps
// one number in both tables. Each case is named by its `nombre`.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValoresFinales,
    ::testing::Values(
        CasoFinal{"RegimenHorarioConDecimal",
                  true,
                  {{"REVISTA", "REGH", 5, 1, [](const Fila&) { return Constante(37.5); }}},
                  "REVFINAL",
                  "REGH"},
        CasoFinal{
            "NumeroDeCargoDeSeisCifras",
            false,
            {{"REVISTA", "NCARGO", 10, 0, [](const Fila& f) { return Valor(f.at("NCARGO").Numero() + 99999.0); }},
             {"SALARIO", "NCARGO", 10, 0, [](const Fila& f) { return Valor(f.at("NCARGO").Numero() + 99999.0); }}},
            "REVFINAL",
            "NCARGO"},
        CasoFinal{
            "NumeroDeCargoEnSalario",
            false,
            {{"SALARIO", "NCARGO", 10, 0, [](const Fila& f) { return Valor(f.at("NCARGO").Numero() + 99999.0); }},
             {"REVISTA", "NCARGO", 10, 0, [](const Fila& f) { return Valor(f.at("NCARGO").Numero() + 99999.0); }}},
            "SALFINAL",
            "NCARGO"},
        // The widest a number field of dBase holds, with all the digits a number keeps exactly.
        CasoFinal{"NumeroDeCargoMasAncho",
                  false,
                  {{"REVISTA", "NCARGO", 20, 0,
                    [](const Fila& f) { return Valor(f.at("NCARGO").Numero() + 999999999999990.0); }},
                   {"SALARIO", "NCARGO", 20, 0,
                    [](const Fila& f) { return Valor(f.at("NCARGO").Numero() + 999999999999990.0); }}},
                  "REVFINAL",
                  "NCARGO"},
        CasoFinal{"AntiguedadConDecimales",
                  false,
                  {{"REVISTA", "AROVT", 12, 4, [](const Fila&) { return Constante(12.3456); }}},
                  "AFIFINAL",
                  "XAROVT"},
        CasoFinal{"OtrasAntiguedadesAnchas",
                  false,
                  {{"REVISTA", "AROTS", 20, 2, [](const Fila&) { return Constante(1234567890123.25); }}},
                  "AFIFINAL",
                  "XAROTS"},
        CasoFinal{"LiquidacionDeCuatroCifras",
                  false,
                  {{"SALARIO", "NUMLIQ", 10, 0, [](const Fila&) { return Constante(1000); }}},
                  "SALFINAL",
                  "NUMLIQ"},
        CasoFinal{"ImporteConDiezDecimales",
                  false,
                  {{"SALARIO", "IMPORTE", 20, 10, [](const Fila& f) { return f.at("IMPORTE"); }}},
                  "SALFINAL",
                  "IMPORTE"},
        CasoFinal{"HijosMuchos",
                  false,
                  {{"AFILIADO", "CANTHIJOS", 20, 0, [](const Fila&) { return Constante(123456789012345.0); }}},
                  "AFIFINAL",
                  "CANTHIJOS"}),
    [](const ::testing::TestParamInfo<CasoFinal>& caso) { return caso.param.nombre; });

}  // namespace
}  // namespace teso

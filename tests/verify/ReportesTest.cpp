// Whole verification runs on generated payrolls with known faults: the error report must be
// byte for byte the expected one (the date and time of its header masked).
#include "common/Texto.h"
#include "data/DisenoTablas.h"
#include "support/CorridaPrueba.h"
#include "support/TablaPrueba.h"
#include "verify/ChequeosEnFondo.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace teso {
namespace {

using prueba::CorridaPrueba;
using prueba::Fila;

/// Rewrites one input table of the data folder after changing its records.
void Modificar(const std::filesystem::path& datos, const std::string& tabla, bool varianteM,
               const std::function<void(std::vector<Fila>&)>& cambio) {
    // Every record is read and changed in memory, then the table is deleted and written again as
    // an input table of the chosen variant.
    auto filas = prueba::LeerTabla(datos / (tabla + ".DBF"));
    cambio(filas);
    std::filesystem::remove(datos / (tabla + ".DBF"));
    prueba::CrearTablaEntrada(datos, tabla, filas, varianteM);
}

/// Rewrites a table with other fields (a structure fault).
void CambiarEstructura(const std::filesystem::path& datos, const std::string& tabla,
                       const std::function<void(std::vector<CampoDbf>&)>& cambio) {
    auto filas = prueba::LeerTabla(datos / (tabla + ".DBF"));
    // Any table name other than the three listed takes the P salary layout.
    std::span<const CampoDiseno> diseno = tabla == "DATOSEMP"   ? DisenoTablas::Datosemp()
                                          : tabla == "AFILIADO" ? DisenoTablas::Afiliado()
                                          : tabla == "REVISTA"  ? DisenoTablas::Revista()
                                                                : DisenoTablas::Salario(false);
    auto campos = DisenoTablas::CamposDbf(diseno);
    // Every numeric field is widened to 12 before the case's own change is applied.
    for (auto& campo : campos)
        if (campo.tipo == 'N') campo.ancho = 12;
    cambio(campos);
    // Values for fields no longer in the structure are dropped, so each row only names existing
    // fields; `erase` returns the next iterator, so the loop advances only when a field is kept.
    for (auto& fila : filas)
        for (auto it = fila.begin(); it != fila.end();) {
            bool existe = false;
            for (const auto& campo : campos) existe = existe || campo.nombre == it->first;
            it = existe ? std::next(it) : fila.erase(it);
        }
    std::filesystem::remove(datos / (tabla + ".DBF"));
    prueba::CrearTabla(datos / (tabla + ".DBF"), campos, filas);
}

// `nombre` picks the expected report file under verify/cases/ and, without its dashes, the test
// name. `fallas` goes to the payroll generator. `preparar` edits the data folder before the run.
struct CasoReporte {
    std::string nombre;
    std::vector<std::string> fallas;
    std::function<void(const std::filesystem::path&)> preparar;
    long agentes = 8;
    bool varianteM = false;
    /// Folders stand where the sections made on the second thread would be written (the last
    /// table's of stage 1, the last checks' of stage 2): the run makes them itself, and the
    /// report is the same.
    bool sinSeccionApartada = false;
};

// Lets the test framework print a case by its name.
void PrintTo(const CasoReporte& caso, std::ostream* os) { *os << caso.nombre; }

class Reportes : public ::testing::TestWithParam<CasoReporte> {};

TEST_P(Reportes, ElReporteDeErroresEsElEsperado) {
    const CasoReporte& caso = GetParam();
    bench::OpcionesNomina opciones;
    opciones.agentes = caso.agentes;
    // A fixed seed makes the generated payroll, and so the report, the same on every run, which
    // the byte-for-byte comparison needs.
    opciones.semilla = 7;
    opciones.fallas = caso.fallas;
    if (caso.varianteM) {
        opciones.varianteM = true;
        opciones.codigoEmpleador = "M01234";
    }
    CorridaPrueba corrida(opciones);
    if (caso.preparar) caso.preparar(corrida.datos);
    if (caso.sinSeccionApartada) {
        // An "OCUPADA" folder inside each section path makes that path an existing directory; one
        // is made for each check index 0 to 5.
        std::filesystem::create_directories(corrida.carpetaPrograma.Trabajo() / "SALARIO.SEC" / "OCUPADA");
        for (std::size_t chequeo = 0; chequeo < 6; ++chequeo)
            std::filesystem::create_directories(corrida.carpetaPrograma.Trabajo() /
                                                ChequeosEnFondo::NombreSeccion(chequeo) / "OCUPADA");
    }
    const auto resultado = corrida.Ejecutar();
    ASSERT_TRUE(resultado.has_value()) << "la corrida fue rechazada";
    EXPECT_EQ(*resultado, ResultadoCorrida::ConErrores);

    const std::string reporte = corrida.Reporte();
    // Every report line is 86 bytes and ends in CR LF at bytes 84 and 85; the failure message
    // gives the 1-based line number.
    ASSERT_EQ(reporte.size() % 86, 0U);
    for (std::size_t i = 0; i < reporte.size(); i += 86)
        ASSERT_EQ(reporte.substr(i + 84, 2), "\r\n") << "línea " << i / 86 + 1;
    // The whole report is compared against the expected file for this case.
    prueba::CompararConEsperado(reporte, "verify/cases/" + caso.nombre + ".ERR");

    // The run ends showing the report and the list of error reports.
    const auto mensajes = corrida.dialogos.Mensajes();
    ASSERT_FALSE(mensajes.empty());
    EXPECT_EQ(mensajes.back(), "SE HAN HALLADO ERRORES.\rVER REPORTE CORRESPONDIENTE :\r'" + corrida.nombreReporteErr +
                                   "'\rEN REPORTE DE ERRORES");
    ASSERT_EQ(corrida.dialogos.visores.size(), 1U);
    EXPECT_EQ(corrida.dialogos.visores[0].archivo, corrida.nombreReporteErr);
    EXPECT_EQ(corrida.dialogos.visores[0].largoRegistro, 86);
    EXPECT_EQ(corrida.pantalla.vistas, std::vector<VistaReportes>{VistaReportes::Errores});
    // A run with errors leaves no verified report and nothing in the sending folder; the working
    // folder holds only directories.
    EXPECT_TRUE(std::filesystem::is_empty(corrida.carpetaPrograma.ReportesOk()));
    // Nothing of the final tables is left behind.
    EXPECT_TRUE(std::filesystem::is_empty(corrida.carpetaPrograma.Envios()));
    for (const auto& resto : std::filesystem::directory_iterator(corrida.carpetaPrograma.Trabajo()))
        EXPECT_TRUE(resto.is_directory()) << resto.path();  // only the folders the case put there
}

// `at` throws when the payroll has fewer rows than the case expects. Listed fields are overwritten
// or added, and the others are kept.
void CambiarFila(std::vector<Fila>& filas, std::size_t indice, const Fila& cambios) {
    for (const auto& [campo, valor] : cambios) filas.at(indice)[campo] = valor;
}

// Rows 6 to 10 (0-based) of SALARIO each get their own faults, so their lines in the report can be
// told apart.
void ErroresDeSalario(const std::filesystem::path& datos) {
    Modificar(datos, "SALARIO", false, [](auto& f) {
        CambiarFila(f, 6, {{"NUMLIQ", Valor(2)}, {"TIPOLIQ", Valor("a")}, {"TIPDJUR", Valor("R")}});
        CambiarFila(f, 7, {{"TIPCONC", Valor("XXX")}});
        CambiarFila(f, 8, {{"CODCEMP", Valor("A1B2C3D4")}, {"DESCRI", Valor("liquido serv ant 2003")}});
        CambiarFila(f, 9, {{"TIPCONC", Valor("rsa")}, {"CODCEMP", Valor("a1b2c3d4")}});
        CambiarFila(f, 10, {{"IMPORTE", Valor(5)}, {"NROLEG", Valor()}, {"NCARGO", Valor(0)}});
    });
}

// "inconsistencias" and "salario" appear twice, the second time with `sinSeccionApartada`. Both
// instances compare against the same expected file.
INSTANTIATE_TEST_SUITE_P(
    Casos, Reportes,
    ::testing::Values(
        // Stage 1 clean, one finding in every check of stage 2.
        CasoReporte{"inconsistencias",
                    {"agente-sin-afiliado", "cargo-sin-revista", "agente-repetido", "cargo-repetido",
                     "liquido-faltante", "importe-descompensado", "antiguedad-distinta"},
                    nullptr},
        CasoReporte{"inconsistencias",
                    {"agente-sin-afiliado", "cargo-sin-revista", "agente-repetido", "cargo-repetido",
                     "liquido-faltante", "importe-descompensado", "antiguedad-distinta"},
                    nullptr,
                    8,
                    false,
                    true},
        CasoReporte{
            "datosemp",
            {"registros-borrados"},
            [](const std::filesystem::path& d) {
                Modificar(d, "DATOSEMP", false, [](auto& f) {
                    CambiarFila(f, 0, {{"NOMEMP", Valor()}, {"NCUIT", Valor("30500600051")}, {"DOMICILIO", Valor()}});
                });
            }},
        CasoReporte{
            "afiliado",
            {"cuil-erroneo", "nombre-con-digitos", "sexo-invalido", "edad-fuera-de-rango"},
            [](const std::filesystem::path& d) {
                Modificar(d, "AFILIADO", false, [](auto& f) {
                    CambiarFila(f, 0, {{"NACIONA", Valor("3")}, {"ESTCIVIL", Valor("r")}, {"ESTUAFI", Valor(7)}});
                    CambiarFila(f, 1, {{"NRODOC", Valor(999)}, {"APENOM", Valor("LEE")}, {"SEXO", Valor()}});
                    CambiarFila(f, 7, {{"TIPODOC", Valor(3)}, {"FECNAC", Valor()}, {"ESTUAFI", Valor()}});
                });
            }},
        CasoReporte{
            "revista",
            {"sin-fecha-baja", "cargo-mal-formado"},
            [](const std::filesystem::path& d) {
                Modificar(d, "REVISTA", false, [](auto& f) {
                    CambiarFila(f, 0, {{"NROLEG", Valor()}, {"ENCPREV", Valor("13")}, {"MODREV", Valor("X")}});
                    CambiarFila(f, 1, {{"AGRUP", Valor(" z ")}, {"CATRE", Valor("A.1")}, {"CATFU", Valor()}});
                    CambiarFila(f, 8, {{"REGH", Valor(25)}, {"ENCPREV", Valor("01")}, {"FORPAGO", Valor("X")}});
                    CambiarFila(f, 9, {{"FECPOS", Valor(Fecha{1930, 1, 1})}, {"CARGO", Valor("1/98DC0567/02")}});
                    CambiarFila(f, 10, {{"FECBAJA", Valor(Fecha{2003, 1, 1})}, {"TIPODOC", Valor()}});
                });
            }},
        CasoReporte{"salario", {"periodo-erroneo"}, ErroresDeSalario},
        CasoReporte{"salario", {"periodo-erroneo"}, ErroresDeSalario, 8, false, true},
        CasoReporte{"estructura-tipo-y-largo",
                    {},
                    [](const std::filesystem::path& d) {
                        // The second field of AFILIADO becomes a one-character text TIPODOC.
                        CambiarEstructura(d, "AFILIADO", [](auto& c) { c[1] = {"TIPODOC", 'C', 1, 0, 0}; });
                        // The second field of DATOSEMP is given a width of 30.
                        CambiarEstructura(d, "DATOSEMP", [](auto& c) { c[1].ancho = 30; });
                    }},
        CasoReporte{"estructura-faltan-campos-p",
                    {"sexo-invalido"},
                    [](const std::filesystem::path& d) {
                        CambiarEstructura(d, "SALARIO", [](auto& c) {
                            // Four fields are removed from the P salary structure.
                            std::erase_if(c, [](const CampoDbf& campo) {
                                return campo.nombre == "JURIS" || campo.nombre == "JURAUX" ||
                                       campo.nombre == "ENTIDAD" || campo.nombre == "CATPROG";
                            });
                        });
                    }},
        CasoReporte{"revista-vacia",
                    {},
                    [](const std::filesystem::path& d) { Modificar(d, "REVISTA", false, [](auto& f) { f.clear(); }); }},
        CasoReporte{"afiliado-todo-borrado",
                    {},
                    [](const std::filesystem::path& d) {
                        // The table is written again with every row index, from 0 to the count
                        // minus 1, passed as the last argument.
                        auto filas = prueba::LeerTabla(d / "AFILIADO.DBF");
                        std::filesystem::remove(d / "AFILIADO.DBF");
                        std::vector<int> todos;
                        for (std::size_t i = 0; i < filas.size(); ++i) todos.push_back(static_cast<int>(i));
                        prueba::CrearTablaEntrada(d, "AFILIADO", filas, false, todos);
                    }},
        CasoReporte{"empleador-m", {"liquido-faltante", "sexo-invalido"}, nullptr, 4, true}),
    [](const ::testing::TestParamInfo<CasoReporte>& caso) {
        // Dashes are removed to form the test name, so "revista-vacia" becomes "revistavacia". The
        // suffix keeps the repeated cases' names distinct.
        std::string nombre = caso.param.nombre;
        std::erase(nombre, '-');
        return caso.param.sinSeccionApartada ? nombre + "_sinseccionapartada" : nombre;
    });

}  // namespace
}  // namespace teso

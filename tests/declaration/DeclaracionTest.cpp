// The declaration report of the sample payroll and the final tables a clean run fills.
#include "common/LineaCodificada.h"
#include "common/Texto.h"
#include "data/DisenoTablas.h"
#include "declaration/ChequeoReporte.h"
#include "declaration/DecJur.h"
#include "support/CorridaPrueba.h"
#include "support/TablaPrueba.h"
#include "verify/ChequeosEnFondo.h"

#include <gtest/gtest.h>

#include <set>

namespace teso {
namespace {

using prueba::CorridaPrueba;
using prueba::Fila;

/// The decoded lines of a declaration report, with the date, the run code and the bar-code
/// text of the title masked.
std::string LineasDecodificadas(const std::filesystem::path& reporte) {
    const std::string bytes = prueba::LeerArchivo(reporte);
    std::string resultado;
    std::size_t inicio = 0;
    bool primera = true;
    while (inicio < bytes.size()) {
        const std::size_t fin = bytes.find("\r\n", inicio);
        EXPECT_NE(fin, std::string::npos) << "línea sin CR LF";
        if (fin == std::string::npos) break;
        const auto plana = DecodificarLinea(std::string_view(bytes).substr(inicio, fin - inicio));
        EXPECT_TRUE(plana.has_value());
        std::string linea = plana.value_or("?");
        if (primera) {
            auto titulo = DecJur::LeerTitulo(linea);
            EXPECT_TRUE(titulo.has_value());
            if (titulo) {
                (*titulo)[7] = "<fecha>";
                (*titulo)[8] = "<codigo>";
                (*titulo)[10] = "<barras>";
                linea.clear();
                for (std::size_t i = 0; i < titulo->size(); ++i) linea += (i > 0 ? ";" : "") + (*titulo)[i];
            }
            primera = false;
        }
        resultado += linea + "\n";
        inicio = fin + 2;
    }
    return resultado;
}

std::string LineaEmpleadorMuestra() {
    return prueba::LeerArchivo(std::filesystem::path(TESO_SAMPLES_DIR) / "empleador.txt");
}

TEST(Declaracion, ReporteDeLaNominaDeMuestra) {
    CorridaPrueba corrida(std::filesystem::path(TESO_SAMPLES_DIR) / "nomina", LineaEmpleadorMuestra());
    ASSERT_EQ(corrida.Ejecutar(), ResultadoCorrida::Limpia);
    const auto ruta = corrida.carpetaPrograma.ReportesOk() / corrida.nombreReporteDJ;
    prueba::CompararConEsperado(texto::AUtf8(LineasDecodificadas(ruta)), "declaration/cases/muestra.DJ.txt");
}

// When the rows of the detail cannot be kept in the working folder (a folder stands where their
// file would go), the second walk goes over the table again: the same declaration.
TEST(Declaracion, SinLugarParaLosRenglonesDelDetalleElDetalleSaleDeLaTabla) {
    CorridaPrueba corrida(std::filesystem::path(TESO_SAMPLES_DIR) / "nomina", LineaEmpleadorMuestra());
    std::filesystem::create_directories(corrida.carpetaPrograma.Trabajo() / "DETALLE.TMP" / "OCUPADA");
    ASSERT_EQ(corrida.Ejecutar(), ResultadoCorrida::Limpia);
    const auto ruta = corrida.carpetaPrograma.ReportesOk() / corrida.nombreReporteDJ;
    prueba::CompararConEsperado(texto::AUtf8(LineasDecodificadas(ruta)), "declaration/cases/muestra.DJ.txt");
}

// When the last checks of stage 2, made on the second thread, leave no section (folders stand
// where their files would go), the run makes them itself, seniorities of the final agents
// included: the run is the same as one that went the short way, final tables byte for byte.
TEST(Declaracion, SinSeccionesApartadasLasTablasFinalesSeRehacen) {
    const auto nomina = std::filesystem::path(TESO_SAMPLES_DIR) / "nomina";
    CorridaPrueba directa(nomina, LineaEmpleadorMuestra());
    ASSERT_EQ(directa.Ejecutar(), ResultadoCorrida::Limpia);
    CorridaPrueba rodeada(nomina, LineaEmpleadorMuestra());
    for (const std::size_t chequeo : {4U, 5U})
        std::filesystem::create_directories(rodeada.carpetaPrograma.Trabajo() /
                                            ChequeosEnFondo::NombreSeccion(chequeo) / "OCUPADA");
    ASSERT_EQ(rodeada.Ejecutar(), ResultadoCorrida::Limpia);
    for (const char* tabla : {"DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF", "SALFINAL.DBF"})
        EXPECT_EQ(prueba::LeerArchivo(rodeada.carpetaPrograma.Envios() / tabla),
                  prueba::LeerArchivo(directa.carpetaPrograma.Envios() / tabla))
            << tabla;
    EXPECT_EQ(LineasDecodificadas(rodeada.carpetaPrograma.ReportesOk() / rodeada.nombreReporteDJ),
              LineasDecodificadas(directa.carpetaPrograma.ReportesOk() / directa.nombreReporteDJ));
    EXPECT_TRUE(std::filesystem::exists(rodeada.carpetaPrograma.Envios() / rodeada.nombreArchivoZip));
}

TEST(Declaracion, TablasFinalesLlevanElCuilYUnaFilaPorAgente) {
    bench::OpcionesNomina opciones;
    opciones.agentes = 4;
    CorridaPrueba corrida(opciones);
    auto afiliado = prueba::LeerTabla(corrida.datos / "AFILIADO.DBF");
    auto revista = prueba::LeerTabla(corrida.datos / "REVISTA.DBF");
    // An agent without posts (no seniority row), a post of an agent unknown to AFILIADO
    // without salary rows, and a post whose seniority is blank: none is an error.
    Fila sinCargos = afiliado.front();
    sinCargos["NRODOC"] = Valor(4444444);
    sinCargos["CUIL"] = Valor(bench::CuitConDigito("20", 4444444));
    afiliado.push_back(sinCargos);
    Fila huerfano = revista.front();
    huerfano["NRODOC"] = Valor(5555555);
    revista.push_back(huerfano);
    const double arovt = revista[0]["AROVT"].Numero();
    revista[1]["AROVT"] = Valor();
    std::filesystem::remove(corrida.datos / "AFILIADO.DBF");
    std::filesystem::remove(corrida.datos / "REVISTA.DBF");
    prueba::CrearTablaEntrada(corrida.datos, "AFILIADO", afiliado);
    prueba::CrearTablaEntrada(corrida.datos, "REVISTA", revista);
    // The employer's table carries a further field, ignored everywhere.
    auto campos = DisenoTablas::CamposDbf(DisenoTablas::Datosemp());
    campos.push_back({"TELEFONO", 'C', 12, 0, 0});
    auto empleador = prueba::LeerTabla(corrida.datos / "DATOSEMP.DBF");
    empleador[0]["TELEFONO"] = Valor("0303456");
    std::filesystem::remove(corrida.datos / "DATOSEMP.DBF");
    prueba::CrearTabla(corrida.datos / "DATOSEMP.DBF", campos, empleador);

    ASSERT_EQ(corrida.Ejecutar(), ResultadoCorrida::Limpia) << texto::AUtf8(corrida.Reporte());
    const auto envios = corrida.carpetaPrograma.Envios();

    const auto dem = prueba::LeerTabla(envios / "DEMFINAL.DBF");
    ASSERT_EQ(dem.size(), 1U);
    EXPECT_EQ(dem[0].at("NOMEMP"), empleador[0]["NOMEMP"]);
    EXPECT_EQ(dem[0].at("NCUIT"), empleador[0]["NCUIT"]);

    const auto afi = prueba::LeerTabla(envios / "AFIFINAL.DBF");
    ASSERT_EQ(afi.size(), afiliado.size());  // exactly one row per agent
    std::set<std::string> cuils;
    for (const auto& fila : afi) cuils.insert(fila.at("CUIL").ComoTexto());
    EXPECT_EQ(cuils.size(), afiliado.size());
    for (const auto& fila : afi) {
        if (fila.at("NRODOC") == Valor(4444444)) {
            EXPECT_TRUE(fila.at("XAROVT").EsNulo());
            EXPECT_TRUE(fila.at("XAROTS").EsNulo());
        }
        if (fila.at("NRODOC") == revista[0]["NRODOC"]) {
            EXPECT_EQ(fila.at("XAROVT"), Valor(arovt));
        }
    }

    const auto rev = prueba::LeerTabla(envios / "REVFINAL.DBF");
    ASSERT_EQ(rev.size(), revista.size());
    int sinCuil = 0;
    for (const auto& fila : rev) sinCuil += fila.at("CUIL").EsNulo() ? 1 : 0;
    EXPECT_EQ(sinCuil, 1);
    EXPECT_EQ(rev[0].at("CUIL"), afiliado[0]["CUIL"]);
    EXPECT_EQ(rev[0].at("CARGO"), revista[0]["CARGO"]);

    const auto sal = prueba::LeerTabla(envios / "SALFINAL.DBF");
    const auto salario = prueba::LeerTabla(corrida.datos / "SALARIO.DBF");
    ASSERT_EQ(sal.size(), salario.size());
    for (const auto& fila : sal) EXPECT_FALSE(fila.at("CUIL").EsNulo());
    EXPECT_EQ(sal[0].at("IMPORTE"), salario[0].at("IMPORTE"));
    EXPECT_EQ(sal[0].at("PERLIQ"), Valor("2002/12"));

    // The agent without posts has no person line; every post of a known agent has one.
    const std::string dj = LineasDecodificadas(corrida.carpetaPrograma.ReportesOk() / corrida.nombreReporteDJ);
    EXPECT_EQ(dj.find(bench::CuitConDigito("20", 4444444)), std::string::npos);
    const std::size_t personas = dj.substr(dj.find("FIN DEC_ANALITICA\n") + 18).size();
    EXPECT_GT(personas, 0U);
    // An agent without posts counts in no total: the report still passes the whole check.
    const EstadoReporte estado =
        ChequeoReporte::Revisar(corrida.carpetaPrograma.ReportesOk() / corrida.nombreReporteDJ);
    EXPECT_TRUE(estado.Sano()) << texto::AUtf8(estado.Mensaje(corrida.nombreReporteDJ));
}

}  // namespace
}  // namespace teso

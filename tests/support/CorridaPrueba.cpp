/*
 * Builds and drives complete verification runs in a temporary program folder, and compares report
 * bytes with golden files. Construction prepares the program folder and the payroll, Ejecutar runs
 * Verificacion with the recording screen and dialogs and keeps the report names, and Reporte reads
 * the error report with its timestamp masked for byte-by-byte comparison.
 */
#include "support/CorridaPrueba.h"

#include "common/Texto.h"
#include "data/DisenoTablas.h"
#include "data/EscritorDbf.h"
#include "declaration/Empleador.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace teso::prueba {

void PrepararCarpetaPrograma(const std::filesystem::path& programa) {
    std::filesystem::create_directories(programa);
    for (const auto& modelo : DisenoTablas::Modelos()) {
        std::string error;
        // ASSERT_TRUE returns from this function on failure, so the remaining tables and the
        // working folders are then not created.
        ASSERT_TRUE(EscritorDbf::Crear(programa / modelo.archivo, modelo.campos, error)) << error;
    }
    std::string error;
    ASSERT_TRUE(CarpetaPrograma(programa).CrearCarpetasTrabajo(error)) << error;
}

CorridaPrueba::CorridaPrueba(const bench::OpcionesNomina& opciones)
    : programa(raiz.Sub("programa")), datos(raiz.Sub("datos")), carpetaPrograma(programa) {
    PrepararCarpetaPrograma(programa);
    bench::ResumenNomina resumen;
    std::string error;
    EXPECT_TRUE(bench::GenerarNomina(datos, opciones, resumen, error)) << error;
    pedido = {datos.string() + "/",
              "1",
              "1",
              {opciones.codigoEmpleador, opciones.nombreEmpleador, Empleador::CuitConGuiones(resumen.cuit)}};
}

CorridaPrueba::CorridaPrueba(const std::filesystem::path& nomina, const std::string& lineaEmpleador)
    : programa(raiz.Sub("programa")), datos(raiz.Sub("datos")), carpetaPrograma(programa) {
    PrepararCarpetaPrograma(programa);
    for (const auto& archivo : std::filesystem::directory_iterator(nomina))
        std::filesystem::copy_file(archivo.path(), datos / archivo.path().filename());
    EscribirArchivo(carpetaPrograma.Empleador(), lineaEmpleador);
    const auto empleador = Empleador::Leer(carpetaPrograma);
    EXPECT_TRUE(empleador.has_value());
    pedido = {datos.string() + "/", "1", "1", empleador->Mostrado()};
}

std::optional<ResultadoCorrida> CorridaPrueba::Ejecutar() {
    resultado = Verificacion(carpetaPrograma, pantalla, dialogos).Ejecutar(pedido);
    nombreReporteErr = resultado.nombreReporteErr;
    nombreReporteDJ = resultado.nombreReporteDJ;
    nombreArchivoZip = resultado.nombreArchivoZip;
    // A refused run is reported as nullopt, but the full result and the report names are stored
    // first.
    if (resultado.fin == ResultadoCorrida::Rechazada) return std::nullopt;
    return resultado.fin;
}

std::filesystem::path CorridaPrueba::RutaReporte() const {
    // With no report name the path ends in a file named ninguno, so Reporte reads it as empty
    // unless such a file exists.
    return carpetaPrograma.ReportesErr() / (nombreReporteErr.empty() ? "ninguno" : nombreReporteErr);
}

std::string CorridaPrueba::Reporte() const {
    std::string bytes = LeerArchivo(RutaReporte());
    // Line 6 holds the date and time of the run.
    constexpr std::size_t kLinea = 86;
    constexpr std::size_t kEtiqueta = 35;
    if (bytes.size() >= 6 * kLinea)
        bytes.replace(5 * kLinea + kEtiqueta, 80 - kEtiqueta, std::string(80 - kEtiqueta, '#'));
    return bytes;
}

void CompararConEsperado(const std::string& obtenido, const std::string& archivoEsperado) {
    const std::filesystem::path ruta = std::filesystem::path(TESO_TESTS_DIR) / archivoEsperado;
    const char* actualizar = std::getenv("TESO_ACTUALIZAR_ESPERADOS");
    // In update mode the golden file is written and nothing is compared.
    if (actualizar != nullptr && std::string(actualizar) == "1") {
        std::filesystem::create_directories(ruta.parent_path());
        EscribirArchivo(ruta, obtenido);
        return;
    }
    const std::string esperado = LeerArchivo(ruta);
    ASSERT_FALSE(esperado.empty()) << "falta el archivo esperado " << ruta;
    if (obtenido == esperado) return;
    // Show the first line that differs, in UTF-8.
    std::size_t inicio = 0;
    while (inicio < obtenido.size() && inicio < esperado.size() && obtenido[inicio] == esperado[inicio]) ++inicio;
    const std::size_t linea = inicio / 86;
    ADD_FAILURE() << archivoEsperado << ": difiere en la línea " << linea + 1
                  << "\n  obtenido: " << texto::AUtf8(obtenido.substr(linea * 86, 84))
                  << "\n  esperado: " << texto::AUtf8(esperado.substr(linea * 86, 84));
}

}  // namespace teso::prueba

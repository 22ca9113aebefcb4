// `tesodj convertir-txt` as a user runs it: text files of a payroll converted into
// TABLAS_TRANSFER and verified from there, the check report on a failure, and refusals.
#include "GeneradorNomina.h"
#include "support/CarpetaTemporal.h"
#include "support/CorridaPrueba.h"
#include "support/ExportarTxt.h"
#include "support/PruebasZip.h"
#include "support/TablaPrueba.h"
#include "support/Tesodj.h"

#include <gtest/gtest.h>

namespace teso {
namespace {

using prueba::Citar;

// Five agents keep the tables small. The payroll is generated as tables, then exported to text in
// `txt`, so each converted table can be compared with the one it came from.
class ConvertirTxt : public ::testing::Test {
protected:
    prueba::CarpetaTemporal raiz;
    std::filesystem::path programa = raiz.Sub("programa");
    std::filesystem::path tablas = raiz.Sub("tablas");
    std::filesystem::path txt = raiz.Sub("txt");
    std::filesystem::path transfer = programa / "TABLAS_TRANSFER";
    bench::OpcionesNomina opciones;

    void SetUp() override {
        prueba::PrepararCarpetaPrograma(programa);
        opciones.agentes = 5;
        prueba::EscribirArchivo(programa / "EMPLEADOR.TXT", bench::LineaEmpleador(opciones));
        std::string error;
        ASSERT_TRUE(bench::GenerarNomina(tablas, opciones, error)) << error;
        ASSERT_TRUE(prueba::ExportarTxt(tablas, txt, opciones.codigoEmpleador, error)) << error;
    }

    prueba::SalidaTesodj Tesodj(const std::string& argumentos) {
        return prueba::CorrerTesodj(argumentos, programa, raiz.Ruta());
    }
};

TEST_F(ConvertirTxt, ConvierteLosCuatroYSeVerificaDesdeTablasTransfer) {
    const auto r = Tesodj("convertir-txt " + Citar(txt.string()));
    ASSERT_EQ(r.codigo, 0) << r.errores;
    // One line per table written, in name order, on standard output; the summary goes to standard
    // error.
    EXPECT_EQ(r.salida, (transfer / "AFILIADO.DBF").string() + "\n" + (transfer / "DATOSEMP.DBF").string() + "\n" +
                            (transfer / "REVISTA.DBF").string() + "\n" + (transfer / "SALARIO.DBF").string() + "\n");
    EXPECT_NE(r.errores.find("[TRANSFERENCIA OK] SE HAN PROCESADO 4 ARCHIVOS"), std::string::npos) << r.errores;
    // The round trip text to table must give back the same salary rows.
    EXPECT_EQ(prueba::LeerTabla(transfer / "SALARIO.DBF"), prueba::LeerTabla(tablas / "SALARIO.DBF"));

    const auto v = Tesodj("verificar " + Citar(transfer.string()) + " --ddjj 3 --mes 1");
    EXPECT_EQ(v.codigo, 0) << v.errores;
}

TEST_F(ConvertirTxt, SoloLosArchivosNombrados) {
    // A name in lower case is accepted, and only the named file is converted.
    const auto r = Tesodj("convertir-txt " + Citar(txt.string()) + " salario.txt");
    ASSERT_EQ(r.codigo, 0) << r.errores;
    EXPECT_EQ(r.salida, (transfer / "SALARIO.DBF").string() + "\n");
    EXPECT_EQ(prueba::NombresEn(transfer), std::vector<std::string>{"SALARIO.DBF"});
}

TEST_F(ConvertirTxt, ErrorDeAnchoDejaElReporteYNingunaTabla) {
    std::string afiliado = prueba::LeerArchivo(txt / "AFILIADO.TXT");
    afiliado.insert(158 + 2 + 10, "X");  // line 2 one character longer
    prueba::EscribirArchivo(txt / "AFILIADO.TXT", afiliado);
    const auto r = Tesodj("convertir-txt " + Citar(txt.string()));
    EXPECT_EQ(r.codigo, 1) << r.errores;
    ASSERT_FALSE(r.salida.empty());
    // Standard output holds only the report path and a newline, which is cut off.
    const std::filesystem::path reporte = r.salida.substr(0, r.salida.size() - 1);
    EXPECT_EQ(reporte.parent_path(), programa / "REPORTES_ERR");
    EXPECT_NE(prueba::LeerArchivo(reporte).find("LA LINEA 2 TIENE LONGITUD 159"), std::string::npos);
    EXPECT_NE(r.errores.find("[ERROR] SE HAN HALLADO ERRORES DE ANCHO DE LINEA"), std::string::npos) << r.errores;
    // A width error writes no table at all, not even the files that were right.
    EXPECT_TRUE(prueba::NombresEn(transfer).empty());
}

TEST_F(ConvertirTxt, LineaQueNoSeConvierteDetieneTodoConSuArchivoYLinea) {
    std::string salario = prueba::LeerArchivo(txt / "SALARIO.TXT");
    ASSERT_GT(salario.size(), 124U * 2);
    // The nine replaced characters keep the width, so only the conversion of the amount fails.
    salario.replace(124 + 79, 9, "000001E99");  // the amount of line 2: passes the width check
    prueba::EscribirArchivo(txt / "SALARIO.TXT", salario);
    const auto r = Tesodj("convertir-txt " + Citar(txt.string()));
    EXPECT_NE(r.codigo, 0) << r.errores;
    EXPECT_NE(r.errores.find("NO SE PUEDE CONVERTIR LA L"), std::string::npos) << r.errores;
    EXPECT_NE(r.errores.find("2 DEL ARCHIVO SALARIO.TXT"), std::string::npos) << r.errores;
    EXPECT_NE(r.errores.find("IMPORTE"), std::string::npos) << r.errores;
    // The run stops at that line: no success summary, no path on standard output and no table
    // written.
    EXPECT_EQ(r.errores.find("TRANSFERENCIA OK"), std::string::npos) << r.errores;
    EXPECT_EQ(r.salida, "");
    EXPECT_TRUE(prueba::NombresEn(transfer).empty());
}

TEST_F(ConvertirTxt, Rechazos) {
    // An unknown file name exits 3; a missing folder, an empty folder and a missing EMPLEADOR.TXT
    // each exit 2.
    EXPECT_EQ(Tesodj("convertir-txt " + Citar(txt.string()) + " NOMINA.TXT").codigo, 3);
    EXPECT_EQ(Tesodj("convertir-txt " + Citar((raiz.Ruta() / "no-existe").string())).codigo, 2);
    const auto vacia = raiz.Sub("vacia");
    const auto r = Tesodj("convertir-txt " + Citar(vacia.string()));
    EXPECT_EQ(r.codigo, 2);
    EXPECT_NE(r.errores.find("NO HA SELECCIONADO ARCHIVOS"), std::string::npos) << r.errores;
    std::filesystem::remove(programa / "EMPLEADOR.TXT");
    EXPECT_EQ(Tesodj("convertir-txt " + Citar(txt.string())).codigo, 2);
    // None of the refusals leaves a table behind.
    EXPECT_TRUE(prueba::NombresEn(transfer).empty());
}

}  // namespace
}  // namespace teso

// The command-line program as a user runs it: exit status, messages on standard error,
// the files a run leaves on standard output.
#include "GeneradorNomina.h"
#include "declaration/ClaveArchivo.h"
#include "support/CarpetaTemporal.h"
#include "support/CorridaPrueba.h"
#include "support/PruebasZip.h"
#include "support/Tesodj.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace teso {
namespace {

using prueba::Citar;

class Tesodj : public ::testing::Test {
protected:
    prueba::CarpetaTemporal raiz;
    std::filesystem::path programa = raiz.Sub("programa");
    std::filesystem::path datos = raiz.Sub("datos");

    // The employer is not registered here, so a case can run without one; tests that need it call
    // RegistrarEmpleador.
    void SetUp() override { prueba::PrepararCarpetaPrograma(programa); }

    prueba::SalidaTesodj Correr(const std::string& argumentos) {
        return prueba::CorrerTesodj(argumentos, programa, raiz.Ruta());
    }

    void RegistrarEmpleador() {
        const auto r =
            Correr("empleador P60004 'MUNICIPALIDAD DE EJEMPLO' 'AV. SAN MARTIN 1250' 'VILLA EJEMPLO' 6300 " +
                   bench::CuitPorDefecto("P60004"));
        ASSERT_EQ(r.codigo, 0) << r.errores;
    }

    // Each entry in fallas names a defect the generator puts into the payroll; none gives a clean
    // one.
    void Generar(const std::vector<std::string>& fallas = {}) {
        bench::OpcionesNomina opciones;
        opciones.agentes = 4;
        opciones.fallas = fallas;
        std::string error;
        ASSERT_TRUE(bench::GenerarNomina(datos, opciones, error)) << error;
    }

    std::string Verificar() { return "verificar " + Citar(datos.string()) + " --ddjj 3 --mes 1"; }
};

// Splits on '\n' with no empty piece after a final line break: "a\nb\n" and "a\nb" both give {"a",
// "b"}, and "" gives nothing. On the last piece fin is npos, and substr then takes the rest.
std::vector<std::string> Renglones(const std::string& texto) {
    std::vector<std::string> renglones;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const auto fin = texto.find('\n', inicio);
        renglones.push_back(texto.substr(inicio, fin - inicio));
        if (fin == std::string::npos) break;
        inicio = fin + 1;
    }
    return renglones;
}

TEST_F(Tesodj, AyudaEnCastellano) {
    const auto r = Correr("--help");
    EXPECT_EQ(r.codigo, 0);
    EXPECT_NE(r.salida.find("tesodj verificar CARPETA --ddjj N --mes M"), std::string::npos);
    EXPECT_NE(r.salida.find("Estado de salida"), std::string::npos);
    // An unknown command is a usage error, exit 2.
    EXPECT_EQ(Correr("inventado").codigo, 2);
}

TEST_F(Tesodj, EmpleadorValidaYGraba) {
    // A CUIT that fails its check is refused with exit 2 and no EMPLEADOR.TXT is written.
    auto r = Correr("empleador p60004 NOMBRE DOMICILIO LOCALIDAD 6300 20000010007");
    EXPECT_EQ(r.codigo, 2);
    EXPECT_NE(r.errores.find("[ERROR] Nº DE CUIT INCORRECTO"), std::string::npos) << r.errores;
    EXPECT_FALSE(std::filesystem::exists(programa / "EMPLEADOR.TXT"));
    // ';' separates the fields of EMPLEADOR.TXT, so a name holding it is refused.
    r = Correr("empleador p60004 'NOMBRE; OTRO' DOMICILIO LOCALIDAD 6300 30500600043");
    EXPECT_EQ(r.codigo, 2);
    EXPECT_NE(r.errores.find("';'"), std::string::npos);
    r = Correr("empleador p60004 'Núñez e hijos' DOMICILIO LOCALIDAD 6300 30500600043");
    EXPECT_EQ(r.codigo, 0) << r.errores;
    // The fields are joined by ';', the code and text are upper-cased, and the line ends in CR LF.
    EXPECT_EQ(prueba::LeerArchivo(programa / "EMPLEADOR.TXT"),
              "P60004;N\xDA\xD1"
              "EZ E HIJOS;DOMICILIO;LOCALIDAD;6300;30500600043\r\n");
    EXPECT_NE(r.errores.find("[OK] EMPLEADOR OK"), std::string::npos);
}

// The command line applies the employer form's rules: nothing the form could not hold
// reaches EMPLEADOR.TXT, which keeps what it had.
TEST_F(Tesodj, EmpleadorConLoQueLaPantallaNoAdmiteSeRechaza) {
    RegistrarEmpleador();
    const std::string antes = prueba::LeerArchivo(programa / "EMPLEADOR.TXT");
    const std::string cuit = bench::CuitPorDefecto("P60004");
    const struct {
        std::string argumentos;
        std::string mensaje;
    } casos[] = {
        {"P60004 $'MUNI\nCIPALIDAD' DOM LOC 6300 " + cuit, "EL DATO NOMBRE NO PUEDE CONTENER CARACTERES DE CONTROL"},
        {"P60004 NOMBRE $'DOM\tICILIO' LOC 6300 " + cuit, "EL DATO DOMICILIO NO PUEDE CONTENER CARACTERES DE CONTROL"},
        {"P60004 " + std::string(41, 'N') + " DOM LOC 6300 " + cuit, "EL DATO NOMBRE ADMITE HASTA 40 CARACTERES"},
        {"P60004 NOMBRE DOM LOC 1234567 " + cuit, "EL DATO CODIGO POSTAL ADMITE HASTA 6 CARACTERES"},
        {"P60004 NOMBRE DOM LOC 6300", "se esperan seis datos"},
    };
    for (const auto& caso : casos) {
        // $'...' is the shell's way to pass a line break or a tab inside one argument.
        const auto r =
            prueba::Capturar("bash -c " + Citar(Citar(std::string(TESO_PROGRAMA_DIR) + "/tesodj") + " empleador " +
                                                caso.argumentos + " --programa " + Citar(programa.string()) + " 2>&1"));
        EXPECT_EQ(r.codigo, 2) << caso.argumentos << "\n" << r.texto;
        EXPECT_NE(r.texto.find(caso.mensaje), std::string::npos) << r.texto;
        // After every refusal the file keeps its earlier contents.
        EXPECT_EQ(prueba::LeerArchivo(programa / "EMPLEADOR.TXT"), antes);
    }
}

// A file that cannot be written is a failure of the system (exit 3) and its message says
// why; the earlier file stays. The shell's file-size limit stands for a full disk.
TEST_F(Tesodj, EmpleadorSinLugarEnDiscoTerminaConTresYDiceLaCausa) {
    RegistrarEmpleador();
    const std::string antes = prueba::LeerArchivo(programa / "EMPLEADOR.TXT");
    // ulimit -f 0 makes any non-empty write go over the limit; ignoring SIGXFSZ makes the write
    // fail with an error instead of killing the process.
    const auto r = prueba::Capturar(
        "bash -c " + Citar("trap '' XFSZ; ulimit -f 0; exec " + Citar(std::string(TESO_PROGRAMA_DIR) + "/tesodj") +
                           " empleador M10001 OTRO DOM LOC 6300 " + bench::CuitPorDefecto("P60004") + " --programa " +
                           Citar(programa.string()) + " 2>&1"));
    EXPECT_EQ(r.codigo, 3) << r.texto;
    EXPECT_NE(r.texto.find("NO SE PUDO GRABAR"), std::string::npos) << r.texto;
    EXPECT_NE(r.texto.find("EL ARCHIVO SUPERA EL TAMA\xC3\x91O QUE ADMITE EL DISCO"), std::string::npos) << r.texto;
    EXPECT_EQ(prueba::LeerArchivo(programa / "EMPLEADOR.TXT"), antes);
    const auto nombres = prueba::NombresEn(programa);
    // The failed write must not leave its temporary file beside the old one.
    EXPECT_EQ(std::find(nombres.begin(), nombres.end(), "EMPLEADOR.TXT.tmp"), nombres.end());
}

// EMPLEADOR.TXT saved by an editor in UTF-8 reaches the declaration with its letters; an
// empty one says so.
TEST_F(Tesodj, EmpleadorEnUtf8LlegaBienYVacioTieneSuMensaje) {
    Generar();
    // The file is written directly, as an editor would save it, in place of the empty-handed
    // fixture.
    prueba::EscribirArchivo(programa / "EMPLEADOR.TXT",
                            "P60004;MUNICIPALIDAD DE PE\xC3\x91"
                            "A;AV. SAN MARTIN 1250;VILLA EJEMPLO;6300;" +
                                bench::CuitPorDefecto("P60004") + "\r\n");
    auto r = Correr(Verificar());
    ASSERT_EQ(r.codigo, 0) << r.errores;
    const std::string reporte = std::filesystem::path(Renglones(r.salida)[0]).filename().string();
    r = Correr("mostrar " + reporte);
    ASSERT_EQ(r.codigo, 0) << r.errores;
    // rfind from position 0 is a "starts with" check on the first line shown.
    EXPECT_EQ(Renglones(r.salida)[0].rfind("P60004;MUNICIPALIDAD DE PE\xC3\x91"
                                           "A;",
                                           0),
              0U)
        << r.salida;

    // An empty EMPLEADOR.TXT stops the verification with exit 2.
    prueba::EscribirArchivo(programa / "EMPLEADOR.TXT", "");
    r = Correr(Verificar());
    EXPECT_EQ(r.codigo, 2) << r.errores;
    EXPECT_NE(r.errores.find("EL ARCHIVO EMPLEADOR.TXT EST\xC3\x81 VAC\xC3\x8DO."), std::string::npos) << r.errores;
}

TEST_F(Tesodj, DeLaNominaAlArchivoParaEnviar) {
    RegistrarEmpleador();
    Generar();
    auto r = Correr(Verificar());
    ASSERT_EQ(r.codigo, 0) << r.errores;
    const auto archivos = Renglones(r.salida);
    // Six paths: the first is the report, the last the archive to send.
    ASSERT_EQ(archivos.size(), 6U) << r.salida;
    for (const auto& archivo : archivos) EXPECT_TRUE(std::filesystem::exists(archivo)) << archivo;
    EXPECT_NE(r.errores.find("[INFORMACION FINAL OK]"), std::string::npos);
    EXPECT_NE(r.errores.find("PROCESO TERMINADO"), std::string::npos);
    for (const std::string creada : {"REPORTES_OK", "ENVIOS", "REPORTES_ERR", "TABLAS_TRANSFER", "RECIBOS"})
        EXPECT_TRUE(std::filesystem::is_directory(programa / creada)) << creada;

    const std::string reporte = std::filesystem::path(archivos[0]).filename().string();
    r = Correr("adicionar-zip " + reporte);
    ASSERT_EQ(r.codigo, 0) << r.errores;
    EXPECT_NE(r.errores.find("HECHO"), std::string::npos);
    const std::filesystem::path zip = archivos[5];
    // Characters 7 to 10 of the archive's name give the key: "P60004_7865_122002_OA.ZIP" gives
    // "7865".
    const std::string clave = ClaveArchivo(zip.filename().string().substr(7, 4));
    // After adicionar-zip the archive holds seven entries.
    EXPECT_EQ(prueba::SieteZipNombres(zip, clave).size(), 7U);
    EXPECT_TRUE(prueba::SieteZipPrueba(zip, clave));

    r = Correr("mostrar " + reporte);
    ASSERT_EQ(r.codigo, 0) << r.errores;
    const auto lineas = Renglones(r.salida);
    ASSERT_GT(lineas.size(), 40U);
    EXPECT_EQ(lineas[1], "FIN TITULOTESO DDJJ v 141");
    // Only the first 30 characters are compared, which end inside the employer's name.
    EXPECT_EQ(lineas[0].substr(0, 30), "P60004;MUNICIPALIDAD DE EJEMPL");
}

TEST_F(Tesodj, ErroresHalladosDejanElReporte) {
    RegistrarEmpleador();
    Generar({"cargo-sin-revista"});
    const auto r = Correr(Verificar());
    EXPECT_EQ(r.codigo, 1) << r.errores;
    const auto archivos = Renglones(r.salida);
    ASSERT_EQ(archivos.size(), 1U);
    EXPECT_EQ(std::filesystem::path(archivos[0]).filename(), "P60004_000301_1202_OA.ERR");
    // The error report must be made of whole 86-byte records.
    EXPECT_EQ(std::filesystem::file_size(archivos[0]) % 86, 0U);
    EXPECT_NE(r.errores.find("SE HAN HALLADO ERRORES."), std::string::npos);
}

// One refused run: the payroll defects, whether an employer is registered, the command (with DATOS
// standing for the data folder), the expected message and the exit status (2 unless given).
struct CasoRechazo {
    std::string nombre;
    std::vector<std::string> fallas;
    bool conEmpleador = true;
    std::string argumentos;  ///< empty: the usual verification
    std::string mensaje;
    int codigo = 2;
};

class RechazosTesodj : public Tesodj, public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(RechazosTesodj, TerminaConSuMensajeYSuEstado) {
    if (GetParam().conEmpleador) RegistrarEmpleador();
    Generar(GetParam().fallas);
    // Some cases are set up by name after the payroll is generated: a missing SALARIO.DBF or one
    // that is not a table.
    if (GetParam().nombre == "SinSalario") std::filesystem::remove(datos / "SALARIO.DBF");
    if (GetParam().nombre == "SalarioNoEsTabla") prueba::EscribirArchivo(datos / "SALARIO.DBF", "no soy una tabla");
    // A damaged table, whichever it is, ends the same way: the file and its damage named, exit 2.
    for (const std::string tabla : {"DATOSEMP", "AFILIADO", "REVISTA", "SALARIO"}) {
        if (GetParam().nombre != "Truncada" + tabla) continue;
        const auto ruta = datos / (tabla + ".DBF");
        const std::string bytes = prueba::LeerArchivo(ruta);
        // Dropping the last 100 bytes leaves the table shorter than its header says.
        prueba::EscribirArchivo(ruta, bytes.substr(0, bytes.size() - 100));
    }
    if (GetParam().nombre == "ProgramaInutilizable") {
        // REPORTES_ERR becomes a plain file, so the run cannot create its folder and ends with
        // exit 3.
        std::filesystem::remove_all(programa / "REPORTES_ERR");
        prueba::EscribirArchivo(programa / "REPORTES_ERR", "");
    }
    std::string argumentos = GetParam().argumentos.empty() ? Verificar() : GetParam().argumentos;
    // Only the first "DATOS" is replaced, by the quoted data folder.
    if (const auto marca = argumentos.find("DATOS"); marca != std::string::npos)
        argumentos.replace(marca, 5, Citar(datos.string()));
    const auto r = Correr(argumentos);
    EXPECT_EQ(r.codigo, GetParam().codigo) << r.errores;
    EXPECT_NE(r.errores.find(GetParam().mensaje), std::string::npos) << r.errores;
    // A refused run names no files on standard output and leaves no finished report.
    EXPECT_EQ(r.salida, "");
    EXPECT_TRUE(prueba::NombresEn(programa / "REPORTES_OK").empty());
}

// Each case's nombre is also the test's name.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazosTesodj,
    ::testing::Values(
        CasoRechazo{"SinEmpleador", {}, false, "", "[INGRESAR] NO HAY DATOS DEL EMPLEADOR."},
        CasoRechazo{"SinSalario", {}, true, "", "SALARIO : Apertura Fallida"},
        CasoRechazo{"SalarioNoEsTabla", {}, true, "", "no es una tabla dBase"},
        CasoRechazo{"PrimerRegistroErroneo",
                    {"primer-registro-erroneo"},
                    true,
                    "",
                    "El registro 1 de Salario contiene datos erróneos\n(PERIODO LIQUIDADO"},
        CasoRechazo{"DatosempDoble", {"datosemp-doble"}, true, "", "DEBE CONTENER UN SOLO REGISTRO."},
        CasoRechazo{"EmpleadorDistinto",
                    {"empleador-distinto"},
                    true,
                    "",
                    "EL CODIGO DE EMPLEADOR DE LA TABLA NO COINCIDE CON EL INGRESADO"},
        CasoRechazo{
            "SinNumeros", {}, true, "verificar DATOS --ddjj 0", "Ingrese Dato Válido (--ddjj: de 1 a 4 dígitos"},
        // The values the main screen's boxes cannot hold are refused the same way.
        CasoRechazo{"NumeroNegativo", {}, true, "verificar DATOS --ddjj -5 --mes 1", "Ingrese Dato Válido (--ddjj:"},
        CasoRechazo{
            "NumeroConDecimales", {}, true, "verificar DATOS --ddjj 1.7 --mes 1", "Ingrese Dato Válido (--ddjj:"},
        CasoRechazo{"NumeroLargo", {}, true, "verificar DATOS --ddjj 99999 --mes 1", "Ingrese Dato Válido (--ddjj:"},
        CasoRechazo{"MesLargo",
                    {},
                    true,
                    "verificar DATOS --ddjj 1 --mes 100",
                    "Nº Dec. Jurada del mes: <- Ingrese Dato Válido (--mes: de 1 a 2 dígitos, distinto de cero)"},
        CasoRechazo{"CarpetaInexistente",
                    {},
                    true,
                    "verificar /no/existe --ddjj 1 --mes 1",
                    "NO SE PUEDE ACCEDER A LA CARPETA"},
        CasoRechazo{"TruncadaDATOSEMP",
                    {},
                    true,
                    "",
                    "LA TABLA DATOSEMP NO SE PUEDE LEER:\nEl archivo 'DATOSEMP.DBF' no es una tabla dBase válida"},
        CasoRechazo{"TruncadaAFILIADO", {}, true, "", "'AFILIADO.DBF' no es una tabla dBase válida"},
        CasoRechazo{"TruncadaREVISTA", {}, true, "", "'REVISTA.DBF' no es una tabla dBase válida"},
        CasoRechazo{"TruncadaSALARIO", {}, true, "", "'SALARIO.DBF' no es una tabla dBase válida"},
        CasoRechazo{"ProgramaInutilizable", {}, true, "", "No se pudo crear la carpeta", 3},
        CasoRechazo{"AdicionarSinArchivo",
                    {},
                    true,
                    "adicionar-zip P60004_NV1234_1202_OA.DJ",
                    "NO SE HA ENCONTRADO P60004_1234_122002_OA.ZIP"},
        CasoRechazo{"MostrarReporteDanado", {}, true, "mostrar DATOS/AFILIADO.DBF", "NO SE PUEDE DECODIFICAR"},
        CasoRechazo{"OrdenInexistente", {}, true, "inventada", "orden o argumentos no válidos: inventada"},
        CasoRechazo{"OpcionInexistente", {}, true, "verificar DATOS --dj 1", "opción desconocida: --dj"}),
    [](const ::testing::TestParamInfo<CasoRechazo>& caso) { return caso.param.nombre; });

}  // namespace
}  // namespace teso

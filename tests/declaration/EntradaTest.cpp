// What the main screen checks before a run and the names a run gives its files; the
// employer file.
#include "common/DatosCorrida.h"
#include "common/Texto.h"
#include "declaration/Empleador.h"
#include "declaration/FaltanDatos.h"
#include "declaration/NombresCorrida.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"

#include <gtest/gtest.h>

namespace teso {
namespace {

using prueba::DialogosGuionados;

// One row of the main-screen table: the input given to FaltanDatos, the expected result, and the
// one error dialog text expected, or empty when no dialog may appear.
struct CasoEntrada {
    std::string nombre;
    // Holds the folder text, a count the cases set to 4 (or to 3 for the missing-files error),
    // then the two declaration numbers as typed.
    EntradaVerificacion entrada;
    ResultadoFaltanDatos esperado;
    std::string mensaje;
};

class Entrada : public ::testing::TestWithParam<CasoEntrada> {};

// falta, both marks and the focus are compared field by field. A case with a message must raise
// exactly one dialog titled " ERROR", leading blank included; a case without one must raise none.
TEST_P(Entrada, FaltanDatos) {
    DialogosGuionados dialogos;
    const auto r = FaltanDatos(GetParam().entrada, dialogos);
    EXPECT_EQ(r.falta, GetParam().esperado.falta);
    EXPECT_EQ(r.marcas.numeroDDJJ, GetParam().esperado.marcas.numeroDDJJ);
    EXPECT_EQ(r.marcas.numeroDelMes, GetParam().esperado.marcas.numeroDelMes);
    EXPECT_EQ(r.foco, GetParam().esperado.foco);
    if (GetParam().mensaje.empty()) {
        EXPECT_TRUE(dialogos.llamadas.empty());
    } else {
        ASSERT_EQ(dialogos.llamadas.size(), 1U);
        EXPECT_EQ(dialogos.llamadas[0].texto, GetParam().mensaje);
        EXPECT_EQ(dialogos.llamadas[0].titulo, " ERROR");
    }
}

// Folder and table errors stop at a dialog with no marks and no focus. Number errors raise no
// dialog: they mark each bad box and focus the first one, the DDJJ box before the month box. DDJJ
// takes one to four digits and the month number one or two, neither all zeros ("00" and "0" fail).
// A blank, a sign, a point or an extra digit fails either box.
INSTANTIATE_TEST_SUITE_P(
    Casos, Entrada,
    ::testing::Values(
        CasoEntrada{"SinCarpeta", {"  ", 4, "1", "1"}, {true, {}, {}}, "NO HA SELECCIONADO CARPETA"},
        CasoEntrada{
            "TresTablas", {"/d/", 3, "1", "1"}, {true, {}, {}}, "NO SE ENCUENTRAN LOS ARCHIVOS CORRESPONDIENTES"},
        CasoEntrada{"Completo", {"/d/", 4, "5", "1"}, {false, {}, {}}, ""},
        CasoEntrada{"LosMasLargos", {"/d/", 4, "9999", "99"}, {false, {}, {}}, ""},
        CasoEntrada{"FaltanAmbos", {"/d/", 4, "", "0"}, {true, {true, true}, NumeroDeclaracion::DDJJ}, ""},
        CasoEntrada{"FaltaElPrimero", {"/d/", 4, "00", "2"}, {true, {true, false}, NumeroDeclaracion::DDJJ}, ""},
        CasoEntrada{"FaltaElDelMes", {"/d/", 4, "5", ""}, {true, {false, true}, NumeroDeclaracion::DelMes}, ""},
        // What a keyboard cannot put into the boxes, the command line can: the same rule holds.
        CasoEntrada{"Negativo", {"/d/", 4, "-5", "1"}, {true, {true, false}, NumeroDeclaracion::DDJJ}, ""},
        CasoEntrada{"ConDecimales", {"/d/", 4, "1.7", "1"}, {true, {true, false}, NumeroDeclaracion::DDJJ}, ""},
        CasoEntrada{"DemasiadoLargo", {"/d/", 4, "99999", "1"}, {true, {true, false}, NumeroDeclaracion::DDJJ}, ""},
        CasoEntrada{"MesDeTresCifras", {"/d/", 4, "1", "100"}, {true, {false, true}, NumeroDeclaracion::DelMes}, ""},
        CasoEntrada{"ConBlancos", {"/d/", 4, " 1", "1 "}, {true, {true, true}, NumeroDeclaracion::DDJJ}, ""}),
    [](const ::testing::TestParamInfo<CasoEntrada>& caso) { return caso.param.nombre; });

// In the ERR name, DDJJ is padded to four digits and the month number to two ("12" and "1" become
// 001201), followed by a two-digit month and a two-digit year. The ZIP name carries the
// verification code and the month with a four-digit year. With month and year left unset, the
// names carry 12 and 2002.
TEST(NombresCorrida, NombresDeLosArchivosDeUnaCorrida) {
    DatosCorrida d;
    d.codigoEmpleador = "M01234";
    d.numeroDDJJ = "12";
    d.numeroDelMes = "1";
    EXPECT_EQ(NombresCorrida::ReporteErrores(d), "M01234_001201_1202_OA.ERR");
    EXPECT_EQ(NombresCorrida::ReporteDeclaracion(d, "7865"), "M01234_NV7865_1202_OA.DJ");
    EXPECT_EQ(NombresCorrida::ArchivoEnvio(d, "7865"), "M01234_7865_122002_OA.ZIP");
    d.numeroDDJJ = "1";
    d.mes = "3";
    d.anio = "1995";
    EXPECT_EQ(NombresCorrida::ReporteErrores(d), "M01234_000101_0395_OA.ERR");
    EXPECT_EQ(NombresCorrida::ReporteDeclaracion(d, "7865"), "M01234_NV7865_03-05_OA.DJ");
}

// Regla gives each box its maximum length and its allowed characters, and NumeroValido applies
// that rule and refuses an all-zero number. Marcas flags each box whose text is invalid, so two
// empty boxes are both flagged, and Alguna is false only when no box is flagged.
TEST(ReglasEntrada, LaReglaDeCadaNumero) {
    EXPECT_EQ(Regla(NumeroDeclaracion::DDJJ).largo, 4);
    EXPECT_EQ(Regla(NumeroDeclaracion::DelMes).largo, 2);
    EXPECT_EQ(Regla(NumeroDeclaracion::DDJJ).permitidos, "0123456789");
    EXPECT_TRUE(NumeroValido(NumeroDeclaracion::DDJJ, "0012"));
    EXPECT_FALSE(NumeroValido(NumeroDeclaracion::DDJJ, "0000"));
    EXPECT_FALSE(NumeroValido(NumeroDeclaracion::DelMes, "123"));
    EXPECT_FALSE(NumeroValido(NumeroDeclaracion::DelMes, "1e"));
    // The marks show at start, when both boxes are empty.
    EXPECT_TRUE(Marcas("", "").numeroDDJJ);
    EXPECT_TRUE(Marcas("", "").numeroDelMes);
    EXPECT_FALSE(Marcas("7", "1").Alguna());
}

// In the three fixed cases the code's last digit is the leading digit of v, and v stays between
// 5000 and 8999 for arguments from 0 up to just under 1. The loop then checks that 200 generated
// codes keep four characters and end in a digit from 5 to 8.
TEST(NombresCorrida, NumeroDeVerificacion) {
    EXPECT_EQ(NombresCorrida::NumeroVerificacion(0.1695), "7865");   // v = 5678
    EXPECT_EQ(NombresCorrida::NumeroVerificacion(0.0), "0005");      // v = 5000
    EXPECT_EQ(NombresCorrida::NumeroVerificacion(0.99999), "9998");  // v = 8999
    for (int i = 0; i < 200; ++i) {
        const std::string codigo = NombresCorrida::GenerarNumeroVerificacion();
        ASSERT_EQ(codigo.size(), 4U);
        EXPECT_NE(std::string("5678").find(codigo.back()), std::string::npos) << codigo;
    }
}

// One row of the employer table: the six fields, the index of the field whose error is expected
// (nullopt when all are valid), and its message as UTF-8.
struct CasoEmpleador {
    std::string nombre;
    Empleador::Campos campos;
    std::optional<int> error;
    std::string mensaje;
};

// The fields, in order, are employer code, name, domicile, locality, postal code and CUIT. Each
// case below changes one of them from this valid set.
const Empleador::Campos kValido = {"P60004", "MUNICIPALIDAD", "CALLE 1", "CIUDAD", "6300", "30500600043"};

// Returns a copy of base with field i replaced. Nesting two calls changes two fields, as the
// NombreVacioYCuitMalo case does.
Empleador::Campos Con(std::size_t i, const std::string& valor, Empleador::Campos base = kValido) {
    base[i] = valor;
    return base;
}

class Validacion : public ::testing::TestWithParam<CasoEmpleador> {};

// DatosErroneos returns the index of the first bad field and shows only that field's message, so
// the name error hides the bad CUIT of NombreVacioYCuitMalo. The expected text passes through
// texto::DesdeUtf8 because messages such as the CUIT one are not plain ASCII.
TEST_P(Validacion, DatosErroneosMuestraSoloElPrimero) {
    DialogosGuionados dialogos;
    EXPECT_EQ(Empleador::DatosErroneos(GetParam().campos, dialogos), GetParam().error);
    if (GetParam().error) {
        ASSERT_EQ(dialogos.llamadas.size(), 1U);
        EXPECT_EQ(dialogos.llamadas[0].texto, texto::DesdeUtf8(GetParam().mensaje));
        EXPECT_EQ(dialogos.llamadas[0].titulo, " ERROR");
    } else {
        EXPECT_TRUE(dialogos.llamadas.empty());
    }
}

// A code must be six characters from MP0123456789-, and a leading digit or dash gets the general
// code message. The length limits are 40 for the name, 30 for the domicile, 20 for the locality
// and 6 for the postal code. ';' and control characters are refused, since the saved file
// separates fields with ';' and ends its line with CR LF.
INSTANTIATE_TEST_SUITE_P(
    Casos, Validacion,
    ::testing::Values(
        CasoEmpleador{"Valido", kValido, std::nullopt, ""},
        CasoEmpleador{"CodigoConDigito", Con(0, "160004"), 0, "CODIGO DE EMPLEADOR ERRONEO"},
        CasoEmpleador{"CodigoConGuion", Con(0, "-60004"), 0, "CODIGO DE EMPLEADOR ERRONEO"},
        CasoEmpleador{"CodigoCorto", Con(0, "P6000"), 0, "CODIGO DE EMPLEADOR ERRONEO"},
        CasoEmpleador{"NombreVacioYCuitMalo", Con(1, "  ", Con(5, "30500600042")), 1,
                      "DEBE INGRESAR NOMBRE DE EMPLEADOR"},
        CasoEmpleador{"SinDomicilio", Con(2, ""), 2, "DEBE INGRESAR DOMICILIO"},
        CasoEmpleador{"SinLocalidad", Con(3, ""), 3, "DEBE INGRESAR LOCALIDAD"},
        CasoEmpleador{"SinCodigoPostal", Con(4, ""), 4, "DEBE INGRESAR CODIGO POSTAL"},
        CasoEmpleador{"CuitPersonal", Con(5, "20000010007"), 5, "Nº DE CUIT INCORRECTO"},
        CasoEmpleador{"CuitDigitoMalo", Con(5, "30500600042"), 5, "Nº DE CUIT INCORRECTO"},
        CasoEmpleador{"PuntoYComaEnDomicilio", Con(2, "CALLE 1; PISO 2"), 2,
                      "EL DATO DOMICILIO NO PUEDE CONTENER EL CARACTER ';'"},
        // What the form's boxes admit holds for every front end.
        CasoEmpleador{"SaltoDeLineaEnElNombre", Con(1, "MUNI\nCIPALIDAD"), 1,
                      "EL DATO NOMBRE NO PUEDE CONTENER CARACTERES DE CONTROL (SALTOS DE LÍNEA, "
                      "TABULACIONES)"},
        CasoEmpleador{"TabulacionEnLaLocalidad", Con(3, "CIU\tDAD"), 3,
                      "EL DATO LOCALIDAD NO PUEDE CONTENER CARACTERES DE CONTROL (SALTOS DE LÍNEA, "
                      "TABULACIONES)"},
        CasoEmpleador{"NombreDe41", Con(1, std::string(41, 'A')), 1, "EL DATO NOMBRE ADMITE HASTA 40 CARACTERES"},
        CasoEmpleador{"NombreDe40", Con(1, std::string(40, 'A')), std::nullopt, ""},
        CasoEmpleador{"DomicilioDe31", Con(2, std::string(31, 'A')), 2, "EL DATO DOMICILIO ADMITE HASTA 30 CARACTERES"},
        CasoEmpleador{"LocalidadDe21", Con(3, std::string(21, 'A')), 3, "EL DATO LOCALIDAD ADMITE HASTA 20 CARACTERES"},
        CasoEmpleador{"CodigoPostalDe7", Con(4, "1234567"), 4, "EL DATO CODIGO POSTAL ADMITE HASTA 6 CARACTERES"},
        CasoEmpleador{"CodigoConLetraAjena", Con(0, "P6000X"), 0,
                      "EL DATO CODIGO DE EMPLEADOR SOLO ADMITE LOS CARACTERES MP0123456789-"}),
    [](const ::testing::TestParamInfo<CasoEmpleador>& caso) { return caso.param.nombre; });

// Leer returns nothing while the file is missing. Grabar writes the six fields joined by ';' and
// ended by CR LF, and Leer reads them back unchanged. A line with only five fields still reads,
// with the CUIT left empty.
TEST(Empleador, GrabarYLeerComoAlIniciar) {
    prueba::CarpetaTemporal programa;
    const CarpetaPrograma carpeta(programa.Ruta());
    EXPECT_FALSE(Empleador::Leer(carpeta));
    std::string error;
    ASSERT_TRUE(Empleador::Grabar(carpeta, kValido, error)) << error;
    EXPECT_EQ(prueba::LeerArchivo(carpeta.Empleador()), "P60004;MUNICIPALIDAD;CALLE 1;CIUDAD;6300;30500600043\r\n");
    EXPECT_EQ(Empleador::Leer(carpeta), kValido);
    // CuitConGuiones splits the eleven digits into groups of 2, 8 and 1.
    EXPECT_EQ(Empleador::CuitConGuiones(kValido[5]), "30-50060004-3");

    prueba::EscribirArchivo(carpeta.Empleador(), "P60004;NOMBRE;DOM;LOC;6300\r\n");
    const auto cinco = Empleador::Leer(carpeta);
    ASSERT_TRUE(cinco);
    EXPECT_EQ((*cinco)[4], "6300");
    EXPECT_EQ((*cinco)[5], "");
}

// EMPLEADOR.TXT is Windows-1252; a file an editor saved as UTF-8 is converted, so its
// letters reach the declaration as they were typed.
TEST(Empleador, ArchivoEnUtf8SeConvierteYVacioTieneSuMensaje) {
    prueba::CarpetaTemporal programa;
    const CarpetaPrograma carpeta(programa.Ruta());
    // The expected name is given as Windows-1252: each two-byte UTF-8 letter must come back as its
    // single Windows-1252 byte, a UTF-8 byte-order mark is dropped, and a line ending in LF alone,
    // or with no line end at all, is accepted.
    const struct {
        const char* caso;
        std::string bytes;
        std::string nombre;  // Windows-1252
    } casos[] = {
        {"Windows-1252", "P60004;MU\xD1OZ E IN\xC9S;DOM;LOC;6300;30500600043\r\n", "MU\xD1OZ E IN\xC9S"},
        {"UTF-8", "P60004;MU\xC3\x91OZ E IN\xC3\x89S;DOM;LOC;6300;30500600043\r\n", "MU\xD1OZ E IN\xC9S"},
        {"UTF-8 con marca", "\xEF\xBB\xBFP60004;MU\xC3\x91OZ;DOM;LOC;6300;30500600043\n", "MU\xD1OZ"},
        {"Solo ASCII", "P60004;MUNOZ;DOM;LOC;6300;30500600043", "MUNOZ"},
    };
    for (const auto& caso : casos) {
        prueba::EscribirArchivo(carpeta.Empleador(), caso.bytes);
        const auto campos = Empleador::Leer(carpeta);
        ASSERT_TRUE(campos) << caso.caso;
        EXPECT_EQ((*campos)[0], "P60004") << caso.caso;
        EXPECT_EQ((*campos)[1], caso.nombre) << caso.caso;
        EXPECT_EQ((*campos)[5], "30500600043") << caso.caso;
    }
    // A file that is empty, or holds only a blank line, counts as unregistered: Registrado returns
    // false and shows one message sending the user to the employer option.
    for (const std::string vacio : {"", "\r\n", "   \r\n"}) {
        prueba::EscribirArchivo(carpeta.Empleador(), vacio);
        DialogosGuionados dialogos;
        EXPECT_FALSE(Empleador::Registrado(carpeta, dialogos));
        EXPECT_EQ(dialogos.Mensajes(),
                  std::vector<std::string>{
                      T("EL ARCHIVO EMPLEADOR.TXT ESTÁ VACÍO.\rDEBE IR A LA OPCION 'EMPLEADOR' Y CARGAR LOS DATOS")});
    }
    // A file without line ends is read no further than a line of the form can be.
    prueba::EscribirArchivo(carpeta.Empleador(), "P60004;" + std::string(1 << 20, 'A'));
    // Leer stops at 4096 bytes of the line, so after the 7 bytes of "P60004;" the name keeps 4089
    // of the million A's.
    const auto largo = Empleador::Leer(carpeta);
    ASSERT_TRUE(largo);
    EXPECT_EQ((*largo)[1].size(), 4096U - 7U);
}

TEST(Empleador, UnaGrabacionFallidaDejaElArchivoAnterior) {
    prueba::CarpetaTemporal programa;
    const CarpetaPrograma carpeta(programa.Ruta());
    prueba::EscribirArchivo(carpeta.Empleador(), "ANTERIOR\r\n");
    // The temporary file cannot be made: its name is taken by a folder.
    std::filesystem::create_directory(carpeta.Empleador().string() + ".tmp");
    std::string error;
    // Grabar writes first to the ".tmp" file. When that fails, it returns false with an error
    // naming EMPLEADOR.TXT and leaves the old content in place.
    EXPECT_FALSE(Empleador::Grabar(carpeta, kValido, error));
    EXPECT_NE(error.find("EMPLEADOR.TXT"), std::string::npos);
    EXPECT_EQ(prueba::LeerArchivo(carpeta.Empleador()), "ANTERIOR\r\n");
}

}  // namespace
}  // namespace teso

// The statements the verification and the declaration issue, run on small real tables: the
// rows they give are the contract the checks and the final tables rely on.
#include "common/Texto.h"
#include "data/Apertura.h"
#include "data/ConsultaConUnion.h"
#include "data/DisenoTablas.h"
#include "data/EscritorDbf.h"
#include "data/FilaConsulta.h"
#include "data/TokenizadorSql.h"
#include "data/TraductorSql.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"
#include "support/TablaPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <random>

namespace teso {
namespace {

using prueba::Fila;

Fila Agente(double tipo, double numero, const std::string& cuil) {
    return {{"CODEMP", Valor("P60004")},
            {"TIPODOC", Valor(tipo)},
            {"NRODOC", Valor(numero)},
            {"CUIL", Valor(cuil)},
            {"APENOM", Valor("AGENTE " + cuil)}};
}

Fila Cargo(double tipo, double numero, double cargo, double arovt, const std::string& decretos = "1234/98DC0567/02") {
    return {{"CODEMP", Valor("P60004")},
            {"TIPODOC", Valor(tipo)},
            {"NRODOC", Valor(numero)},
            {"NCARGO", Valor(cargo)},
            {"AROVT", Valor(arovt)},
            {"AROTS", Valor(0.0)},
            {"FINGEMP", Valor(Fecha{1990, 3, 1})},
            {"FECBAJA", Valor(Fecha{2002, 12, 31})},
            {"CARGO", Valor(decretos)},
            {"ENCPREV", Valor("01")}};
}

Fila Salario(double tipo, double numero, double cargo, const std::string& regimen, const std::string& concepto,
             double importe) {
    return {{"CODEMP", Valor("P60004")}, {"TIPODOC", Valor(tipo)},       {"NRODOC", Valor(numero)},
            {"NCARGO", Valor(cargo)},    {"ENCPREV", Valor(regimen)},    {"TIPCONC", Valor(concepto)},
            {"IMPORTE", Valor(importe)}, {"CODCEMP", Valor("A1B2C3D4")}, {"PERLIQ", Valor("2002/12")}};
}

class SentenciasTest : public ::testing::Test {
protected:
    prueba::CarpetaTemporal raiz;
    std::filesystem::path datos = raiz.Sub("da'tos");  // a quote in the path must not matter
    std::filesystem::path programa = raiz.Sub("programa");
    prueba::DialogosGuionados dialogos;
    Apertura base{dialogos};
    std::string D = datos.string() + "/";

    void SetUp() override {
        prueba::CrearTablaEntrada(datos, "DATOSEMP", {{{"CODEMP", Valor("P60004")}, {"NOMEMP", Valor("ENTE")}}});
        prueba::CrearTablaEntrada(datos, "AFILIADO",
                                  {Agente(1, 3000, "20000030009"), Agente(2, 77, "27000000779"),
                                   Agente(1, 3000, "20000030009"), Agente(1, 1500, "20000015000")});
        prueba::CrearTablaEntrada(datos, "REVISTA",
                                  {Cargo(1, 3000, 1, 5), Cargo(1, 3000, 2, 7), Cargo(2, 77, 1, 3), Cargo(9, 9999, 1, 0),
                                   Cargo(1, 1500, 1, 2)});
        prueba::CrearTablaEntrada(datos, "SALARIO",
                                  {Salario(1, 3000, 1, "01", "RSA", 100), Salario(1, 3000, 1, "01", "rsa", 50),
                                   Salario(1, 3000, 1, "01", "LIQ", 0), Salario(1, 3000, 1, "01", "XXX", 7),
                                   Salario(1, 3000, 1, "2", "RSA", 1), Salario(2, 77, 1, "01", "LIQ", 0)});
        for (const auto& modelo : DisenoTablas::Modelos()) {
            std::string error;
            ASSERT_TRUE(EscritorDbf::Crear(programa / modelo.archivo, modelo.campos, error)) << error;
        }
        std::filesystem::create_directories(programa / "ENVIOS");
    }

    void Ejecutar(const std::string& sentencia) {
        base.Ejecutar(sentencia);
        ASSERT_EQ(base.NroError(), 0) << base.DescError() << "\n" << sentencia;
    }

    std::vector<Fila> Tabla(const std::filesystem::path& ruta) { return prueba::LeerTabla(ruta); }
    std::string In(const std::filesystem::path& carpeta) {
        return " IN " + LiteralSql(carpeta.string()) + " 'DBASE IV;' ";
    }
};

TEST_F(SentenciasTest, TablasDeTransferenciaAgrupanEnOrden) {
    base.BaseDBF(programa.string());
    Ejecutar("CREATE TABLE [AFITRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, CANTIDAD DOUBLE);");
    Ejecutar("INSERT INTO [AFITRANS.DBF] SELECT TIPODOC, NRODOC,COUNT(*) AS CANTIDAD FROM [AFILIADO.DBF] IN " +
             LiteralSql(D) + " 'DBASE IV;' GROUP BY TIPODOC, NRODOC;");
    EXPECT_EQ(base.Registros_Afectados(), 3);
    const auto afi = Tabla(programa / "AFITRANS.DBF");
    ASSERT_EQ(afi.size(), 3U);
    EXPECT_EQ(afi[0].at("NRODOC"), Valor(1500));
    EXPECT_EQ(afi[1].at("NRODOC"), Valor(3000));
    EXPECT_EQ(afi[1].at("CANTIDAD"), Valor(2));
    EXPECT_EQ(afi[2].at("TIPODOC"), Valor(2));

    Ejecutar("CREATE TABLE [REVTRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, NCARGO DOUBLE, CANTIDAD DOUBLE);");
    Ejecutar("INSERT INTO [REVTRANS.DBF] SELECT TIPODOC, NRODOC, NCARGO,COUNT(*) AS CANTIDAD FROM [REVISTA.DBF] IN '" +
             D.substr(0, D.find('\'')) + "''" + D.substr(D.find('\'') + 1) +
             "' 'DBASE IV;' GROUP BY TIPODOC, NRODOC, NCARGO;");
    EXPECT_EQ(Tabla(programa / "REVTRANS.DBF").size(), 5U);

    Ejecutar("CREATE TABLE [SALTRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, NCARGO DOUBLE);");
    Ejecutar("INSERT INTO [SALTRANS.DBF] SELECT TIPODOC, NRODOC, NCARGO FROM [SALARIO.DBF]" + In(datos) +
             "GROUP BY TIPODOC, NRODOC, NCARGO;");
    const auto sal = Tabla(programa / "SALTRANS.DBF");
    ASSERT_EQ(sal.size(), 2U);
    EXPECT_EQ(sal[0].at("NRODOC"), Valor(3000));

    Ejecutar(
        "CREATE TABLE [APPTRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, NCARGO DOUBLE, "
        "ECPREV DOUBLE, TRSA DOUBLE, CLIQ DOUBLE, CANTREG DOUBLE);");
    Ejecutar(
        "INSERT INTO [APPTRANS.DBF] SELECT TIPODOC, NRODOC, NCARGO, VAL(ENCPREV) AS ECPREV, "
        "SUM(IMPORTE*ABS(CINT(TIPCONC='RSA'))) AS TRSA, SUM(ABS(CINT(TIPCONC='LIQ'))) AS CLIQ, "
        "COUNT(*) AS CANTREG FROM [SALARIO.DBF]" +
        In(datos) + "GROUP BY TIPODOC, NRODOC, NCARGO, VAL(ENCPREV);");
    const auto app = Tabla(programa / "APPTRANS.DBF");
    ASSERT_EQ(app.size(), 3U);
    // Regime "01" and "2" of the same post are two groups; "rsa" counts as RSA.
    EXPECT_EQ(app[0].at("ECPREV"), Valor(1));
    EXPECT_EQ(app[0].at("CANTREG"), Valor(4));
    EXPECT_EQ(app[0].at("CLIQ"), Valor(1));
    EXPECT_EQ(app[0].at("TRSA"), Valor(150));
    EXPECT_EQ(app[1].at("ECPREV"), Valor(2));
    EXPECT_EQ(app[1].at("TRSA"), Valor(1));
    EXPECT_EQ(app[2].at("TIPODOC"), Valor(2));

    Ejecutar("CREATE INDEX AFI ON [AFITRANS.DBF]([TIPODOC], [NRODOC]);");
    Ejecutar("CREATE INDEX REV ON [REVTRANS.DBF]([TIPODOC], [NRODOC], [NCARGO]);");
    Ejecutar("CREATE INDEX SAL ON [SALTRANS.DBF]([TIPODOC], [NRODOC], [NCARGO]);");
    base.TablaDBF("AFITRANS");
    base.Indice("AFI");
    ASSERT_TRUE(base.Apertura_Ok());
    EXPECT_TRUE(base.reg()->Buscar({Valor(2), Valor(77)}));
    EXPECT_FALSE(base.reg()->Buscar({Valor(9), Valor(9999)}));
}

TEST_F(SentenciasTest, CintDeUnaComparacionEsMenosUno) {
    base.BaseDBF(datos.string());
    base.ConsultaDBF("SELECT CINT(TIPCONC='LIQ') AS V, CINT(2.5) AS R FROM [SALARIO.DBF] WHERE NRODOC = 77");
    ASSERT_TRUE(base.Apertura_Ok());
    EXPECT_EQ(base.reg()->Campo("V"), Valor(-1));
    EXPECT_EQ(base.reg()->Campo("R"), Valor(2));
}

TEST_F(SentenciasTest, AntiguedadesPorAgenteEnPrevioin) {
    std::filesystem::copy_file(programa / "REVMODEL.DBF", programa / "PREVIOIN.DBF");
    base.BaseDBF(programa.string());
    Ejecutar(
        "INSERT INTO [PREVIOIN.DBF] SELECT TIPODOC, NRODOC, AROVT AS XAROVT, AROTS AS XAROTS FROM [REVISTA.DBF] IN " +
        LiteralSql(D) + " 'DBASE IV;' GROUP BY TIPODOC, NRODOC, AROVT, AROTS;");
    const auto previo = Tabla(programa / "PREVIOIN.DBF");
    ASSERT_EQ(previo.size(), 5U);
    EXPECT_EQ(previo[1].at("NRODOC"), Valor(3000));
    EXPECT_EQ(previo[1].at("XAROVT"), Valor(5));
    EXPECT_EQ(previo[2].at("XAROVT"), Valor(7));
}

TEST_F(SentenciasTest, IndiceDeSalarioYUnionOrdenadaPorCuil) {
    base.BaseDBF(D);
    Ejecutar("CREATE INDEX INDSALA ON [SALARIO.DBF] ([TIPODOC],[NRODOC],[CODCEMP])");
    base.TablaDBF("SALARIO.DBF");
    base.Indice("INDSALA");
    ASSERT_TRUE(base.Apertura_Ok());
    EXPECT_EQ(base.CantidadRegistros(), 6);

    base.ConsultaDBF(
        "SELECT AFILIADO.CUIL, AFILIADO.APENOM, REVISTA.FINGEMP, REVISTA.FECBAJA, REVISTA.CARGO, "
        "REVISTA.ENCPREV FROM AFILIADO INNER JOIN REVISTA ON AFILIADO.TIPODOC=REVISTA.TIPODOC AND "
        "AFILIADO.NRODOC=REVISTA.NRODOC ORDER BY AFILIADO.CUIL");
    ASSERT_TRUE(base.Apertura_Ok());
    std::vector<std::string> cuils;
    for (auto* r = base.reg(); !r->AlFinal(); r->MoverSiguiente()) cuils.push_back(r->Campo("CUIL").Texto());
    // The agent twice in AFILIADO doubles its posts; the post of agent 9/9999 has no agent.
    EXPECT_EQ(cuils, (std::vector<std::string>{"20000015000", "20000030009", "20000030009", "20000030009",
                                               "20000030009", "27000000779"}));
    base.reg()->MoverPrimero();
    EXPECT_EQ(base.reg()->Campo("FINGEMP"), Valor(Fecha{1990, 3, 1}));
    EXPECT_EQ(base.reg()->Campos()[2].tipo, 8);
}

// A join asks for the key of the row before again, or for another key and then an earlier
// one, or for a null key: each row gets the agents of its own key.
TEST_F(SentenciasTest, UnionConClavesRepetidasAlternadasYNulas) {
    Fila sinDocumento = Salario(1, 1, 1, "01", "RSA", 5);
    sinDocumento.erase("NRODOC");
    prueba::CrearTablaEntrada(
        datos, "SALARIO",
        {Salario(1, 3000, 1, "01", "RSA", 1), Salario(1, 3000, 1, "01", "RSA", 2), Salario(2, 77, 1, "01", "RSA", 3),
         Salario(1, 3000, 1, "01", "RSA", 4), sinDocumento, Salario(1, 3000, 1, "01", "RSA", 6),
         Salario(5, 5, 1, "01", "RSA", 7), Salario(1, 1500, 1, "01", "RSA", 8)});
    base.BaseDBF(D);
    base.ConsultaDBF(
        "SELECT SALARIO.IMPORTE, AFILIADO.CUIL FROM SALARIO LEFT JOIN AFILIADO ON "
        "SALARIO.TIPODOC=AFILIADO.TIPODOC AND SALARIO.NRODOC=AFILIADO.NRODOC");
    ASSERT_TRUE(base.Apertura_Ok()) << base.DescError();
    std::vector<std::string> filas;
    for (auto* r = base.reg(); !r->AlFinal(); r->MoverSiguiente())
        filas.push_back(r->Campo("IMPORTE").ComoTexto() + ":" + r->Campo("CUIL").ComoTexto());
    // Agent 1/3000 is twice in AFILIADO.
    EXPECT_EQ(filas, (std::vector<std::string>{"1:20000030009", "1:20000030009", "2:20000030009", "2:20000030009",
                                               "3:27000000779", "4:20000030009", "4:20000030009", "5:", "6:20000030009",
                                               "6:20000030009", "7:", "8:20000015000"}));
}

TEST_F(SentenciasTest, TablasFinalesEnOtraCarpetaConUnionIzquierda) {
    const auto envios = programa / "ENVIOS";
    for (const std::string tabla : {"DEMFINAL", "AFIFINAL", "REVFINAL", "SALFINAL"})
        std::filesystem::copy_file(programa / (tabla + ".DBF"), envios / (tabla + ".DBF"));
    std::filesystem::copy_file(programa / "REVMODEL.DBF", datos / "RVPREVIO.DBF");
    base.BaseDBF(D);
    Ejecutar(
        "INSERT INTO [RVPREVIO.DBF] SELECT TIPODOC, NRODOC, AROVT AS XAROVT, AROTS AS XAROTS FROM [REVISTA.DBF] "
        "GROUP BY TIPODOC, NRODOC, AROVT, AROTS;");
    const std::string destino = " IN " + LiteralSql(programa.string() + "/ENVIOS") + " 'DBASE IV;' ";

    Ejecutar("INSERT INTO [DEMFINAL.DBF]" + destino + "SELECT * FROM [DATOSEMP.DBF];");
    EXPECT_EQ(base.Registros_Afectados(), 1);
    Ejecutar(
        "INSERT INTO [AFIFINAL.DBF]" + destino +
        "SELECT AFILIADO.CODEMP, AFILIADO.TIPODOC, AFILIADO.NRODOC, AFILIADO.CUIL, AFILIADO.APENOM, "
        "AFILIADO.DOMICILIO, AFILIADO.LOCALIDAD, AFILIADO.CODPOSTAL, AFILIADO.FECNAC, AFILIADO.NACIONA, "
        "AFILIADO.SEXO, AFILIADO.ESTCIVIL, AFILIADO.ESTUAFI, AFILIADO.PROFE, AFILIADO.CANTHIJOS, "
        "RVPREVIO.XAROVT, RVPREVIO.XAROTS FROM AFILIADO LEFT JOIN RVPREVIO ON AFILIADO.TIPODOC=RVPREVIO.TIPODOC AND "
        "AFILIADO.NRODOC=RVPREVIO.NRODOC");
    EXPECT_EQ(base.Registros_Afectados(), 6);  // 3000 twice, each with two seniorities
    Ejecutar("INSERT INTO [REVFINAL.DBF]" + destino +
             "SELECT REVISTA.CODEMP, AFILIADO.CUIL, REVISTA.NCARGO, REVISTA.NROLEG, REVISTA.FINGEMP, REVISTA.FECBAJA, "
             "REVISTA.REGEST, REVISTA.ENCPREV, REVISTA.MODREV, REVISTA.AGRUP, REVISTA.CATRE, REVISTA.CATFU, "
             "REVISTA.CARGO, REVISTA.FECPOS, REVISTA.REGH, REVISTA.FORPAGO FROM REVISTA LEFT JOIN AFILIADO ON "
             "REVISTA.TIPODOC=AFILIADO.TIPODOC AND REVISTA.NRODOC=AFILIADO.NRODOC");
    Ejecutar("INSERT INTO [SALFINAL.DBF]" + destino +
             "SELECT SALARIO.CODEMP, AFILIADO.CUIL, SALARIO.NCARGO, SALARIO.PERLIQ, SALARIO.NUMLIQ, SALARIO.TIPOLIQ, "
             "SALARIO.TIPDJUR, SALARIO.CODCOVT, SALARIO.CODCEMP, SALARIO.TIPCONC, SALARIO.DESCRI, SALARIO.IMPORTE "
             "FROM SALARIO LEFT JOIN AFILIADO ON SALARIO.TIPODOC=AFILIADO.TIPODOC AND SALARIO.NRODOC=AFILIADO.NRODOC");

    const auto dem = Tabla(envios / "DEMFINAL.DBF");
    ASSERT_EQ(dem.size(), 1U);
    EXPECT_EQ(dem[0].at("NOMEMP"), Valor("ENTE"));
    const auto rev = Tabla(envios / "REVFINAL.DBF");
    ASSERT_EQ(rev.size(), 7U);  // the agent twice in AFILIADO doubles its two posts
    int sinCuil = 0;
    for (const auto& fila : rev) sinCuil += fila.at("CUIL").EsNulo() ? 1 : 0;
    EXPECT_EQ(sinCuil, 1);
    const auto sal = Tabla(envios / "SALFINAL.DBF");
    ASSERT_EQ(sal.size(), 11U);
    EXPECT_EQ(sal.back().at("CUIL"), Valor("27000000779"));
    EXPECT_EQ(sal.front().at("IMPORTE"), Valor(100));
}

std::string Bytes(const std::filesystem::path& ruta) {
    std::ifstream archivo(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
}

/// Whether the engine leaves a statement to be run over the files.
bool SinMotor(const std::string& sentencia) {
    std::string error;
    const auto tokens = TokenizarSql(sentencia, error);
    return tokens && (TraductorSql::LeerCopiaConUnion(*tokens) || TraductorSql::LeerAgrupacion(*tokens));
}

/// The two tables a statement writes, once over the files and once through the engine.
void CrearDestinos(const std::filesystem::path& carpeta, const std::vector<CampoDbf>& campos) {
    prueba::CrearTabla(carpeta / "DIRECTO.DBF", campos, {});
    prueba::CrearTabla(carpeta / "MOTOR.DBF", campos, {});
}

/// A copy with a left join is run over the files without the engine; the engine itself runs
/// the same join when its ON clause is in parentheses. Both must write the same bytes, for
/// every kind of value a table may hold and every way a key may match.
class CopiaConUnionTest : public SentenciasTest {
protected:
    std::vector<CampoDbf> principal{
        {"K1", 'N', 5, 0, 0}, {"K2", 'C', 4, 0, 0}, {"VN", 'N', 8, 2, 0}, {"VC", 'C', 6, 0, 0}, {"VD", 'D', 8, 0, 0}};
    std::vector<CampoDbf> secundaria{
        {"K1", 'N', 5, 0, 0}, {"K2", 'C', 4, 0, 0}, {"WC", 'C', 5, 0, 0}, {"WD", 'D', 8, 0, 0}, {"WN", 'N', 6, 1, 0}};
    std::vector<CampoDbf> destino{{"VC", 'C', 6, 0, 0}, {"K1", 'N', 6, 0, 0},    {"WN", 'N', 9, 3, 0},
                                  {"VN", 'N', 8, 2, 0}, {"EXTRA", 'C', 3, 0, 0}, {"VD", 'D', 8, 0, 0},
                                  {"WC", 'C', 5, 0, 0}, {"WD", 'D', 8, 0, 0}};
    static constexpr const char* kColumnas = "SELECT P.VC, P.K1, S.WN, P.VN, P.VD, S.WC, S.WD FROM P LEFT JOIN S ON ";

    void SetUp() override {
        SentenciasTest::SetUp();
        const auto p = [](Valor k1, Valor k2, double vn, const std::string& vc) {
            return Fila{{"K1", std::move(k1)},
                        {"K2", std::move(k2)},
                        {"VN", Valor(vn)},
                        {"VC", Valor(vc)},
                        {"VD", Valor(Fecha{2002, 12, 31})}};
        };
        const auto s = [](Valor k1, Valor k2, const std::string& wc, double wn) {
            return Fila{{"K1", std::move(k1)},
                        {"K2", std::move(k2)},
                        {"WC", Valor(wc)},
                        {"WD", Valor(Fecha{1990, 3, 1})},
                        {"WN", Valor(wn)}};
        };
        prueba::CrearTabla(
            datos / "P.DBF", principal,
            {p(1, "ab", 1.5, "uno"), p(1, "ab", -0.25, "dos"), p(2, "x", 3, "tres"), p(1, "AB", 4, "cuatro"),
             p(Valor(), "ab", 5, "cinco"), p(3, "zz", 6, "seis"), p(0, "c", 7, "siete"), p(2, "x", 8, "ocho"),
             p(4, "del", 9, "nueve"), p(1, "ab", 10, "diez")},
            {8});
        prueba::CrearTabla(datos / "S.DBF", secundaria,
                           {s(1, "AB", "s1", 0.5), s(2, "x", "s2", -1), s(1, "aB", "s3", 9999.9), s(0, "C", "s4", 2),
                            s(3, "zz", "s5", 3), s(4, "del", "s6", 4), s(2, "X", "s7", 5)},
                           {4});
        // What other programs leave in a table: a number written to the left, an unreadable
        // number, a zero with a sign, a blank date, a text ending in NUL bytes.
        prueba::CambiarCrudo(datos / "P.DBF", 2, "VN", "3.5     ");
        prueba::CambiarCrudo(datos / "P.DBF", 5, "VN", "***");
        prueba::CambiarCrudo(datos / "S.DBF", 3, "K1", "-0");
        prueba::CambiarCrudo(datos / "S.DBF", 1, "WD", "        ");
        prueba::CambiarCrudo(datos / "P.DBF", 3, "VC", std::string("cu\0\0\0\0", 6));
        CrearDestinos(datos, destino);
        base.BaseDBF(D);
    }
};

TEST_F(CopiaConUnionTest, EscribeLoMismoQueElMotor) {
    for (const std::string on : {"P.K1=S.K1 AND P.K2=S.K2", "S.K2=P.K2", "P.K1=S.K1"}) {
        const std::string directa = std::string("INSERT INTO [DIRECTO.DBF] ") + kColumnas + on;
        const std::string motor = std::string("INSERT INTO [MOTOR.DBF] ") + kColumnas + "(" + on + ")";
        ASSERT_TRUE(SinMotor(directa));
        ASSERT_FALSE(SinMotor(motor));
        Ejecutar(directa);
        const long directas = base.Registros_Afectados();
        Ejecutar(motor);
        EXPECT_EQ(directas, base.Registros_Afectados()) << on;
        EXPECT_GT(directas, 9) << on;  // keys matched more than once
        EXPECT_EQ(Bytes(datos / "DIRECTO.DBF"), Bytes(datos / "MOTOR.DBF")) << on;
    }
}

TEST_F(CopiaConUnionTest, UnValorQueNoCabeFallaComoEnElMotorSinEscribirNada) {
    destino[2] = {"WN", 'N', 3, 0, 0};  // 9999.9 does not fit
    prueba::CrearTabla(datos / "DIRECTO.DBF", destino, {{{"VC", Valor("antes")}}});
    prueba::CrearTabla(datos / "MOTOR.DBF", destino, {{{"VC", Valor("antes")}}});
    const std::string on = "P.K1=S.K1 AND P.K2=S.K2";
    base.Ejecutar(std::string("INSERT INTO [DIRECTO.DBF] ") + kColumnas + on);
    const int numero = base.NroError();
    const std::string descripcion = base.DescError();
    base.Ejecutar(std::string("INSERT INTO [MOTOR.DBF] ") + kColumnas + "(" + on + ")");
    EXPECT_NE(numero, 0);
    EXPECT_EQ(numero, base.NroError());
    EXPECT_EQ(descripcion, base.DescError());
    EXPECT_NE(descripcion.find("WN"), std::string::npos) << descripcion;
    EXPECT_EQ(Bytes(datos / "DIRECTO.DBF"), Bytes(datos / "MOTOR.DBF"));
    EXPECT_EQ(Tabla(datos / "DIRECTO.DBF").size(), 1U);
}

/// A grouping by number fields with its count is run over the files without the engine; the
/// engine itself runs it when a grouping field is in parentheses. Both must write the same
/// bytes: the same keys, counts and order, nulls and unreadable numbers included.
class AgrupacionTest : public SentenciasTest {
protected:
    std::vector<CampoDbf> origen{{"A", 'N', 5, 0, 0}, {"B", 'N', 8, 2, 0}, {"T", 'C', 3, 0, 0}, {"C", 'F', 6, 1, 0}};
    std::vector<CampoDbf> destino{{"CUANTOS", 'N', 5, 0, 0}, {"B", 'N', 32, 10, 0}, {"XA", 'N', 32, 10, 0}};

    void SetUp() override {
        SentenciasTest::SetUp();
        const auto f = [](Valor a, Valor b) {
            return Fila{{"A", std::move(a)}, {"B", std::move(b)}, {"T", Valor("x")}};
        };
        prueba::CrearTabla(datos / "O.DBF", origen,
                           {f(3, 1.5), f(1, 2), f(3, 1.5), f(Valor(), 2), f(-2, 0.25), f(1, 2), f(3, Valor()),
                            f(Valor(), 2), f(99999, -1234.5), f(1, 2.01), f(3, 1.5), f(1, 2)},
                           {5});
        // The same number written otherwise, and numbers that cannot be read.
        prueba::CambiarCrudo(datos / "O.DBF", 1, "B", "2.0     ");
        prueba::CambiarCrudo(datos / "O.DBF", 9, "A", "***");
        prueba::CambiarCrudo(datos / "O.DBF", 10, "B", "   1.500");
        CrearDestinos(datos, destino);
        base.BaseDBF(D);
    }

    void Comparar(const std::string& seleccion, const std::string& directa, const std::string& motor) {
        const std::string sinMotor =
            "INSERT INTO [DIRECTO.DBF] " + seleccion + " FROM [O.DBF] GROUP BY " + directa + ";";
        const std::string conMotor = "INSERT INTO [MOTOR.DBF] " + seleccion + " FROM [O.DBF] GROUP BY " + motor + ";";
        ASSERT_TRUE(SinMotor(sinMotor));
        ASSERT_FALSE(SinMotor(conMotor));
        Ejecutar(sinMotor);
        const long directas = base.Registros_Afectados();
        Ejecutar(conMotor);
        EXPECT_EQ(directas, base.Registros_Afectados()) << seleccion;
        EXPECT_EQ(Bytes(datos / "DIRECTO.DBF"), Bytes(datos / "MOTOR.DBF")) << seleccion;
    }
};

TEST_F(AgrupacionTest, EscribeLoMismoQueElMotor) {
    Comparar("SELECT A AS XA, B, COUNT(*) AS CUANTOS", "A, B", "(A), B");
    Comparar("SELECT B, A AS XA", "B, A", "(B), A");
    // The first statement's first row: the two records without A and with B 2 (the unreadable
    // A counts as null, with B 2.01 it is a group of its own).
    const auto filas = Tabla(datos / "DIRECTO.DBF");
    ASSERT_FALSE(filas.empty());
    EXPECT_TRUE(filas.front().at("XA").EsNulo());
    EXPECT_EQ(filas.front().at("B"), Valor(2));
    EXPECT_EQ(filas.front().at("CUANTOS"), Valor(2));
}

/// Thousands of groups whose keys differ in every byte of their numbers' codes (signs,
/// fractions, magnitudes from thousandths to millions, nulls) come out in the engine's order.
TEST_F(AgrupacionTest, MilesDeGruposEnElOrdenDelMotor) {
    std::mt19937 azar(17);
    const auto numero = [&azar](int nulos, double escala, double paso) {
        if (std::uniform_int_distribution<int>(0, 99)(azar) < nulos) return Valor();
        const double v = std::uniform_real_distribution<double>(-escala, escala)(azar);
        return Valor(std::round(v / paso) * paso + 0.0);  // no -0: the engine would run it
    };
    std::vector<Fila> filas;
    for (int i = 0; i < 4000; ++i)
        filas.push_back({{"A", numero(5, i % 3 == 0 ? 9999 : 40, 1)},
                         {"B", numero(5, i % 2 == 0 ? 9999 : 3, 0.01)},
                         {"T", Valor("x")}});
    prueba::CrearTabla(datos / "O.DBF", origen, filas, {5});
    Comparar("SELECT A AS XA, B, COUNT(*) AS CUANTOS", "A, B", "(A), B");
    Comparar("SELECT B, A AS XA", "B, A", "(B), A");
    EXPECT_GT(Tabla(datos / "DIRECTO.DBF").size(), 3000U);
}

TEST_F(AgrupacionTest, UnCeroConSignoLoAgrupaElMotor) {
    prueba::CambiarCrudo(datos / "O.DBF", 0, "A", "-0");
    prueba::CambiarCrudo(datos / "O.DBF", 2, "A", "0");
    const std::string sentencia =
        "INSERT INTO [DIRECTO.DBF] SELECT A AS XA, COUNT(*) AS CUANTOS FROM [O.DBF] GROUP BY A;";
    ASSERT_TRUE(SinMotor(sentencia));
    Ejecutar(sentencia);
    Ejecutar("INSERT INTO [MOTOR.DBF] SELECT A AS XA, COUNT(*) AS CUANTOS FROM [O.DBF] GROUP BY (A);");
    EXPECT_EQ(Bytes(datos / "DIRECTO.DBF"), Bytes(datos / "MOTOR.DBF"));
}

/// The grouping of the contributions check: keys read with VAL and sums of an amount over the
/// records of one kind of concept. The engine adds a group's amounts in the order of the
/// records, so amounts whose sum depends on that order show whether the files are read the same.
TEST_F(AgrupacionTest, SumasPorTipoDeConceptoComoElMotor) {
    const std::vector<CampoDbf> conceptos{
        {"A", 'N', 5, 0, 0}, {"E", 'C', 4, 0, 0}, {"G", 'C', 3, 0, 0}, {"F", 'N', 12, 2, 0}};
    const auto f = [](Valor a, const std::string& e, const std::string& g, Valor importe) {
        return Fila{{"A", std::move(a)}, {"E", Valor(e)}, {"G", Valor(g)}, {"F", std::move(importe)}};
    };
    prueba::CrearTabla(datos / "O.DBF", conceptos,
                       {f(1, "01", "RSA", 100000.1), f(1, "1", "rsa", 200000.2), f(1, "1.0", "RSA", -300000.3),
                        f(1, "01", "LIQ", 5), f(1, "1", "XXX", 7), f(1, "2", "RSA", 0.1), f(1, "2", "RSA", 0.2),
                        f(1, "2", "RSA", -0.3), f(Valor(), "", "RSA", 3), f(2, "x", "", 4), f(2, "x", "", Valor()),
                        f(2, "x", "RS", 8), f(2, " 3 ", "LIQ", Valor()), f(2, "x", "RSA", -0.3), f(2, "x", "RSA", 0.1),
                        f(2, "x", "RSA", 0.2), f(1, "01", "RSA", 9), f(3, "1e2", "Rsa", -2.5), f(4, "5", "", 6)},
                       {16});
    CrearDestinos(datos, {{"XA", 'N', 32, 10, 0},
                          {"EC", 'N', 32, 10, 0},
                          {"TRSA", 'N', 32, 10, 0},
                          {"CLIQ", 'N', 32, 10, 0},
                          {"CANTREG", 'N', 32, 10, 0}});
    const std::string seleccion =
        "SELECT A AS XA, VAL(E) AS EC, SUM(F*ABS(CINT(G='RSA'))) AS TRSA, SUM(ABS(CINT(G='LIQ'))) AS CLIQ, "
        "COUNT(*) AS CANTREG";
    Comparar(seleccion, "A, VAL(E)", "(A), VAL(E)");
    // Group 1/1 adds three amounts whose sum is not zero in the records' order; group 2/3 has
    // no amount for its one concept, so its sum of amounts is null.
    const auto filas = Tabla(datos / "DIRECTO.DBF");
    ASSERT_EQ(filas.size(), 7U);
    EXPECT_EQ(filas[1].at("EC"), Valor(1));
    EXPECT_EQ(filas[1].at("CANTREG"), Valor(5));
    EXPECT_EQ(filas[1].at("CLIQ"), Valor(1));
    EXPECT_NE(filas[1].at("TRSA"), Valor(0));
    EXPECT_TRUE(filas[4].at("TRSA").EsNulo());
    EXPECT_EQ(filas[4].at("CLIQ"), Valor(1));
    EXPECT_EQ(filas[4].at("CANTREG"), Valor(1));
    EXPECT_TRUE(filas[6].at("CLIQ").EsNulo());
    // A VAL of -0 is grouped with 0 by the engine.
    prueba::CambiarCrudo(datos / "O.DBF", 9, "E", "-0  ");
    Comparar(seleccion, "A, VAL(E)", "(A), VAL(E)");
}

/// Thousands of records counted and summed batch by batch: the groups come back across batches
/// (their sums go on where they were left), and deleted records leave gaps of every length in
/// the batches, at their edges too. The sums must be those of the engine, bit for bit.
TEST_F(AgrupacionTest, SumasDeMilesDeRegistrosConBorradosComoElMotor) {
    const std::vector<CampoDbf> conceptos{{"A", 'N', 5, 0, 0}, {"G", 'C', 3, 0, 0}, {"F", 'N', 12, 2, 0}};
    std::mt19937 azar(23);
    const std::array<const char*, 3> tipos = {"RSA", "LIQ", "XXX"};
    std::vector<Fila> filas;
    std::vector<int> borrados;
    for (int i = 0; i < 5000; ++i) {
        const int grupo = std::uniform_int_distribution<int>(0, 299)(azar);
        const double importe = std::uniform_int_distribution<int>(-99999, 99999)(azar) / 100.0;
        filas.push_back({{"A", Valor(grupo)},
                         {"G", Valor(tipos[static_cast<std::size_t>(i) % tipos.size()])},
                         {"F", Valor(importe)}});
        // Runs of deleted records from one to a hundred and thirty long, now and then.
        if (i % 97 == 0) {
            const int largo = 1 + i % 130;
            for (int j = 0; j < largo && i + j < 5000; ++j) borrados.push_back(i + j);
        }
    }
    std::sort(borrados.begin(), borrados.end());
    borrados.erase(std::unique(borrados.begin(), borrados.end()), borrados.end());
    prueba::CrearTabla(datos / "O.DBF", conceptos, filas, borrados);
    CrearDestinos(datos, {{"XA", 'N', 32, 10, 0}, {"TRSA", 'N', 32, 10, 0}, {"CANTREG", 'N', 32, 10, 0}});
    Comparar("SELECT A AS XA, SUM(F*ABS(CINT(G='RSA'))) AS TRSA, COUNT(*) AS CANTREG", "A", "(A)");
    long contados = 0;
    for (const auto& fila : Tabla(datos / "DIRECTO.DBF")) contados += static_cast<long>(fila.at("CANTREG").Numero());
    EXPECT_EQ(contados, 5000L - static_cast<long>(borrados.size()));
}

/// The greatest values of a group, as the seniorities of each agent are taken: nulls left out,
/// a group without any value null, negatives, one number written in two ways, deleted records,
/// and thousands of records in batches. The bytes must be the engine's, and also where a zero
/// with a sign leaves the statement to the engine.
TEST_F(AgrupacionTest, MayoresComoElMotor) {
    const std::vector<CampoDbf> antiguedades{
        {"A", 'N', 5, 0, 0}, {"V", 'N', 4, 0, 0}, {"S", 'N', 8, 2, 0}, {"F", 'F', 6, 1, 0}};
    std::mt19937 azar(29);
    std::vector<Fila> filas;
    std::vector<int> borrados;
    const auto talVez = [&azar](double valor) {
        return std::uniform_int_distribution<int>(0, 4)(azar) == 0 ? Valor() : Valor(valor);
    };
    for (int i = 0; i < 3000; ++i) {
        const int grupo = std::uniform_int_distribution<int>(0, 199)(azar);
        filas.push_back(
            {{"A", grupo % 50 == 7 ? Valor() : Valor(grupo)},
             {"V", talVez(std::uniform_int_distribution<int>(0, 40)(azar))},
             {"S", talVez(std::uniform_int_distribution<int>(-99999, 99999)(azar) / 100.0)},
             {"F", grupo == 13 ? Valor() : talVez(-std::uniform_int_distribution<int>(1, 999)(azar) / 10.0)}});
        if (i % 89 == 0) borrados.push_back(i);
    }
    // The largest value of group 0 deleted; a record that would be the greatest, deleted.
    filas.push_back({{"A", Valor(0)}, {"V", Valor(9999)}, {"S", Valor(99999.99)}, {"F", Valor(9999.9)}});
    borrados.push_back(static_cast<int>(filas.size()) - 1);
    prueba::CrearTabla(datos / "O.DBF", antiguedades, filas, borrados);
    prueba::CambiarCrudo(datos / "O.DBF", 2, "S", "  12.5  ");  // a number written otherwise
    prueba::CambiarCrudo(datos / "O.DBF", 4, "V", "x9");        // a number that does not read: null
    CrearDestinos(datos,
                  {{"XA", 'N', 32, 10, 0}, {"XV", 'N', 32, 10, 0}, {"XS", 'N', 32, 10, 0}, {"XF", 'N', 9, 2, 0}});
    const std::string seleccion = "SELECT A AS XA, MAX(V) AS XV, MAX(S) AS XS, MAX(F) AS XF";
    Comparar(seleccion, "A", "(A)");
    const auto grupos = Tabla(datos / "DIRECTO.DBF");
    ASSERT_GT(grupos.size(), 150U);
    EXPECT_TRUE(grupos.front().at("XA").EsNulo());
    const auto trece =
        std::find_if(grupos.begin(), grupos.end(), [](const Fila& f) { return f.at("XA") == Valor(13); });
    ASSERT_NE(trece, grupos.end());
    EXPECT_TRUE(trece->at("XF").EsNulo());
    for (const auto& grupo : grupos) {
        EXPECT_NE(grupo.at("XV"), Valor(9999));
        if (!grupo.at("XF").EsNulo()) {
            EXPECT_LT(grupo.at("XF").Numero(), 0);
        }
    }

    // A zero with a sign: the engine runs the statement, with the same result as always.
    prueba::CambiarCrudo(datos / "O.DBF", 6, "F", "  -0.0");
    CrearDestinos(datos,
                  {{"XA", 'N', 32, 10, 0}, {"XV", 'N', 32, 10, 0}, {"XS", 'N', 32, 10, 0}, {"XF", 'N', 9, 2, 0}});
    Comparar(seleccion, "A", "(A)");
}

TEST(AgrupacionSinMotor, SoloLaFormaQueSabeSumar) {
    const std::string destino = "INSERT INTO [D.DBF] SELECT A, ";
    EXPECT_TRUE(SinMotor(destino + "SUM(F*ABS(CINT(G='RSA'))) AS S FROM [O.DBF] GROUP BY A;"));
    EXPECT_TRUE(SinMotor(destino + "VAL(E) AS V, COUNT(*) AS C FROM [O.DBF] GROUP BY A, VAL(E);"));
    EXPECT_TRUE(SinMotor(destino + "MAX(F) AS M, COUNT(*) AS C FROM [O.DBF] GROUP BY A;"));
    // Any other sum or key would be computed wrongly by the files' grouping: the engine runs it.
    for (const std::string resto : {
             "SUM(F*ABS(CINT(G<>'RSA'))) AS S FROM [O.DBF] GROUP BY A;",
             "SUM(F) AS S FROM [O.DBF] GROUP BY A;",
             "SUM(F+ABS(CINT(G='RSA'))) AS S FROM [O.DBF] GROUP BY A;",
             "SUM(F*ABS(CINT(G='RSA')) AS S FROM [O.DBF] GROUP BY A;",
             "SUM(F*ABS(CINT(G=H))) AS S FROM [O.DBF] GROUP BY A;",
             "SUM(F*ABS(CINT(G='RSA'))) FROM [O.DBF] GROUP BY A;",
             "VAL(E) FROM [O.DBF] GROUP BY A, VAL(E);",
             "VAL(E) AS V FROM [O.DBF] GROUP BY A, E;",
             "E AS V FROM [O.DBF] GROUP BY A, VAL(E);",
             "COUNT(*) AS C, E FROM [O.DBF] GROUP BY A, E;",
             "COUNT(*) AS C, COUNT(*) AS K FROM [O.DBF] GROUP BY A;",
             "SUM(ABS(CINT(G='RSA'))) AS A FROM [O.DBF] GROUP BY A;",
             "MAX(F) FROM [O.DBF] GROUP BY A;",
             "MAX(F+1) AS M FROM [O.DBF] GROUP BY A;",
             "MAX(F) AS A FROM [O.DBF] GROUP BY A;",
             "MIN(F) AS M FROM [O.DBF] GROUP BY A;",
             "MAX(F) AS M, E FROM [O.DBF] GROUP BY A, E;",
         })
        EXPECT_FALSE(SinMotor(destino + resto)) << resto;
}

/// The persons' query of the declaration is run over the files; the engine runs the same query
/// when its ORDER BY is in parentheses. Both must give the same columns and rows in the same
/// order, whatever the tables hold.
class ConsultaConUnionTest : public SentenciasTest {
protected:
    static constexpr const char* kConsulta =
        "SELECT AFILIADO.CUIL, AFILIADO.APENOM, REVISTA.FINGEMP, REVISTA.FECBAJA, REVISTA.CARGO, REVISTA.NCARGO "
        "FROM AFILIADO INNER JOIN REVISTA ON AFILIADO.TIPODOC=REVISTA.TIPODOC AND "
        "AFILIADO.NRODOC=REVISTA.NRODOC ORDER BY ";

    struct Resultado {
        std::vector<std::pair<std::string, int>> columnas;
        std::vector<std::vector<Valor>> filas;
    };

    Resultado Recorrer(const std::string& orden) {
        Resultado resultado;
        base.RecorrerConsulta(kConsulta + orden, [&resultado](const FilaConsulta& fila) {
            if (resultado.columnas.empty())
                for (const auto& campo : fila.Campos()) resultado.columnas.emplace_back(campo.nombre, campo.tipo);
            resultado.filas.push_back(fila.Valores());
            return true;
        });
        EXPECT_EQ(base.NroError(), 0) << base.DescError();
        return resultado;
    }

    void Comparar() {
        ASSERT_TRUE(TraductorSql::LeerConsultaConUnion(*TokenizarSql(kConsulta + std::string("AFILIADO.CUIL"), error)));
        const Resultado directo = Recorrer("AFILIADO.CUIL");
        const Resultado motor = Recorrer("(AFILIADO.CUIL)");
        EXPECT_EQ(directo.columnas, motor.columnas);
        EXPECT_EQ(directo.filas, motor.filas);
    }

    std::string error;
};

TEST_F(ConsultaConUnionTest, DaLasFilasDelMotorEnSuOrden) {
    // Letters in either case and signs that fold differently to upper and to lower case, a text
    // that begins another, a blank one, agents without posts, with a blank key, or marked.
    prueba::CrearTablaEntrada(
        datos, "AFILIADO",
        {Agente(1, 30, "20b"), Agente(1, 10, "20A"), Agente(2, 77, "20_"), Agente(1, 20, "20"), Agente(1, 40, ""),
         Agente(1, 50, "19999"), Agente(1, 60, "30"), Agente(1, 0, "21"), Agente(1, 80, "1")},
        false, {8});
    prueba::CrearTablaEntrada(datos, "REVISTA",
                              {Cargo(1, 20, 2, 0), Cargo(1, 30, 1, 0), Cargo(1, 10, 1, 0), Cargo(1, 20, 1, 0),
                               Cargo(2, 77, 1, 0), Cargo(1, 40, 1, 0), Cargo(1, 20, 3, 0), Cargo(1, 30, 2, 0),
                               Cargo(1, 0, 1, 0), Cargo(1, 80, 1, 0), Cargo(1, 10, 9, 0)},
                              false, {10});
    prueba::CambiarCrudo(datos / "REVISTA.DBF", 8, "NRODOC", "-0");
    prueba::CambiarCrudo(datos / "AFILIADO.DBF", 5, "TIPODOC", "  ");
    prueba::CambiarCrudo(datos / "REVISTA.DBF", 3, "FECBAJA", "20021345");
    prueba::CambiarCrudo(datos / "REVISTA.DBF", 1, "FINGEMP", "        ");
    base.BaseDBF(D);
    Comparar();
    const Resultado directo = Recorrer("AFILIADO.CUIL");
    ASSERT_EQ(directo.filas.size(), 9U);
    EXPECT_TRUE(directo.filas.front().front().EsNulo());
    EXPECT_EQ(directo.filas[1].front(), Valor("20"));
}

TEST_F(ConsultaConUnionTest, LasFilasSalenIgualLeidasPorTandas) {
    std::vector<Fila> agentes;
    std::vector<Fila> cargos;
    for (int i = 0; i < 40; ++i) {
        agentes.push_back(Agente(1, (i * 17) % 40, std::to_string(1000 + (i * 23) % 40)));
        for (int c = 1; c <= 1 + i % 3; ++c) cargos.push_back(Cargo(1, (i * 29) % 40, c, 0));
    }
    prueba::CrearTablaEntrada(datos, "AFILIADO", agentes);
    prueba::CrearTablaEntrada(datos, "REVISTA", cargos);
    base.BaseDBF(D);
    const Resultado motor = Recorrer("(AFILIADO.CUIL)");
    ASSERT_EQ(motor.filas.size(), cargos.size());
    const auto consulta =
        TraductorSql::LeerConsultaConUnion(*TokenizarSql(kConsulta + std::string("AFILIADO.CUIL"), error));
    ASSERT_TRUE(consulta);
    // A batch of one agent, of a few, and of all.
    for (const std::size_t bytes : {std::size_t{1}, std::size_t{300}, ConsultaConUnion::kBytesPorTanda}) {
        std::vector<std::vector<Valor>> filas;
        std::vector<InfoCampo> campos;
        Latido latido;
        const auto hecha = ConsultaConUnion::Recorrer(
            *consulta, {datos / "AFILIADO.DBF", datos / "REVISTA.DBF"}, latido,
            [&filas](const FilaConsulta& fila) {
                filas.push_back(fila.Valores());
                return true;
            },
            campos, bytes);
        ASSERT_TRUE(hecha && hecha->Ok()) << bytes;
        EXPECT_EQ(filas, motor.filas) << bytes;
    }
}

TEST_F(ConsultaConUnionTest, DosAgentesConElMismoTextoLosOrdenaElMotor) {
    // More agents than posts: the engine then walks the posts and finds each one's agent, so
    // the rows of one text come in the posts' order, not the agents'.
    std::vector<Fila> agentes{Agente(1, 30, "27"), Agente(1, 10, "20"), Agente(2, 10, "20"), Agente(1, 20, "27")};
    for (int i = 0; i < 10; ++i) agentes.push_back(Agente(3, 100 + i, "40" + std::to_string(i)));
    prueba::CrearTablaEntrada(datos, "AFILIADO", agentes);
    prueba::CrearTablaEntrada(datos, "REVISTA",
                              {Cargo(1, 20, 1, 0), Cargo(2, 10, 5, 0), Cargo(1, 30, 1, 0), Cargo(1, 10, 1, 0),
                               Cargo(1, 20, 2, 0), Cargo(2, 10, 6, 0)});
    base.BaseDBF(D);
    Comparar();
}

TEST_F(SentenciasTest, SelectAsteriscoConCampoDeMasFallaNombrandoElCampo) {
    const auto envios = programa / "ENVIOS";
    std::filesystem::copy_file(programa / "DEMFINAL.DBF", envios / "DEMFINAL.DBF");
    auto campos = DisenoTablas::CamposDbf(DisenoTablas::Datosemp());
    campos.push_back({"TELEFONO", 'C', 10, 0, 0});
    std::filesystem::remove(datos / "DATOSEMP.DBF");
    prueba::CrearTabla(datos / "DATOSEMP.DBF", campos, {{{"CODEMP", Valor("P60004")}, {"TELEFONO", Valor("123")}}});
    base.BaseDBF(D);
    base.Ejecutar("INSERT INTO [DEMFINAL.DBF] IN " + LiteralSql(envios.string()) +
                  " 'DBASE IV;' SELECT * FROM [DATOSEMP.DBF];");
    EXPECT_NE(base.NroError(), 0);
    EXPECT_NE(base.DescError().find("TELEFONO"), std::string::npos) << base.DescError();
    EXPECT_TRUE(Tabla(envios / "DEMFINAL.DBF").empty());
}

TEST_F(SentenciasTest, ErroresDelMotorEnCastellanoNombranLaTabla) {
    base.BaseDBF(D);
    base.Ejecutar("INSERT INTO [NOESTA.DBF] SELECT * FROM [DATOSEMP.DBF];");
    EXPECT_NE(base.DescError().find("NOESTA"), std::string::npos);
    base.ConsultaDBF("SELECT NOEXISTE FROM [DATOSEMP.DBF]");
    EXPECT_NE(base.DescError().find("NOEXISTE"), std::string::npos);
    base.Ejecutar("CREATE TABLE [DATOSEMP.DBF] (A DOUBLE);");
    EXPECT_NE(base.DescError().find("DATOSEMP"), std::string::npos);
    EXPECT_NE(base.DescError().find("existe"), std::string::npos);
}

}  // namespace
}  // namespace teso

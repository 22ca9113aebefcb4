// The table door on real dBase files: opening, counting, marked records, indexes and key
// search, adding records, and the capture of engine errors.
#include "common/Texto.h"
#include "data/Apertura.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"
#include "support/TablaPrueba.h"

#include <gtest/gtest.h>

#include <chrono>

namespace teso {
namespace {

using prueba::CarpetaTemporal;
using prueba::DialogosGuionados;
using prueba::Fila;

// A two-field layout used by Crear: CODIGO is six characters of text and NUMERO is a five-digit
// number with no decimals.
const std::vector<CampoDbf> kCampos = {{"CODIGO", 'C', 6, 0, 0}, {"NUMERO", 'N', 5, 0, 0}};

// Row i counts from 1, so Filas(3) gives C1/1, C2/2 and C3/3. A count of 0 gives no rows, which
// makes an empty table.
std::vector<Fila> Filas(int cantidad) {
    std::vector<Fila> filas;
    for (int i = 1; i <= cantidad; ++i)
        filas.push_back({{"CODIGO", Valor("C" + std::to_string(i))}, {"NUMERO", Valor(i)}});
    return filas;
}

// Members are built in the order they are declared, so dialogos exists before base takes it. Each
// test gets its own temporary folder.
class AperturaTest : public ::testing::Test {
protected:
    CarpetaTemporal carpeta;
    DialogosGuionados dialogos;
    Apertura base{dialogos};

    // borrados lists 0-based record positions that are written with the deletion mark. For
    // example, {3, 7} out of 10 records marks the fourth and the eighth.
    void Crear(const std::string& nombre, int cantidad, const std::vector<int>& borrados = {}) {
        prueba::CrearTabla(carpeta.Ruta() / nombre, kCampos, Filas(cantidad), borrados);
    }
    // Counts the records from the current position of reg() to the end. It needs a table to be
    // open, because reg() is null after TablaDBF fails.
    int Visitados() {
        int visitados = 0;
        for (; !base.reg()->AlFinal(); base.reg()->MoverSiguiente()) ++visitados;
        return visitados;
    }
};

// An empty table and a missing table both leave Tabla_Ok false, but only the missing one sets
// reg() to null. Neither failure opens a dialog.
TEST_F(AperturaTest, TablaVaciaYTablaInexistenteParaTablaOk) {
    Crear("VACIA.DBF", 0);
    base.BaseDBF(carpeta.Texto() + "/");
    ASSERT_TRUE(base.Apertura_Ok());
    base.TablaDBF("VACIA");
    EXPECT_FALSE(base.Tabla_Ok());
    // The message is compared exactly, including its three leading spaces.
    EXPECT_EQ(base.Leyenda_Error, "   No hay Datos en dicha Tabla");
    EXPECT_EQ(base.CantidadRegistros(), 0);

    // Opening a second table on the same base replaces the first one; the failure here also resets
    // the count to 0.
    base.TablaDBF("NOESTA");
    EXPECT_FALSE(base.Tabla_Ok());
    EXPECT_NE(base.Leyenda_Error.find("NOESTA"), std::string::npos);
    EXPECT_EQ(base.reg(), nullptr);
    EXPECT_EQ(base.CantidadRegistros(), 0);
    EXPECT_TRUE(dialogos.llamadas.empty());
}

// After CantidadRegistros, the cursor is still on the only record, so Campo reads that record.
TEST_F(AperturaTest, CantidadDeUnRegistroQuedaEnEseRegistro) {
    Crear("UNO.DBF", 1);
    base.BaseDBF(carpeta.Texto());
    base.TablaDBF("UNO");
    EXPECT_TRUE(base.Tabla_Ok());
    EXPECT_EQ(base.CantidadRegistros(), 1);
    EXPECT_EQ(base.reg()->Campo("CODIGO"), Valor("C1"));
}

TEST_F(AperturaTest, RegistrosMarcadosCuentanPeroNoSeVisitan) {
    // The marked records still count toward the 10, but the walk visits only 8.
    Crear("DIEZ.DBF", 10, {3, 7});
    Crear("MARCADOS.DBF", 3, {0, 1, 2});
    base.BaseDBF(carpeta.Texto());
    base.TablaDBF("DIEZ");
    EXPECT_EQ(base.CantidadRegistros(), 10);
    EXPECT_EQ(Visitados(), 8);

    // When every record is marked, the count is 0 rather than 3, the cursor is already at the end
    // and Tabla_Ok is false.
    base.TablaDBF("MARCADOS");
    EXPECT_TRUE(base.reg()->AlFinal());
    EXPECT_EQ(base.CantidadRegistros(), 0);
    EXPECT_FALSE(base.Tabla_Ok());
}

TEST_F(AperturaTest, NombresDeTablaSinImportarExtensionNiMayusculas) {
    // The file is saved in lower case, and each of the four spellings below must open it.
    prueba::CrearTabla(carpeta.Ruta() / "salario.dbf", kCampos, Filas(2));
    base.BaseDBF(carpeta.Texto() + "/");
    for (const std::string nombre : {"SALARIO", "SALARIO.DBF", "salario", "Salario.Dbf"}) {
        base.TablaDBF(nombre);
        ASSERT_TRUE(base.Apertura_Ok()) << nombre;
        EXPECT_EQ(base.CantidadRegistros(), 2) << nombre;
    }
}

// Indice after a failed TablaDBF sets a different error number from the table's error. It shows
// one critical dialog that names the index, the last step taken, rather than the table.
TEST_F(AperturaTest, IndiceTrasTablaFallidaFallaYSeMuestraElUltimoPaso) {
    base.BaseDBF(carpeta.Texto());
    base.TablaDBF("NOESTA");
    const int errorTabla = base.NroError();
    base.Indice("AFI");
    EXPECT_NE(base.NroError(), 0);
    EXPECT_NE(base.NroError(), errorTabla);
    EXPECT_FALSE(base.Apertura_Ok());
    ASSERT_EQ(dialogos.llamadas.size(), 1U);
    EXPECT_EQ(dialogos.llamadas[0].titulo, " Error de Apertura");
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Critico);
    EXPECT_NE(dialogos.llamadas[0].texto.find("AFI"), std::string::npos);
}

// Creating the same index a second time fails. NroError and DescError record the failure, which
// names IDX, and the table still opens afterwards. The index file is written next to the table as
// TRANS.MDX.
TEST_F(AperturaTest, CrearIndiceExistenteFallaCapturadoYSeSigue) {
    Crear("TRANS.DBF", 3);
    base.BaseDBF(carpeta.Texto());
    base.Ejecutar("CREATE INDEX IDX ON [TRANS.DBF]([NUMERO]);");
    EXPECT_EQ(base.NroError(), 0) << base.DescError();
    base.Ejecutar("CREATE INDEX IDX ON [TRANS.DBF]([NUMERO]);");
    EXPECT_NE(base.NroError(), 0);
    EXPECT_NE(base.DescError().find("IDX"), std::string::npos);
    base.TablaDBF("TRANS");
    EXPECT_TRUE(base.Apertura_Ok());
    EXPECT_TRUE(std::filesystem::exists(carpeta.Ruta() / "TRANS.MDX"));
}

// The rows are stored unsorted. The index on TIPODOC, NRODOC and CODCEMP sorts them as (1,30,Z),
// (1,900,a), (2,500,A), (2,500,B), which gives the NRODOC order 30, 900, 500, 500.
TEST_F(AperturaTest, IndiceOrdenaYBuscaPorClaveConMarcador) {
    prueba::CrearTabla(carpeta.Ruta() / "SAL.DBF",
                       {{"TIPODOC", 'N', 2, 0, 0}, {"NRODOC", 'N', 9, 0, 0}, {"CODCEMP", 'C', 8, 0, 0}},
                       {{{"TIPODOC", Valor(2)}, {"NRODOC", Valor(500)}, {"CODCEMP", Valor("B")}},
                        {{"TIPODOC", Valor(1)}, {"NRODOC", Valor(900)}, {"CODCEMP", Valor("a")}},
                        {{"TIPODOC", Valor(2)}, {"NRODOC", Valor(500)}, {"CODCEMP", Valor("A")}},
                        {{"TIPODOC", Valor(1)}, {"NRODOC", Valor(30)}, {"CODCEMP", Valor("Z")}}});
    base.BaseDBF(carpeta.Texto());
    base.Ejecutar("CREATE INDEX INDSALA ON [SAL.DBF] ([TIPODOC],[NRODOC],[CODCEMP])");
    base.TablaDBF("SAL.DBF");
    base.Indice("INDSALA");
    ASSERT_TRUE(base.Apertura_Ok());
    std::vector<double> documentos;
    for (; !base.reg()->AlFinal(); base.reg()->MoverSiguiente())
        documentos.push_back(base.reg()->Campo("NRODOC").Numero());
    EXPECT_EQ(documentos, (std::vector<double>{30, 900, 500, 500}));

    auto* r = base.reg();
    r->MoverPrimero();
    r->MoverSiguiente();
    // The bookmark is taken on the second record in index order, the one with NRODOC 900, so IrA
    // can return to it after the searches move the cursor.
    const auto marca = r->Marca();
    // Buscar is given only the first two keys, and it stops on the first match in index order, the
    // record with CODCEMP "A".
    EXPECT_TRUE(r->Buscar({Valor(2), Valor(500)}));
    EXPECT_EQ(r->Campo("CODCEMP"), Valor("A"));
    // This search for a missing key returns false. The test does not rely on where the cursor is
    // left; IrA restores it.
    EXPECT_FALSE(r->Buscar({Valor(2), Valor(501)}));
    r->IrA(marca);
    EXPECT_EQ(r->Campo("NRODOC"), Valor(900));
}

TEST_F(AperturaTest, CamposConTipoYTamano) {
    prueba::CrearTablaEntrada(carpeta.Ruta(), "AFILIADO", {});
    base.BaseDBF(carpeta.Texto());
    base.TablaDBF("AFILIADO");
    const auto& campos = base.reg()->Campos();
    // AFILIADO, as built by CrearTablaEntrada, has 15 fields. The type codes are compared as the
    // raw numbers that Campos reports.
    ASSERT_EQ(campos.size(), 15U);
    EXPECT_EQ(campos[0].nombre, "CODEMP");
    EXPECT_EQ(campos[0].tipo, 10);
    EXPECT_EQ(campos[0].tamano, 6);
    EXPECT_EQ(campos[1].tipo, 7);
    EXPECT_EQ(campos[1].tamano, 8);
    EXPECT_EQ(campos[8].tipo, 8);
    EXPECT_EQ(campos[8].tamano, 8);
}

// The checks ask for fields by name, each from its own text, for every record: many texts at
// many addresses (some falling on one remembered slot), one text whose name changes in place,
// and names in lower case always find their own field.
TEST_F(AperturaTest, CampoPorNombreDesdeMuchosTextos) {
    // Builds 40 numeric fields, F0 to F39, and field Fi holds the value i.
    std::vector<CampoDbf> campos;
    Fila fila;
    for (int i = 0; i < 40; ++i) {
        const std::string nombre = "F" + std::to_string(i);
        campos.push_back({nombre, 'N', 4, 0, 0});
        fila[nombre] = Valor(i);
    }
    prueba::CrearTabla(carpeta.Ruta() / "ANCHA.DBF", campos, {fila});
    base.BaseDBF(carpeta.Texto());
    base.TablaDBF("ANCHA");
    const Registros& r = *base.reg();
    std::vector<std::string> nombres;
    // 25 copies of the 40 names make 1000 separate strings, each at its own address. k % 40 maps
    // each string back to its field.
    for (int copia = 0; copia < 25; ++copia)
        for (int i = 0; i < 40; ++i) nombres.push_back("F" + std::to_string(i));
    std::string cambiante;
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        for (std::size_t k = 0; k < nombres.size(); ++k) {
            const auto campo = static_cast<int>(k % 40);
            ASSERT_EQ(r.Campo(nombres[k]), Valor(campo)) << nombres[k] << " en la vuelta " << vuelta;
            // One string is reused for every name. Because 7 and 40 share no factor, (campo * 7) %
            // 40 reaches all 40 fields; for example, campo 6 asks for F2.
            cambiante = "F" + std::to_string((campo * 7) % 40);
            ASSERT_EQ(r.Campo(cambiante), Valor((campo * 7) % 40)) << cambiante;
            // The lower-case "f6" must return the value of F6.
            ASSERT_EQ(r.Campo("f" + std::to_string(campo)), Valor(campo));
        }
    }
    // F40 is one past the last field. An unknown name gives a null value, not a failure.
    EXPECT_TRUE(r.Campo("F40").EsNulo());
}

// One text whose address stays while its name changes to names of every length a field name
// may have, each differing from the one before in a single letter (the first, one between or
// the last): each asks for its own field.
TEST_F(AperturaTest, CampoPorNombreDeUnTextoQueCambiaDeNombre) {
    std::vector<CampoDbf> campos;
    Fila fila;
    std::vector<std::string> nombres;
    // For each length from 1 to 10, the names are all 'A's plus one name with a 'B' at each
    // position. Length 3 gives AAA, BAA, ABA and AAB, for 65 names in all; field i holds i.
    for (std::size_t largo = 1; largo <= 10; ++largo) {
        nombres.emplace_back(largo, 'A');
        for (std::size_t lugar = 0; lugar < largo; ++lugar) {
            std::string nombre(largo, 'A');
            nombre[lugar] = 'B';
            nombres.push_back(nombre);
        }
    }
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        campos.push_back({nombres[i], 'N', 4, 0, 0});
        fila[nombres[i]] = Valor(static_cast<double>(i));
    }
    prueba::CrearTabla(carpeta.Ruta() / "NOMBRES.DBF", campos, {fila});
    base.BaseDBF(carpeta.Texto());
    base.TablaDBF("NOMBRES");
    const Registros& r = *base.reg();
    std::string cambiante;
    // No name is longer than 10, so after reserving 16 every assign fits in the same buffer. The
    // check at the next ASSERT_EQ confirms that the address stays the same.
    cambiante.reserve(16);
    const char* const lugarDelTexto = cambiante.data();
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        for (std::size_t i = 0; i < nombres.size(); ++i) {
            cambiante.assign(nombres[i]);
            ASSERT_EQ(cambiante.data(), lugarDelTexto);
            ASSERT_EQ(r.Campo(cambiante), Valor(static_cast<double>(i))) << cambiante;
        }
    }
    // This name differs from the last one asked only in its final letter, and no field has it. It
    // must give null, not the field found for the previous name at the same address.
    cambiante.assign("AAAAAAAAAC");
    EXPECT_TRUE(r.Campo(cambiante).EsNulo());
}

TEST_F(AperturaTest, AgregarRegistrosYLeerlos) {
    Crear("NUEVA.DBF", 0);
    base.BaseDBF(carpeta.Texto());
    base.TablaDBF("NUEVA");
    auto* r = base.reg();
    for (int i = 1; i <= 3; ++i) {
        // Each new record is created with AgregarNuevo, filled with Asignar and saved with Grabar,
        // which returns false and fills error when it fails.
        ASSERT_TRUE(r->AgregarNuevo());
        ASSERT_TRUE(r->Asignar("CODIGO", Valor("N" + std::to_string(i))));
        ASSERT_TRUE(r->Asignar("NUMERO", Valor(i * 10)));
        std::string error;
        ASSERT_TRUE(r->Grabar(error)) << error;
    }
    // Reopening the table reads from the start. LeerTabla reads the file directly, apart from
    // base, to confirm that the last record written holds 30.
    base.TablaDBF("NUEVA");
    EXPECT_EQ(base.CantidadRegistros(), 3);
    EXPECT_EQ(base.reg()->Campo("CODIGO"), Valor("N1"));
    EXPECT_EQ(prueba::LeerTabla(carpeta.Ruta() / "NUEVA.DBF").back().at("NUMERO"), Valor(30));
}

// A missing folder makes BaseDBF fail with the folder named in DescError, and TablaDBF then fails
// as well. The apostrophe in "d'Angelo" does not stop the folder from opening.
TEST_F(AperturaTest, CarpetasInexistenteYConComilla) {
    base.BaseDBF(carpeta.Texto() + "/no_existe/");
    EXPECT_NE(base.NroError(), 0);
    EXPECT_NE(base.DescError().find("no_existe"), std::string::npos);
    base.TablaDBF("X");
    EXPECT_NE(base.NroError(), 0);

    const auto rara = carpeta.Sub("d'Angelo");
    prueba::CrearTabla(rara / "T.DBF", kCampos, Filas(2));
    base.BaseDBF(rara.string() + "/");
    EXPECT_EQ(base.NroError(), 0);
    base.TablaDBF("T");
    EXPECT_EQ(base.CantidadRegistros(), 2);
}

// A statement that takes a while keeps the caller's window alive: its heartbeat is called,
// and about every 50 ms, not at every engine step. The rows a query gives one by one are the
// rows its snapshot holds.
TEST_F(AperturaTest, ConsultaLargaLlamaAlLatidoYRecorrerDaLasMismasFilas) {
    // With NUMERO running from 1 to 3000, the self-join with A.NUMERO < B.NUMERO gives 3000 * 2999
    // / 2 = 4498500 pairs.
    Crear("GRANDE.DBF", 3000);
    int latidos = 0;
    // The heartbeat is registered before the query runs.
    base.AlEsperar([&] { ++latidos; });
    base.BaseDBF(carpeta.Texto());
    const auto inicio = std::chrono::steady_clock::now();
    long pares = 0;
    base.RecorrerConsulta(
        "SELECT COUNT(*) AS PARES FROM [GRANDE.DBF] AS A, [GRANDE.DBF] AS B WHERE A.NUMERO < B.NUMERO",
        [&](const FilaConsulta& fila) {
            pares = static_cast<long>(fila.Campo("PARES").Numero());
            return true;
        });
    const auto duracion = std::chrono::steady_clock::now() - inicio;
    ASSERT_TRUE(base.Apertura_Ok());
    EXPECT_EQ(pares, 3000L * 2999 / 2);
    // A heartbeat is required only when the query took at least 120 ms, so a fast run does not
    // fail. The upper bound allows one call per 50 ms plus one; for example, 400 ms allows at most
    // 9.
    if (duracion >= std::chrono::milliseconds(120)) {
        EXPECT_GE(latidos, 1);
    }
    EXPECT_LE(latidos, duracion / std::chrono::milliseconds(50) + 1);

    std::vector<std::string> uno;
    // NUMERO > 2990 selects 2991 to 3000, which is ten rows. Asking for the lower-case "codigo"
    // still finds the field.
    base.RecorrerConsulta("SELECT CODIGO FROM [GRANDE.DBF] WHERE NUMERO > 2990 ORDER BY NUMERO",
                          [&](const FilaConsulta& fila) {
                              uno.push_back(fila.Campo("codigo").ComoTexto());
                              return true;
                          });
    // ConsultaDBF opens the same query as records walked through reg(). Both ways must give the
    // same rows in the same order.
    base.ConsultaDBF("SELECT CODIGO FROM [GRANDE.DBF] WHERE NUMERO > 2990 ORDER BY NUMERO");
    ASSERT_TRUE(base.Apertura_Ok());
    std::vector<std::string> otro;
    for (; !base.reg()->AlFinal(); base.reg()->MoverSiguiente())
        otro.push_back(base.reg()->Campo("CODIGO").ComoTexto());
    EXPECT_EQ(uno, otro);
    EXPECT_EQ(uno.size(), 10U);
}

}  // namespace
}  // namespace teso

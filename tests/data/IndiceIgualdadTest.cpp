// The equality index of a join or a lookup: for every key, the records of that key in file
// order, whatever the spread of the keys (one record each, many of one key, none), and none
// of a record marked deleted or with a null key field. A join gives each record of its first
// table the records of its key, in whatever order it is asked.
#include "common/Latido.h"
#include "data/ArchivoDbf.h"
#include "data/UnionArchivos.h"
#include "data/ValorMotor.h"
#include "support/CarpetaTemporal.h"
#include "support/TablaPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace teso {
namespace {

const std::vector<CampoDbf> kCampos = {{"TIPO", 'N', 2, 0, 0}, {"NUMERO", 'N', 9, 0, 0}, {"NOMBRE", 'C', 6, 0, 0}};

TEST(IndiceIgualdad, DaLosRegistrosDeCadaClaveEnElOrdenDelArchivo) {
    const struct {
        const char* caso;
        int registros;
        int (*numero)(int);  ///< NUMERO of record i; negative: null
    } casos[] = {
        {"una clave cada uno", 70000, [](int i) { return static_cast<int>((i * 7919LL) % 70001); }},
        {"pocas claves repetidas", 30000, [](int i) { return (i * 31) % 7; }},
        {"una sola clave", 5000, [](int /*i*/) { return 42; }},
        {"de a pares y nulos", 40000, [](int i) { return i % 9 == 0 ? -1 : static_cast<int>((i * 104729LL) % 20000); }},
        {"ninguno", 0, [](int i) { return i; }},
    };
    for (const auto& caso : casos) {
        prueba::CarpetaTemporal carpeta;
        const auto ruta = carpeta.Ruta() / "T.DBF";
        std::vector<prueba::Fila> filas;
        std::vector<int> borrados;
        for (int i = 0; i < caso.registros; ++i) {
            prueba::Fila fila{{"TIPO", Valor(static_cast<double>(1 + i % 2))}, {"NOMBRE", Valor("N")}};
            if (caso.numero(i) >= 0) fila["NUMERO"] = Valor(static_cast<double>(caso.numero(i)));
            filas.push_back(std::move(fila));
            if (i % 101 == 50) borrados.push_back(i);
        }
        prueba::CrearTabla(ruta, kCampos, filas, borrados);
        std::string error;
        const auto archivo = ArchivoDbf::Abrir(ruta, error);
        ASSERT_TRUE(archivo) << error;

        // What a walk of the file gives, key by key.
        const std::vector<int> columnas = {archivo->IndiceCampo("TIPO"), archivo->IndiceCampo("NUMERO")};
        std::map<std::string, std::vector<std::uint32_t>> esperados;
        std::string clave;
        for (std::uint32_t r = 0; r < archivo->CantidadRegistros(); ++r)
            if (!archivo->Borrado(r) && ClaveDeFila(*archivo, r, columnas, clave)) esperados[clave].push_back(r);

        Latido latido;
        const IndiceIgualdad indice(*archivo, columnas, latido);
        std::vector<std::uint32_t> hallados;
        for (const auto& [buscada, registros] : esperados) {
            indice.Buscar(buscada, hallados);
            ASSERT_EQ(hallados, registros) << caso.caso;
        }
        // A key no record has.
        EXPECT_EQ(esperados.empty(), caso.registros == 0) << caso.caso;
        indice.Buscar(esperados.empty() ? std::string("x") : esperados.begin()->first + "x", hallados);
        EXPECT_TRUE(hallados.empty()) << caso.caso;
    }
}

// A join reads the key of the record it will be asked for next while it answers for this one:
// asked in file order (runs of one key, null keys, deleted records between), backwards and in
// no order at all, each record gets the records of its own key.
TEST(UnionArchivos, CadaRegistroTieneLosDeSuClaveSeaCualSeaElOrdenEnQueSePregunte) {
    prueba::CarpetaTemporal carpeta;
    const auto rutaA = carpeta.Ruta() / "A.DBF";
    const auto rutaB = carpeta.Ruta() / "B.DBF";
    const auto tabla = [](const std::filesystem::path& ruta, int registros, int (*numero)(int)) {
        std::vector<prueba::Fila> filas;
        std::vector<int> borrados;
        for (int i = 0; i < registros; ++i) {
            prueba::Fila fila{{"TIPO", Valor(1.0)}, {"NOMBRE", Valor("N")}};
            if (numero(i) >= 0) fila["NUMERO"] = Valor(static_cast<double>(numero(i)));
            filas.push_back(std::move(fila));
            if (i % 37 == 5 || i % 37 == 6) borrados.push_back(i);
        }
        prueba::CrearTabla(ruta, kCampos, filas, borrados);
    };
    tabla(rutaA, 3000, [](int i) { return i % 11 == 0 ? -1 : (i / 3) % 500; });  // runs of three, nulls
    tabla(rutaB, 2000, [](int i) { return i % 13 == 0 ? -1 : static_cast<int>((i * 7919LL) % 600); });

    UnionSql unionSql;
    unionSql.claves = {{"TIPO", "TIPO"}, {"NUMERO", "NUMERO"}};
    Latido latido;
    const auto tablas = UnionArchivos::Abrir(unionSql, rutaA, rutaB, latido);
    ASSERT_TRUE(tablas);
    const ArchivoDbf& a = tablas->Principal();
    const ArchivoDbf& b = tablas->Secundaria();
    const std::vector<int> columnas = {a.IndiceCampo("TIPO"), a.IndiceCampo("NUMERO")};
    std::map<std::string, std::vector<std::uint32_t>> deB;
    std::string clave;
    for (std::uint32_t r = 0; r < b.CantidadRegistros(); ++r)
        if (!b.Borrado(r) && ClaveDeFila(b, r, columnas, clave)) deB[clave].push_back(r);

    std::vector<std::uint32_t> vivos;
    for (std::uint32_t r = 0; r < a.CantidadRegistros(); ++r)
        if (!a.Borrado(r)) vivos.push_back(r);
    std::vector<std::uint32_t> alReves(vivos.rbegin(), vivos.rend());
    std::vector<std::uint32_t> salteados = vivos;
    std::shuffle(salteados.begin(), salteados.end(), std::mt19937(3));
    for (const auto* orden : {&vivos, &alReves, &salteados, &vivos}) {
        for (const std::uint32_t r : *orden) {
            const auto& pares = tablas->Pares(r);
            const bool conClave = ClaveDeFila(a, r, columnas, clave);
            const auto esperados = conClave && deB.contains(clave) ? deB.at(clave) : std::vector<std::uint32_t>();
            ASSERT_EQ(pares, esperados) << "registro " << r;
        }
    }
}

}  // namespace
}  // namespace teso

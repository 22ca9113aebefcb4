// A table walked through an index in memory, on a real file large enough that the reader lets
// its mapped pages go many times during the walk: every value comes back as written, and the
// order is the one the value comparison gives (nulls first, numbers by value, dates by date,
// texts without regard to letter case, equal keys in file order).
#include "common/Texto.h"
#include "data/ClavesIndice.h"
#include "data/RegistrosTabla.h"
#include "support/CarpetaTemporal.h"
#include "support/TablaPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace teso {
namespace {

const std::vector<CampoDbf> kCampos = {
    {"CLAVE", 'C', 8, 0, 0}, {"NUMERO", 'N', 12, 2, 0}, {"FECHA", 'D', 8, 0, 0}, {"ORDEN", 'N', 8, 0, 0}};

// Values drawn so that every kind of tie and null shows up among 20,000 records.
std::vector<prueba::Fila> Filas() {
    const std::vector<std::string> claves = {"b", "B", "a", "", "ab", "A", "ñ", "Z"};
    std::vector<prueba::Fila> filas;
    for (int i = 0; i < 20000; ++i) {
        prueba::Fila fila{{"ORDEN", Valor(static_cast<double>(i))}};
        const auto k = static_cast<std::size_t>((i * 7919) % 8);
        if (!claves[k].empty()) fila["CLAVE"] = Valor(texto::DesdeUtf8(claves[k]));
        if (i % 13 != 0) fila["NUMERO"] = Valor(static_cast<double>((i * 104729) % 997) / 4.0 - 100.0);
        if (i % 11 != 0) fila["FECHA"] = Valor(Fecha{1990 + (i * 31) % 30, 1 + (i % 12), 1 + (i * 17) % 28});
        filas.push_back(std::move(fila));
    }
    return filas;
}

TEST(IndiceEnMemoria, OrdenaComoLaComparacionDeValoresYLeeCadaValor) {
    prueba::CarpetaTemporal carpeta;
    const auto filas = Filas();
    prueba::CrearTabla(carpeta.Ruta() / "GRANDE.DBF", kCampos, filas);
    for (const std::vector<std::string>& clave :
         {std::vector<std::string>{"CLAVE", "NUMERO"}, {"FECHA"}, {"NUMERO", "FECHA", "CLAVE"}}) {
        std::string error;
        auto tabla = RegistrosTabla::Abrir(carpeta.Ruta() / "GRANDE.DBF", error);
        ASSERT_TRUE(tabla) << error;
        ASSERT_TRUE(tabla->SeleccionarIndice(clave, error)) << error;

        // The expected order: the written values sorted by the reference comparison.
        const auto valor = [&](std::size_t fila, const std::string& campo) {
            const auto it = filas[fila].find(campo);
            return it == filas[fila].end() ? Valor() : it->second;
        };
        std::vector<std::size_t> esperado(filas.size());
        std::iota(esperado.begin(), esperado.end(), 0);
        std::stable_sort(esperado.begin(), esperado.end(), [&](std::size_t a, std::size_t b) {
            for (const auto& campo : clave)
                if (const int c = CompararValores(valor(a, campo), valor(b, campo)); c != 0) return c < 0;
            return false;
        });

        std::size_t i = 0;
        for (tabla->MoverPrimero(); !tabla->AlFinal(); tabla->MoverSiguiente(), ++i) {
            ASSERT_LT(i, esperado.size());
            const std::size_t fila = esperado[i];
            ASSERT_EQ(tabla->Campo("ORDEN"), Valor(static_cast<double>(fila))) << "posición " << i;
            for (const char* campo : {"CLAVE", "NUMERO", "FECHA"})
                ASSERT_EQ(tabla->Campo(campo), valor(fila, campo)) << campo << " de la fila " << fila;
        }
        EXPECT_EQ(i, filas.size());

        // A key search lands on the first record of its key.
        const std::size_t medio = esperado[esperado.size() / 2];
        std::vector<Valor> buscada;
        for (const auto& campo : clave) buscada.push_back(valor(medio, campo));
        ASSERT_TRUE(tabla->Buscar(buscada));
        const auto primero = std::find_if(esperado.begin(), esperado.end(), [&](std::size_t f) {
            for (const auto& campo : clave)
                if (CompararValores(valor(f, campo), valor(medio, campo)) != 0) return false;
            return true;
        });
        EXPECT_EQ(tabla->Campo("ORDEN"), Valor(static_cast<double>(*primero)));
    }
}

const std::vector<CampoDbf> kCamposExtremos = {
    {"CORTO", 'C', 4, 0, 0}, {"LARGO", 'C', 50, 0, 0}, {"NUMERO", 'N', 20, 2, 0}, {"FECHA", 'D', 8, 0, 0}};
const std::vector<std::string> kCortos = {
    "ab", "AB", "aB", std::string("a\0b", 3), std::string("a\0", 2), "a", "\xF1", "\xD1", "\xFF", "b"};
const std::vector<double> kNumeros = {-0.001, 0.0, 0.004, -1e15, 1e15, 0.01, -0.01, 123456789.5, -123456789.5};

/// A table of texts that differ only in case, in a letter past the ASCII range or in a zero
/// byte, long texts, numbers written as "-0.00" (which read as zero), far apart and close
/// together, nulls of every field and marked records.
std::unique_ptr<ArchivoDbf> TablaExtrema(const std::filesystem::path& ruta) {
    std::mt19937 azar(23);
    std::vector<prueba::Fila> filas;
    std::vector<int> borrados;
    for (int i = 0; i < 5000; ++i) {
        prueba::Fila fila;
        if (azar() % 9 != 0) fila["CORTO"] = Valor(kCortos[azar() % kCortos.size()]);
        if (azar() % 9 != 0) fila["LARGO"] = Valor(std::string(40, 'x') + kCortos[azar() % kCortos.size()]);
        if (azar() % 9 != 0) fila["NUMERO"] = Valor(kNumeros[azar() % kNumeros.size()]);
        if (azar() % 9 != 0)
            fila["FECHA"] = Valor(Fecha{1 + static_cast<int>(azar() % 9999), 1 + static_cast<int>(azar() % 12), 1});
        if (azar() % 17 == 0) borrados.push_back(i);
        filas.push_back(std::move(fila));
    }
    prueba::CrearTabla(ruta, kCamposExtremos, filas, borrados);
    std::string error;
    auto archivo = ArchivoDbf::Abrir(ruta, error);
    EXPECT_TRUE(archivo) << error;
    return archivo;
}

std::vector<std::uint32_t> Vigentes(const ArchivoDbf& archivo) {
    std::vector<std::uint32_t> registros;
    for (std::uint32_t r = 0; r < archivo.CantidadRegistros(); ++r)
        if (!archivo.Borrado(r)) registros.push_back(r);
    return registros;
}

// The order of the keys as read from the file, for extreme values; long texts are sorted by
// comparison.
TEST(IndiceEnMemoria, OrdenIgualAlDeLaComparacionParaValoresExtremos) {
    prueba::CarpetaTemporal carpeta;
    const auto archivo = TablaExtrema(carpeta.Ruta() / "EXTREMOS.DBF");
    ASSERT_TRUE(archivo);
    ASSERT_EQ(ArchivoDbf::NumeroCrudo("-0.00").value_or(1.0), 0.0);

    for (const std::vector<int>& clave : {std::vector<int>{0, 2}, {1}, {2, 3, 0}, {3, 1}}) {
        std::vector<std::uint32_t> registros = Vigentes(*archivo);
        std::vector<std::uint32_t> esperado = registros;
        std::stable_sort(esperado.begin(), esperado.end(), [&](std::uint32_t a, std::uint32_t b) {
            for (const int campo : clave) {
                const auto c = static_cast<std::size_t>(campo);
                if (const int orden = CompararValores(archivo->Leer(a, c), archivo->Leer(b, c)); orden != 0)
                    return orden < 0;
            }
            return false;
        });
        Latido latido;
        const ClavesIndice claves(*archivo, clave, registros, latido);
        claves.Ordenar(registros, latido);
        EXPECT_EQ(registros, esperado) << "clave de " << clave.size() << " campos desde el " << clave.front();
    }
}

// A key byte is left out of the sort only when every record has the same one: here the first
// and the last records agree, the ones between differ from them (the years 2000 and 1872 in
// one bit of one byte of their codes, the texts in their second letter).
TEST(IndiceEnMemoria, UnByteQueDistingueRegistrosEntraEnElOrden) {
    prueba::CarpetaTemporal carpeta;
    const auto ruta = carpeta.Ruta() / "POCOS.DBF";
    const auto fila = [](double numero, int anio, const char* corto) {
        return prueba::Fila{
            {"NUMERO", Valor(numero)}, {"FECHA", Valor(Fecha{anio, 1, 1})}, {"CORTO", Valor(std::string(corto))}};
    };
    prueba::CrearTabla(
        ruta, kCamposExtremos,
        {fila(5, 2000, "AB"), fila(3, 1872, "AC"), fila(-2, 2000, "aa"), fila(1e6, 1872, "Ab"), fila(5, 2000, "AB")});
    std::string error;
    const auto archivo = ArchivoDbf::Abrir(ruta, error);
    ASSERT_TRUE(archivo) << error;
    for (const int campo : {0, 2, 3}) {
        std::vector<std::uint32_t> registros = Vigentes(*archivo);
        std::vector<std::uint32_t> esperado = registros;
        std::stable_sort(esperado.begin(), esperado.end(), [&](std::uint32_t a, std::uint32_t b) {
            const auto c = static_cast<std::size_t>(campo);
            return CompararValores(archivo->Leer(a, c), archivo->Leer(b, c)) < 0;
        });
        ASSERT_NE(esperado, registros);
        Latido latido;
        const ClavesIndice claves(*archivo, {campo}, registros, latido);
        claves.Ordenar(registros, latido);
        EXPECT_EQ(registros, esperado) << kCamposExtremos[static_cast<std::size_t>(campo)].nombre;
    }
}

// A search compares its keys with the kept ones without making values: the same answer as the
// value comparison for keys of every kind, the field's own and the others (a text against
// numbers and dates, a number against texts), nulls on either side, -0 and letter case.
TEST(IndiceEnMemoria, BusquedaComparaComoLaComparacionDeValores) {
    prueba::CarpetaTemporal carpeta;
    const auto archivo = TablaExtrema(carpeta.Ruta() / "EXTREMOS.DBF");
    ASSERT_TRUE(archivo);
    std::vector<Valor> buscadas = {Valor(),
                                   Valor(-0.0),
                                   Valor(1e15),
                                   Valor(0.004),
                                   Valor(Fecha{5000, 6, 1}),
                                   Valor(Fecha{1, 1, 1}),
                                   Valor(std::string("0")),
                                   Valor(std::string("01/01/0001")),
                                   Valor(std::string(40, 'X') + "AB"),
                                   Valor(std::string())};
    for (const auto& corto : kCortos) buscadas.emplace_back(corto);
    for (const double numero : kNumeros) buscadas.emplace_back(numero);
    const std::vector<std::uint32_t> registros = Vigentes(*archivo);
    Latido latido;
    const ClavesIndice claves(*archivo, {0, 1, 2, 3}, registros, latido);
    for (std::size_t j = 0; j < kCamposExtremos.size(); ++j)
        for (const std::uint32_t r : registros)
            for (const Valor& buscada : buscadas)
                ASSERT_EQ(claves.CompararCon(r, j, buscada), CompararValores(claves.ValorDe(r, j), buscada))
                    << kCamposExtremos[j].nombre << " del registro " << r << " contra '" << buscada.ComoTexto() << "'";
}

/// The keys of every record of `tabla` in its walking order, and the record each is.
struct Recorrido {
    std::vector<std::vector<Valor>> claves;
    std::vector<Valor> ordenes;
};

Recorrido Recorrer(RegistrosTabla& tabla, const std::vector<std::string>& clave) {
    Recorrido recorrido;
    for (tabla.MoverPrimero(); !tabla.AlFinal(); tabla.MoverSiguiente()) {
        std::vector<Valor> valores;
        for (const auto& campo : clave) valores.push_back(tabla.Campo(campo));
        recorrido.claves.push_back(std::move(valores));
        recorrido.ordenes.push_back(tabla.Campo("ORDEN"));
    }
    return recorrido;
}

/// What a search of the whole walking order answers for `buscada`: the record it lands on, or
/// null when no record has that key.
Valor Esperado(const Recorrido& recorrido, const std::vector<Valor>& buscada) {
    const auto comparar = [&](const std::vector<Valor>& claves) {
        for (std::size_t j = 0; j < buscada.size(); ++j)
            if (const int c = CompararValores(claves[j], buscada[j]); c != 0) return c;
        return 0;
    };
    const auto primero = std::partition_point(recorrido.claves.begin(), recorrido.claves.end(),
                                              [&](const auto& claves) { return comparar(claves) < 0; });
    if (primero == recorrido.claves.end() || comparar(*primero) != 0) return {};
    return recorrido.ordenes[static_cast<std::size_t>(primero - recorrido.claves.begin())];
}

// Searches one after another (ascending as a walk of another table asks them, descending,
// repeated, scattered, keys that no record has, beyond both ends, nulls) each land where a
// search of the whole order lands; also once records were added after the index was chosen.
TEST(IndiceEnMemoria, BusquedasSeguidasDanLoQueDaUnaBusquedaSola) {
    prueba::CarpetaTemporal carpeta;
    prueba::CrearTabla(carpeta.Ruta() / "GRANDE.DBF", kCampos, Filas());
    const std::vector<std::string> clave{"NUMERO", "FECHA"};
    std::string error;
    auto tabla = RegistrosTabla::Abrir(carpeta.Ruta() / "GRANDE.DBF", error);
    ASSERT_TRUE(tabla) << error;
    ASSERT_TRUE(tabla->SeleccionarIndice(clave, error)) << error;

    const auto probar = [&](const std::vector<std::vector<Valor>>& buscadas, const std::string& caso) {
        const Recorrido recorrido = Recorrer(*tabla, clave);
        for (std::size_t i = 0; i < buscadas.size(); ++i) {
            const Valor esperado = Esperado(recorrido, buscadas[i]);
            const bool hallado = tabla->Buscar(buscadas[i]);
            ASSERT_EQ(hallado, !esperado.EsNulo()) << caso << ", búsqueda " << i;
            if (hallado) {
                ASSERT_EQ(tabla->Campo("ORDEN"), esperado) << caso << ", búsqueda " << i;
            }
        }
    };

    const Recorrido recorrido = Recorrer(*tabla, clave);
    std::vector<std::vector<Valor>> ascendentes;
    for (std::size_t i = 0; i < recorrido.claves.size(); i += 7) {
        ascendentes.push_back(recorrido.claves[i]);
        ascendentes.push_back(recorrido.claves[i]);  // the same key again
        std::vector<Valor> ausente = recorrido.claves[i];
        ausente[0] = ausente[0].EsNulo() ? Valor(-1e9) : Valor(ausente[0].Numero() + 0.125);
        ascendentes.push_back(std::move(ausente));
    }
    ascendentes.push_back({Valor(1e12), Valor()});  // past the last record
    std::vector<std::vector<Valor>> descendentes(ascendentes.rbegin(), ascendentes.rend());
    descendentes.push_back({Valor(), Valor()});  // before or at the first record
    std::vector<std::vector<Valor>> salteadas = ascendentes;
    std::shuffle(salteadas.begin(), salteadas.end(), std::mt19937(5));
    probar(ascendentes, "ascendentes");
    probar(descendentes, "descendentes");
    probar(salteadas, "salteadas");

    // A record added after the index was chosen goes to the end of the walking order.
    ASSERT_TRUE(tabla->AgregarNuevo());
    ASSERT_TRUE(tabla->Asignar("NUMERO", Valor(-100.0)));
    ASSERT_TRUE(tabla->Asignar("ORDEN", Valor(99999.0)));
    ASSERT_TRUE(tabla->Grabar(error)) << error;
    ASSERT_TRUE(tabla->Buscar(ascendentes.front()));  // the table takes in the new record
    std::vector<std::vector<Valor>> conAgregado = ascendentes;
    conAgregado.push_back({Valor(-100.0), Valor()});
    probar(conAgregado, "con un registro agregado");
}

// Indexes chosen one after another on one open table, with records added between them: each
// walk is the one a fresh opening gives, equal keys in file order whatever order the walk
// before left, the added records in their place of the file among them.
TEST(IndiceEnMemoria, UnIndiceTrasOtroOrdenaComoUnaTablaRecienAbierta) {
    prueba::CarpetaTemporal carpeta;
    const auto ruta = carpeta.Ruta() / "GRANDE.DBF";
    prueba::CrearTabla(ruta, kCampos, Filas());
    const std::vector<std::vector<std::string>> claves = {{"CLAVE"}, {"FECHA"}, {"CLAVE"}, {"NUMERO"}, {"CLAVE"}};
    std::string error;
    auto tabla = RegistrosTabla::Abrir(ruta, error);
    ASSERT_TRUE(tabla) << error;
    for (std::size_t k = 0; k < claves.size(); ++k) {
        ASSERT_TRUE(tabla->SeleccionarIndice(claves[k], error)) << error;
        const Recorrido seguido = Recorrer(*tabla, claves[k]);
        auto fresca = RegistrosTabla::Abrir(ruta, error);
        ASSERT_TRUE(fresca) << error;
        ASSERT_TRUE(fresca->SeleccionarIndice(claves[k], error)) << error;
        const Recorrido recienAbierta = Recorrer(*fresca, claves[k]);
        ASSERT_EQ(seguido.ordenes, recienAbierta.ordenes) << "índice " << k;
        // Records with keys every earlier walk put elsewhere, before the next index is chosen.
        for (const double orden : {30000.0 + static_cast<double>(k), 40000.0 + static_cast<double>(k)}) {
            ASSERT_TRUE(tabla->AgregarNuevo());
            ASSERT_TRUE(tabla->Asignar("CLAVE", Valor("b")));
            ASSERT_TRUE(tabla->Asignar("NUMERO", Valor(-100.0)));
            ASSERT_TRUE(tabla->Asignar("ORDEN", Valor(orden)));
            ASSERT_TRUE(tabla->Grabar(error)) << error;
        }
        tabla->MoverPrimero();  // the table takes in the new records
    }
}

}  // namespace
}  // namespace teso

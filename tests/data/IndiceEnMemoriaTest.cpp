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

}  // namespace
}  // namespace teso

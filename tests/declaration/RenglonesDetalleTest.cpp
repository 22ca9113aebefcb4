// The rows of the concept detail kept between the declaration's two walks: read back in their
// order as they were kept, and the detail they fill is the one the rows themselves fill.
#include "declaration/DecJur.h"
#include "declaration/RenglonesDetalle.h"
#include "support/CarpetaTemporal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <set>

namespace teso {
namespace {

/// A salary row as the walks see it.
struct Fila {
    Valor tipo;
    Valor numero;
    std::string concepto;  ///< TIPCONC, upper case
    std::string codigo;
    std::string descripcion;
    double importe;
};

/// Rows with every heading and none, codes and keys longer than a byte counts, a code that is
/// empty, persons whose keys are one text ("1" "23" and "12" "3"), a person coming back after
/// another, amounts that only their bits tell apart, and descriptions that change from row to
/// row of one concept.
std::vector<Fila> Filas() {
    const std::vector<std::string> conceptos = {"RCA", "RSA", "AFA", "DPS", "DAS", "DES", "LIQ", ""};
    const std::vector<std::string> codigos = {"C1", "C2", "", std::string(300, 'k'), "c1"};
    const std::vector<std::pair<Valor, Valor>> personas = {
        {Valor(1), Valor(23)}, {Valor(12), Valor(3)},  {Valor(1), Valor(23)}, {Valor(2), Valor(std::string(260, '9'))},
        {Valor(), Valor(5)},   {Valor(-0.0), Valor(5)}};
    const std::vector<double> importes = {1000, -0.0, 0.0, 0.1 + 0.2, 1e-300, -12.5, 123456789.01};
    std::mt19937 azar(11);
    std::vector<Fila> filas;
    std::size_t persona = 0;
    for (int i = 0; i < 3000; ++i) {
        if (azar() % 4 == 0) persona = azar() % personas.size();
        filas.push_back({personas[persona].first, personas[persona].second, conceptos[azar() % conceptos.size()],
                         codigos[azar() % codigos.size()], "DESCRIPCION " + std::to_string(i) + "   ",
                         importes[azar() % importes.size()]});
    }
    return filas;
}

TEST(RenglonesDetalle, DevuelveLasFilasEnElOrdenEnQueSeGuardaron) {
    prueba::CarpetaTemporal carpeta;
    const auto ruta = carpeta.Ruta() / "DETALLE.TMP";
    const auto filas = Filas();
    std::vector<RenglonesDetalle::Renglon> esperados;
    {
        RenglonesDetalle renglones(ruta);
        ASSERT_TRUE(renglones.Abierto());
        std::set<std::pair<int, std::string>> descritos;
        for (const Fila& f : filas) {
            RenglonesDetalle::Renglon r;
            r.rubro = DecJur::RubroDeConcepto(f.concepto);
            r.concepto = r.rubro >= 0 ? f.codigo : "";
            const bool pide = renglones.PideDescripcion(r.rubro, r.concepto);
            EXPECT_EQ(pide, r.rubro >= 0 && descritos.emplace(r.rubro, r.concepto).second);
            if (pide) r.descripcion = f.descripcion;
            r.importe = f.importe;
            r.persona = ClavePersona(f.tipo, f.numero);
            renglones.Anotar(r.rubro, r.concepto, pide ? f.descripcion : "", r.importe, r.persona);
            esperados.push_back(r);
        }
        ASSERT_TRUE(renglones.Terminar());
        RenglonesDetalle::Renglon leido;
        for (std::size_t i = 0; i < esperados.size(); ++i) {
            ASSERT_TRUE(renglones.Leer(leido)) << "fila " << i;
            const auto& e = esperados[i];
            EXPECT_EQ(leido.rubro, e.rubro) << i;
            EXPECT_EQ(leido.concepto, e.concepto) << i;
            EXPECT_EQ(leido.descripcion, e.descripcion) << i;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(leido.importe), std::bit_cast<std::uint64_t>(e.importe)) << i;
            EXPECT_EQ(leido.persona, e.persona) << i;
        }
        EXPECT_FALSE(renglones.Leer(leido));
    }
    EXPECT_FALSE(std::filesystem::exists(ruta));
}

TEST(RenglonesDetalle, SinLugarNoGuardaNiDevuelveNada) {
    prueba::CarpetaTemporal carpeta;
    RenglonesDetalle renglones(carpeta.Ruta() / "NO_EXISTE" / "DETALLE.TMP");
    EXPECT_FALSE(renglones.Abierto());
    renglones.Anotar(0, "C1", "D", 1, "1100");
    EXPECT_FALSE(renglones.Terminar());
    RenglonesDetalle::Renglon leido;
    EXPECT_FALSE(renglones.Leer(leido));
}

/// The declaration lines of the rows given to the detail as the table walk gives them.
std::vector<std::string> DetalleDeFilas(DecJur& dj, const std::vector<Fila>& filas) {
    for (const Fila& f : filas)
        dj.RellenarDetalle(f.concepto == "RCA", f.concepto == "RSA", f.concepto == "AFA",
                           f.concepto == "DPS" || f.concepto == "DAS", f.concepto == "DES", f.codigo, f.descripcion,
                           f.importe, f.tipo, f.numero);
    return dj.GrabarDJT();
}

TEST(RenglonesDetalle, ElDetalleDeLasFilasGuardadasEsElDeLasFilas) {
    const auto filas = Filas();
    DecJur deTabla;
    const auto esperadas = DetalleDeFilas(deTabla, filas);

    prueba::CarpetaTemporal carpeta;
    RenglonesDetalle renglones(carpeta.Ruta() / "DETALLE.TMP");
    PersonaDeFila persona;
    for (const Fila& f : filas) {
        const int rubro = DecJur::RubroDeConcepto(f.concepto);
        const std::string codigo = rubro >= 0 ? f.codigo : "";
        renglones.Anotar(rubro, codigo, renglones.PideDescripcion(rubro, codigo) ? f.descripcion : "", f.importe,
                         persona.Clave(f.tipo, f.numero));
    }
    ASSERT_TRUE(renglones.Terminar());
    DecJur deRenglones;
    RenglonesDetalle::Renglon r;
    while (renglones.Leer(r)) deRenglones.RellenarDetalle(r.rubro, r.concepto, r.descripcion, r.importe, r.persona);
    EXPECT_EQ(deRenglones.GrabarDJT(), esperadas);

    // A detail filled in part and started again is the detail of all the rows, also when the
    // part ends on the row the detail starts with again.
    const auto primera = std::find_if(filas.begin(), filas.end(),
                                      [](const Fila& f) { return DecJur::RubroDeConcepto(f.concepto) >= 0; });
    ASSERT_NE(primera, filas.end());
    DecJur reiniciado;
    DetalleDeFilas(reiniciado, std::vector<Fila>(filas.begin(), primera + 1));
    reiniciado.ReiniciarDetalle();
    EXPECT_EQ(DetalleDeFilas(reiniciado, filas), esperadas);
}

}  // namespace
}  // namespace teso

// The declaration figures: totals by regime (regime 8 accumulated per person), the concept
// detail and the lines of the declaration report.
#include "common/Texto.h"
#include "declaration/DecJur.h"

#include <gtest/gtest.h>

namespace teso {
namespace {

/// One salary row as the totals walk and the detail walk see it.
struct Fila {
    // tipo and numero together identify a person in both walks.
    double tipo;
    double numero;
    std::string modalidad;
    int regimen;
    std::string concepto;
    double importe;
    // Default code and description, for tests that don't look at the concept detail.
    std::string codigo = "C1";
    std::string descripcion = "CONCEPTO";
};

/// Feeds rows to a declaration exactly as the run's two walks do.
void Cargar(DecJur& dj, const std::vector<Fila>& filas) {
    // The totals walk makes three calls per row. The first applies to modalities in "PTRHGJI"
    // outside regime 8, the second to modality "C" under regime + 12 (C, 11 gives 23), and the
    // third to regime 8 only.
    for (const auto& f : filas) {
        const bool rca = f.concepto == "RCA";
        const bool dps = f.concepto == "DPS";
        dj.Rellenar_Grillas_NE8(texto::Contiene("PTRHGJI", f.modalidad) && f.regimen != 8, rca, dps, Valor(f.tipo),
                                Valor(f.numero), f.regimen, f.importe);
        dj.Rellenar_Grillas_NE8(f.modalidad == "C", rca, dps, Valor(f.tipo), Valor(f.numero), f.regimen + 12,
                                f.importe);
        dj.Rellenar_Grillas_E8(f.regimen == 8, rca, dps, Valor(f.tipo), Valor(f.numero), f.importe);
    }
    for (const auto& f : filas)
        dj.RellenarDetalle(f.concepto == "RCA", f.concepto == "RSA", f.concepto == "AFA",
                           f.concepto == "DPS" || f.concepto == "DAS", f.concepto == "DES", f.codigo, f.descripcion,
                           f.importe, Valor(f.tipo), Valor(f.numero));
}

// Searches the total rows for an index and returns null when none has it. Exact comparison is fine
// for small whole indices.
const RegDecJurTotal* Fila_(const DecJur& dj, double indice) {
    for (const auto& fila : dj.Totales())
        if (fila.DatoIndice == indice) return &fila;
    return nullptr;
}

TEST(DecJur, PersonaEnDosRegimenesSeCuentaUnaVezEnCadaFilaYEnElTotal) {
    DecJur dj;
    // Person (1,100) appears under regimes 1 and 2. It counts once in each row and once in the
    // total, and 120 is 12% of 1000.
    Cargar(dj, {{1, 100, "P", 1, "RCA", 1000}, {1, 100, "P", 2, "RCA", 500}});
    ASSERT_EQ(dj.Totales().size(), 2U);
    EXPECT_EQ(Fila_(dj, 1)->CANTIDAD, 1);
    EXPECT_EQ(Fila_(dj, 2)->CANTIDAD, 1);
    EXPECT_EQ(dj.CantAgentes(), 1);
    EXPECT_DOUBLE_EQ(Fila_(dj, 1)->ContPatPrev, 120);
}

TEST(DecJur, DosDescuentosDeUnaPersona) {
    DecJur dj;
    // Both discounts of the person add to 42.5 while it is counted as one agent, in the total and
    // in heading IV.
    Cargar(dj, {{1, 100, "P", 1, "DPS", 30}, {1, 100, "P", 1, "DPS", 12.5}});
    EXPECT_DOUBLE_EQ(Fila_(dj, 1)->DesPrev, 42.5);
    EXPECT_EQ(dj.CantAgentesDPS(), 1);
    ASSERT_EQ(dj.Rubro(4).size(), 1U);
    EXPECT_EQ(dj.Rubro(4)[0].CANTIDAD, 1);
    EXPECT_DOUBLE_EQ(dj.Rubro(4)[0].IMPORTE, 42.5);
}

struct CasoAlicuota {
    std::string modalidad;
    int regimen;
    double indice;
    double contribucion;
};

class Alicuotas : public ::testing::TestWithParam<CasoAlicuota> {};

TEST_P(Alicuotas, ContribucionPatronalPorRegimen) {
    DecJur dj;
    Cargar(dj, {{1, 100, GetParam().modalidad, GetParam().regimen, "RCA", 1000}});
    // GrabarDJT must run before reading, or a regime-8 person would still be pending.
    dj.GrabarDJT();  // merges a pending regime-8 person
    const auto* fila = Fila_(dj, GetParam().indice);
    ASSERT_NE(fila, nullptr);
    EXPECT_DOUBLE_EQ(fila->NomSujAp, 1000);
    EXPECT_DOUBLE_EQ(fila->ContPatPrev, GetParam().contribucion);
}

// From 1000: regime 4 gives 180 (18%), regime 12 gives 1000 (100%), C 11 gives 200 (20%) under 23,
// regime 7 gives 160 (16%), regime 8 gives 120 (12%), and C 6 gives 0 under 18.
INSTANTIATE_TEST_SUITE_P(Casos, Alicuotas,
                         ::testing::Values(CasoAlicuota{"P", 4, 4, 180}, CasoAlicuota{"P", 12, 12, 1000},
                                           CasoAlicuota{"C", 11, 23, 200}, CasoAlicuota{"T", 7, 7, 160},
                                           CasoAlicuota{"P", 8, 8, 120}, CasoAlicuota{"C", 6, 18, 0}));

TEST(DecJur, ContribucionRedondeadaPorFila) {
    DecJur dj;
    // 0.12 × 0.125 = 0.015, rounded to the even cent 0.02; three rows add 0.06, not 0.045.
    Cargar(dj, {{1, 100, "P", 1, "RCA", 0.125}, {1, 100, "P", 1, "RCA", 0.125}, {1, 100, "P", 1, "RCA", 0.125}});
    EXPECT_DOUBLE_EQ(Fila_(dj, 1)->ContPatPrev, 0.06);
}

TEST(DecJur, LiquidoCuentaAlAgentePeroNoSumaNiAparece) {
    DecJur dj;
    // LIQ counts the agent under regime 3, adds no amount and enters no heading.
    Cargar(dj, {{1, 100, "P", 3, "LIQ", 500}});
    EXPECT_EQ(Fila_(dj, 3)->CANTIDAD, 1);
    EXPECT_DOUBLE_EQ(Fila_(dj, 3)->NomSujAp, 0);
    for (int r = 1; r <= 5; ++r) EXPECT_TRUE(dj.Rubro(r).empty());
}

TEST(DecJur, RegimenOchoSeFusionaPorPersona) {
    DecJur dj;
    // Persons A (regime 8), C (regime 1) and B (regime 8) in this order of the walk.
    Cargar(dj, {{1, 10, "P", 8, "RCA", 100},
                {1, 10, "P", 8, "RCA", 50},
                {1, 20, "P", 1, "RCA", 10},
                {1, 30, "P", 8, "RCA", 200}});
    ASSERT_EQ(dj.Totales().size(), 2U);
    EXPECT_EQ(dj.Totales()[0].DatoIndice, 1);  // C's row comes first, A is merged when B arrives
    EXPECT_EQ(dj.Totales()[1].DatoIndice, 8);
    const auto lineas = dj.GrabarDJT();  // B is merged by the writer
    EXPECT_EQ(dj.Totales()[1].CANTIDAD, 2);
    EXPECT_DOUBLE_EQ(dj.Totales()[1].NomSujAp, 350);
    // 42 is 12% of 350, the merged amount of A and B.
    EXPECT_DOUBLE_EQ(dj.Totales()[1].ContPatPrev, 42);
    EXPECT_EQ(dj.CantAgentes(), 3);
    EXPECT_EQ(lineas[3], "8;2;350;0;42");
}

TEST(DecJur, PersonaConRegimenOchoYOtroSeCuentaUnaSolaVezEnElTotal) {
    DecJur dj;
    // P has regime 1 and regime 8 rows; Q comes between P's rows and the merge of P.
    Cargar(dj, {{1, 10, "P", 1, "RCA", 100},
                {1, 10, "P", 8, "RCA", 100},
                {1, 20, "P", 1, "RCA", 100},
                {1, 30, "P", 8, "RCA", 100}});
    dj.GrabarDJT();
    // Persons 10, 20 and 30 make 3 agents. Regime 8 counts 10 and 30, regime 1 counts 10 and 20,
    // and the total is not 4.
    EXPECT_EQ(dj.CantAgentes(), 3);
    EXPECT_EQ(Fila_(dj, 8)->CANTIDAD, 2);
    EXPECT_EQ(Fila_(dj, 1)->CANTIDAD, 2);
}

TEST(DecJur, ConceptoConDescripcionRecortadaYSuma) {
    DecJur dj;
    Cargar(dj, {{1, 10, "P", 1, "RSA", 100, "X9", "  SUELDO BASICO  "},
                {1, 10, "P", 1, "RSA", 20, "X9", "OTRO"},
                {1, 20, "P", 1, "RSA", 5, "X9", "OTRO"},
                {1, 20, "P", 1, "AFA", 7, "X9", "HIJOS"}});
    ASSERT_EQ(dj.Rubro(2).size(), 1U);
    // The first description of a code is kept, trimmed. The amounts of both persons add to 125,
    // and a later "OTRO" does not replace the first description.
    EXPECT_EQ(dj.Rubro(2)[0].Descrip, "SUELDO BASICO");
    EXPECT_DOUBLE_EQ(dj.Rubro(2)[0].IMPORTE, 125);
    EXPECT_EQ(dj.Rubro(2)[0].CANTIDAD, 2);
    ASSERT_EQ(dj.Rubro(3).size(), 1U);  // the same code under another heading is another element
    EXPECT_EQ(dj.Rubro(3)[0].Descrip, "HIJOS");
}

TEST(DecJur, LineasDelReporte) {
    DecJur dj;
    dj.titulo({"P60004", "ENTE", "1", "1", "12/2002", "ORIGINAL", "ADICIONAL", "31/12/2002", "3895", "1", "{xx} ",
               "30-50060004-3"});
    Cargar(dj, {{1, 10, "P", 1, "RCA", 1234.5, "R1", "BASICO"},
                {1, 10, "P", 1, "DPS", 100, "D1", "JUBILACION"},
                {2, 77, "C", 11, "DES", 34.5, "D9", "CUOTA"}});
    const auto l = dj.GrabarDJT();
    // Title and its end line, two total rows, the totals end line, five headings of five lines
    // each, three concept lines and twelve summary lines.
    ASSERT_EQ(l.size(), 2U + 2 + 1 + 5 * 5 + 3 + 12);  // three concepts among the headings
    EXPECT_EQ(l[0], "P60004;ENTE;1;1;12/2002;ORIGINAL;ADICIONAL;31/12/2002;3895;1;{xx} ;30-50060004-3");
    EXPECT_EQ(l[1], "FIN TITULOTESO DDJJ v 141");
    // 148,14 is 12% of 1234.5; amounts are written with a decimal comma.
    EXPECT_EQ(l[2], "1;1;1234,5;100;148,14");
    // The C row goes under 23 and counts its person. Its DES concept adds nothing to the subject
    // amount.
    EXPECT_EQ(l[3], "23;1;0;0;0");
    EXPECT_EQ(l[4], "FIN DECTOTAL;2;1");
    EXPECT_EQ(l[5], "RUBRO I);REMUNERACIONES CON APORTES Y CONTRIBUCIONES; ; ;1");
    EXPECT_EQ(l[6], T("Código;Descripción de Concepto Del Empleador;Nº Agentes;Importe;1"));
    // The column rules are 29, 77, 15 and 17 dashes wide, each followed by the line's trailing
    // flag.
    EXPECT_EQ(l[7], std::string(29, '-') + ";" + std::string(77, '-') + ";" + std::string(15, '-') + ";" +
                        std::string(17, '-') + ";0");
    EXPECT_EQ(l[8], "R1;BASICO;1;1234,5;0");
    EXPECT_EQ(l[9], " ;" + std::string(27, ' ') + "TOTAL RUBRO I); ;1234,5;1");
    EXPECT_EQ(l[10], " ; ; ; ;0");
    // Heading II without concepts: heading, header, rule, total 0, blank.
    EXPECT_EQ(l[11], "RUBRO II);REMUNERACIONES SIN APORTES Y CONTRIBUCIONES; ; ;1");
    EXPECT_EQ(l[14], " ;" + std::string(27, ' ') + "TOTAL RUBRO II); ;0;1");
    const std::size_t fin = l.size();
    // 1234.5 − 100 − 34.5 = 1100.
    EXPECT_EQ(l[fin - 12], " ;TOTAL GENERAL DE RUBROS (I+II+III-IV-V); ;1100;1");
    EXPECT_EQ(l[fin - 10], "Son Pesos : Un mil cien con 00/100; ; ; ;0");
    EXPECT_EQ(l[fin - 8], " ;RESUMEN POR TOTALES  (Agentes : 2); ; ;1");
    EXPECT_EQ(l[fin - 6], "Rubro I);Remuneraciones con Aportes y Contribuciones; ;1234,5;1");
    EXPECT_EQ(l[fin - 3], "Rubro IV);Descuentos Previsionales y Asistenciales; ;100;1");
    EXPECT_EQ(l[fin - 2], "Rubro V);Otros Descuentos; ;34,5;1");
    EXPECT_EQ(l[fin - 1], "FIN DEC_ANALITICA");
}

TEST(DecJur, TituloConPuntoYComaEnElCodigoDeBarras) {
    // The digit pair 26 is drawn by ";" in the bar-code text.
    const auto titulo =
        DecJur::LeerTitulo("P60004;ENTE;1;1;12/2002;ORIGINAL;ADICIONAL;31/12/2002;3895;1;{+;P} ;30-50060004-3");
    ASSERT_TRUE(titulo.has_value());
    EXPECT_EQ((*titulo)[9], "1");
    EXPECT_EQ((*titulo)[10], "{+;P} ");
    EXPECT_EQ((*titulo)[11], "30-50060004-3");
    EXPECT_FALSE(DecJur::LeerTitulo("P60004;ENTE;1").has_value());
}

TEST(DecJur, TotalGeneralCeroYSinRegimenOcho) {
    DecJur dj;
    // A LIQ row of 0 gives a regime-1 row with zero amounts and a total written in words as zero.
    Cargar(dj, {{1, 10, "P", 1, "LIQ", 0}});
    const auto l = dj.GrabarDJT();
    EXPECT_EQ(l[2], "1;1;0;0;0");
    EXPECT_EQ(l[3], "FIN DECTOTAL;1;0");
    EXPECT_EQ(l[l.size() - 10], "Son Pesos : Cero con 00/100; ; ; ;0");
}

}  // namespace
}  // namespace teso

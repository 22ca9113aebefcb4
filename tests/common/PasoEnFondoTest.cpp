// A step on a second thread: its messages reach the user only when the run waits for it, in
// the order the step gave them; its progress is relayed meanwhile; a failure of the step is
// the run's failure; a discarded step shows nothing.
#include "common/PasoEnFondo.h"
#include "support/DialogosGuionados.h"
#include "support/FakePantalla.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace teso {
namespace {

TEST(PasoEnFondo, MensajesAlEsperarEnSuOrdenYProgresoRelevado) {
    prueba::DialogosGuionados dialogos;
    prueba::FakePantalla pantalla;
    std::atomic<bool> seguir{false};
    PasoEnFondo paso([&](Pantalla& p, Dialogos& d) {
        p.Leyenda("CREANDO SALARIO DEFINITIVO. ESPERE ...");
        p.PonerAnchoBarra(2000);
        d.mensaje("PRIMERO", " ERROR", Icono::Critico);
        d.resumenTablas({"INFORMACION FINAL OK", {}, ""});
        while (!seguir) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    dialogos.mensaje("DE LA CORRIDA", " OK", Icono::Ninguno);
    std::thread soltar([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        seguir = true;
    });
    paso.Esperar(pantalla, dialogos);
    soltar.join();
    EXPECT_EQ(dialogos.Mensajes(), (std::vector<std::string>{"DE LA CORRIDA", "PRIMERO"}));
    ASSERT_EQ(dialogos.resumenes.size(), 1U);
    EXPECT_EQ(dialogos.resumenes[0].titulo, "INFORMACION FINAL OK");
    ASSERT_FALSE(pantalla.leyendas.empty());
    EXPECT_EQ(pantalla.leyendas.back(), "CREANDO SALARIO DEFINITIVO. ESPERE ...");
    EXPECT_EQ(pantalla.AnchoBarra(), 2000);
    EXPECT_GE(pantalla.repintadas, 2);  // the window kept repainting while it waited
}

// A stop the user asks while the run waits reaches the step, which stops at its next safe point
// instead of being waited for to the end.
TEST(PasoEnFondo, LaDetencionPedidaAlEsperarLlegaAlPaso) {
    prueba::DialogosGuionados dialogos;
    prueba::FakePantalla pantalla;
    pantalla.detener = true;
    std::atomic<bool> detenido{false};
    PasoEnFondo paso([&](Pantalla& p, Dialogos&) {
        while (!p.DetencionPedida()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        detenido = true;
    });
    paso.Esperar(pantalla, dialogos);
    EXPECT_TRUE(detenido);
}

TEST(PasoEnFondo, LaFallaDelPasoLlegaTrasSusMensajes) {
    prueba::DialogosGuionados dialogos;
    prueba::FakePantalla pantalla;
    PasoEnFondo paso([](Pantalla&, Dialogos& d) {
        d.mensaje("ANTES DE FALLAR", " ERROR", Icono::Critico);
        throw std::runtime_error("sin memoria");
    });
    EXPECT_THROW(paso.Esperar(pantalla, dialogos), std::runtime_error);
    EXPECT_EQ(dialogos.Mensajes(), std::vector<std::string>{"ANTES DE FALLAR"});
}

TEST(PasoEnFondo, DescartadoNoMuestraNadaYAlIrseEspera) {
    prueba::DialogosGuionados dialogos;
    std::atomic<bool> terminado{false};
    {
        PasoEnFondo paso([&](Pantalla&, Dialogos& d) {
            d.mensaje("NO DEBE VERSE", " ERROR", Icono::Critico);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            throw std::runtime_error("ignorada");
        });
        paso.Descartar();
        EXPECT_TRUE(dialogos.Mensajes().empty());
    }
    {
        // Going away without being waited for still waits for the step to end.
        PasoEnFondo paso([&](Pantalla&, Dialogos&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            terminado = true;
        });
    }
    EXPECT_TRUE(terminado);
}

/// The nice value of the calling thread.
int Amabilidad() { return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())); }

TEST(PasoEnFondo, UnPasoDeBajaPrioridadCedeElProcesadorConLosHilosQueEmpieza) {
    const int delQueEspera = Amabilidad();
    if (delQueEspera >= 19) GTEST_SKIP() << "the tests already run at the lowest priority";
    for (const auto prioridad : {PasoEnFondo::Prioridad::Normal, PasoEnFondo::Prioridad::Baja}) {
        int delPaso = 0;
        int deSuHilo = 0;
        PasoEnFondo paso(
            [&](Pantalla&, Dialogos&) {
                delPaso = Amabilidad();
                std::thread([&deSuHilo] { deSuHilo = Amabilidad(); }).join();
            },
            prioridad);
        prueba::DialogosGuionados dialogos;
        prueba::FakePantalla pantalla;
        paso.Esperar(pantalla, dialogos);
        if (prioridad == PasoEnFondo::Prioridad::Normal) {
            EXPECT_EQ(delPaso, delQueEspera);
        } else {
            EXPECT_GT(delPaso, delQueEspera);
        }
        EXPECT_EQ(deSuHilo, delPaso);
        // The run's own thread keeps its share.
        EXPECT_EQ(Amabilidad(), delQueEspera);
    }
}

}  // namespace
}  // namespace teso

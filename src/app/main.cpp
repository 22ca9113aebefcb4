// teso: the desktop application.
#include "app/Aplicacion.h"
#include "common/AsignadorMemoria.h"

// The allocator is adjusted before Aplicacion::Ejecutar, so the application runs with it already
// set.
int main(int argc, char** argv) {
    teso::AjustarAsignadorMemoria();
    return teso::app::Aplicacion::Ejecutar(argc, argv);
}

// teso: the desktop application.
#include "app/Aplicacion.h"

int main(int argc, char** argv) { return teso::app::Aplicacion::Ejecutar(argc, argv); }

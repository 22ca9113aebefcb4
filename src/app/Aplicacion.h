#pragma once

namespace teso::app {

/// The desktop program's start: one instance per program folder, the main window, the About
/// screen and the automatic mode of the command line.
class Aplicacion {
public:
    /// Runs the program; the exit status of the process.
    static int Ejecutar(int argc, char** argv);
};

}  // namespace teso::app

#pragma once

#include <string>

namespace teso {

/// The cause of a failed file operation in the user's words, from the system's error number
/// (`errno`): "EL DISCO ESTÁ LLENO", "NO HAY PERMISO PARA ESCRIBIR EN LA CARPETA", "LA
/// CARPETA ES DE SOLO LECTURA", ... (Windows-1252). An unknown number gives "ERROR DEL
/// SISTEMA " and the number; 0 gives "".
std::string CausaSistema(int numeroError);

}  // namespace teso

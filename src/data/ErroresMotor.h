#pragma once

namespace teso {

/// Numbers of the errors the table layer captures. The descriptions are built where the error
/// happens and name the table, file or folder concerned.
enum ErrorMotor : int {
    kErrSintaxis = 3000,
    kErrTablaExiste = 3010,
    kErrIndiceNoExiste = 3015,
    kErrSinRegistros = 3021,
    kErrCarpeta = 3044,
    kErrArchivoDanado = 3049,
    kErrTablaNoExiste = 3078,
    kErrEscritura = 3051,
    kErrCampoNoExiste = 3265,
    kErrIndiceExiste = 3375,
    kErrSinBase = 3420,
};

}  // namespace teso

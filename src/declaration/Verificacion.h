#pragma once

#include "common/CarpetaPrograma.h"
#include "common/DatosCorrida.h"
#include "declaration/Empleador.h"
#include "declaration/FaltanDatos.h"
#include "declaration/GeneraDecJurada.h"

#include <filesystem>
#include <string>
#include <vector>

namespace teso {

class Dialogos;
class Pantalla;

/// What a press of "&Verificar" asks for. Texts are Windows-1252.
struct PedidoVerificacion {
    std::string carpetaDatos;  ///< the data folder (`DIRECTORIO`)
    std::string numeroDDJJ;    ///< `text1(0)` as keyed
    std::string numeroDelMes;  ///< `text1(1)` as keyed
    EmpleadorMostrado empleador;
};

/// Why a verification did not start.
enum class Rechazo {
    Ninguno,
    CorridaEnCurso,  ///< another run holds the program folder's lock
    Periodo,         ///< the detection refused the first `SALARIO` record
    Entrada,         ///< the input test: no folder, not the four tables, or a number missing
    Empleador,       ///< `DATOSEMP` is not the employer's
};

/// How a press of "&Verificar" ended.
struct ResultadoVerificacion {
    ResultadoCorrida fin = ResultadoCorrida::Pendiente;  ///< `Rechazada` when it did not start
    Rechazo rechazo = Rechazo::Ninguno;
    std::string mensaje;           ///< the message of a refusal by the lock or the detection
    ResultadoFaltanDatos entrada;  ///< the input test: marks and focus
    DatosCorrida datos;            ///< what the run worked on, detection included
    std::string nombreReporteErr;
    std::string nombreReporteDJ;
    std::string nombreArchivoZip;
    std::string numeroVerificacion;
    std::vector<std::filesystem::path> archivos;  ///< the files the run left, full paths
    bool tablaIlegible = false;                   ///< `Fallida` because an input table could not be read
};

/// The one sequence behind "&Verificar", for every front end: the program folder's run lock,
/// the detection of the period, the input test, the employer test and the run. Messages go to
/// `dialogos` as they happen, progress to `pantalla`. Never throws.
class Verificacion {
public:
    Verificacion(const CarpetaPrograma& programa, Pantalla& pantalla, Dialogos& dialogos)
        : programa_(programa), pantalla_(pantalla), dialogos_(dialogos) {}

    /// Runs the sequence for `pedido`.
    ResultadoVerificacion Ejecutar(const PedidoVerificacion& pedido);

    /// How many of the four input tables `carpeta` holds (names compared without letter case).
    static int TablasEnCarpeta(const std::string& carpeta);

private:
    ResultadoVerificacion EjecutarConCandado(const PedidoVerificacion& pedido);

    const CarpetaPrograma& programa_;
    Pantalla& pantalla_;
    Dialogos& dialogos_;
};

}  // namespace teso

/*
 * Runs one verification request and turns every outcome into a ResultadoVerificacion. Ejecutar
 * wraps EjecutarConCandado so that any std::exception becomes a message and a Fallida result.
 * EjecutarConCandado takes the program folder's lock, then goes through the period detection, the
 * input test, the employer test and the run in that order. It returns with a Rechazo at the first
 * refusal. The detection and the run share one set of deletion marks.
 */
#include "declaration/Verificacion.h"

#include "common/CandadoCorrida.h"
#include "common/Dialogos.h"
#include "common/Pantalla.h"
#include "common/Patrones.h"
#include "common/Texto.h"
#include "data/MarcasBorrado.h"
#include "verify/VerifZorvel.h"

#include <exception>

namespace teso {

namespace {

// Semicolon-separated names passed to ArchivosQueCoinciden; TablasEnCarpeta counts the matches, so
// 4 means all four tables are present.
constexpr std::string_view kTablasEntrada = "DATOSEMP.DBF;AFILIADO.DBF;REVISTA.DBF;SALARIO.DBF";

std::string ConSeparador(std::string carpeta) {
    // Adds "/" unless the text is empty or already ends in one: "DATOS" becomes "DATOS/", and ""
    // stays empty.
    if (!carpeta.empty() && carpeta.back() != '/') carpeta += '/';
    return carpeta;
}

}  // namespace

int Verificacion::TablasEnCarpeta(const std::string& carpeta) {
    // A folder that is empty after Recortar counts 0 without any search.
    if (texto::Recortar(carpeta).empty()) return 0;
    return static_cast<int>(ArchivosQueCoinciden(carpeta, kTablasEntrada).size());
}

ResultadoVerificacion Verificacion::Ejecutar(const PedidoVerificacion& pedido) {
    try {
        return EjecutarConCandado(pedido);
    } catch (const std::exception& e) {
        // Out of memory or a file system that throws: a message, never a crash.
        dialogos_.mensaje(T("LA VERIFICACION NO PUDO COMPLETARSE: ") + texto::DesdeUtf8(e.what()), " ERROR",
                          Icono::Critico);
    }
    // Reached only after an exception, since the try returns on every other path.
    pantalla_.Reposar();
    ResultadoVerificacion resultado;
    resultado.fin = ResultadoCorrida::Fallida;
    return resultado;
}

ResultadoVerificacion Verificacion::EjecutarConCandado(const PedidoVerificacion& pedido) {
    ResultadoVerificacion resultado;
    // Every early return below keeps Rechazada; only a run that is carried out replaces it.
    resultado.fin = ResultadoCorrida::Rechazada;
    const CandadoCorrida candado(programa_.Raiz());
    // The lock object lives until the function returns, so every later step runs while it is held.
    if (!candado.Tomado()) {
        resultado.rechazo = Rechazo::CorridaEnCurso;
        // Ocupado separates a lock held by another run from one that could not be taken at all,
        // which is reported as a folder that cannot be written.
        resultado.mensaje = candado.Ocupado()
                                ? T("YA HAY UNA VERIFICACION EN CURSO CON ESTA CARPETA DEL PROGRAMA.\r"
                                    "Espere a que termine y vuelva a intentarlo.")
                                : T("NO SE PUEDE ESCRIBIR EN LA CARPETA DEL PROGRAMA:\r") + programa_.Raiz().string();
        dialogos_.mensaje(resultado.mensaje, " ERROR", Icono::Critico);
        return resultado;
    }

    DatosCorrida& datos = resultado.datos;
    datos.carpetaDatos = ConSeparador(pedido.carpetaDatos);
    datos.codigoEmpleador = pedido.empleador.codigo;
    datos.nombreEmpleador = pedido.empleador.nombre;
    datos.cuit = pedido.empleador.cuit;
    datos.numeroDDJJ = pedido.numeroDDJJ;
    datos.numeroDelMes = pedido.numeroDelMes;

    // Every database of the run lists a table's live records once: the period's detection
    // reads SALARIO first, and the checks and the declaration open it again unchanged.
    const auto marcas = std::make_shared<MarcasBorrado>();
    {
        // The detection object lives only in this block; only its month, year and settlement
        // number go on.
        VerifZorvel deteccion(dialogos_, marcas);
        deteccion.Carpeta(datos.carpetaDatos, [this] { pantalla_.Latir(); });
        deteccion.CompletarSA();
        if (!deteccion.Datos_Ok()) {
            resultado.rechazo = Rechazo::Periodo;
            resultado.mensaje = deteccion.Mensaje();
            return resultado;
        }
        datos.mes = deteccion.dato().mes;
        datos.anio = deteccion.dato().anio;
        datos.numeroLiquidacion = deteccion.dato().numeroLiquidacion;
    }
    pantalla_.MostrarDeteccion(datos.mes, datos.anio, datos.numeroLiquidacion);

    // The input test gets the folder with its separator and the count of input tables found in it.
    resultado.entrada = FaltanDatos(
        {datos.carpetaDatos, TablasEnCarpeta(datos.carpetaDatos), datos.numeroDDJJ, datos.numeroDelMes}, dialogos_);
    // No message is stored here; the marks and focus in entrada tell the caller what is missing.
    if (resultado.entrada.falta) {
        resultado.rechazo = Rechazo::Entrada;
        return resultado;
    }

    GeneraDecJurada corrida(programa_, datos, pantalla_, dialogos_, marcas);
    if (!corrida.CodigoEmpOK()) {
        resultado.rechazo = Rechazo::Empleador;
        return resultado;
    }
    corrida.Verif_y_GenDDJJ();
    // From here fin takes the run's own result instead of Rechazada.
    resultado.fin = corrida.Resultado();
    resultado.nombreReporteErr = corrida.NombreReporteErr();
    resultado.nombreReporteDJ = corrida.NombreReporteDJ();
    resultado.nombreArchivoZip = corrida.NombreArchivoZip();
    resultado.numeroVerificacion = corrida.NumeroVerificacion();
    resultado.archivos = corrida.ArchivosGenerados();
    resultado.tablaIlegible = corrida.TablaIlegible();
    return resultado;
}

}  // namespace teso

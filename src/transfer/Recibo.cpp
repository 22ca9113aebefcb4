#include "transfer/Recibo.h"

#include "common/ArchivoAtomico.h"
#include "common/Formato.h"
#include "common/LectorLineasCodificadas.h"
#include "common/LineaCodificada.h"
#include "common/Texto.h"
#include "common/Version.h"
#include "declaration/ChequeoReporte.h"

namespace teso {
namespace {

/// The character at 1-based position `desde` counted from the end (0 when too short).
char DesdeElFinal(std::string_view texto, std::size_t desde) {
    // Example: for "P60004_3895_122002_OA.REC" (25 characters), position 6 is index 19, 'O', and
    // position 5 is index 20, 'A'. A name shorter than the position gives '\0', which both type
    // lookups turn into "No Infomormada".
    return desde <= texto.size() ? texto[texto.size() - desde] : '\0';
}

std::string TipoDeclaracion(char tipo) {
    switch (tipo) {
        case 'O': return "Original";
        case 'R': return "Rectificativa";
        default: return "No Infomormada";
    }
}

std::string TipoLiquidacion(char tipo) {
    switch (tipo) {
        case 'N': return "Normal";
        case 'A': return "Adicional";
        case 'C': return "Complementaria";
        default: return "No Infomormada";
    }
}

/// The damage of a receipt found at its line `linea`, or nullopt when the receipt is whole:
/// every value line present with its line end, the sizes in digits and the transfer mode.
std::optional<std::string> DanoValor(std::size_t linea, const std::string& valor) {
    const bool tamano = linea == 9 || linea == 12;
    if (tamano && (valor.empty() || valor.find_first_not_of("0123456789") != std::string::npos))
        return T("LA LÍNEA ") + std::to_string(linea) + T(" NO ES UN TAMAÑO EN BYTES");
    if (linea == Recibo::kLineas && valor != "BINARIO") return T("LA LÍNEA 13 NO ES EL MODO DE TRANSFERENCIA");
    return std::nullopt;
}

}  // namespace

std::string Recibo::Nombre(std::string_view archivo) {
    // Names shorter than three characters lose everything: "AB" gives "REC".
    const std::size_t sinExtension = archivo.size() >= 3 ? archivo.size() - 3 : 0;
    return std::string(archivo.substr(0, sinExtension)) + "REC";
}

std::string Recibo::LineaVersion() { return std::string(texto::Medio(kEtiquetaVersion, 11)); }

std::string Recibo::FechaYHora(const FechaHora& momento) {
    return formato::FechaLarga(momento.fecha) + "  " + formato::Hora(momento);
}

std::array<std::string, Recibo::kLineas> Recibo::Lineas(const Recepcion& recepcion, std::string_view nombreEmpleador,
                                                        std::string_view nombreRecibo) {
    return {LineaVersion(),
            std::string(texto::Recortar(nombreEmpleador)),
            std::string(texto::Medio(nombreRecibo, 1, 6)),
            std::string(texto::Medio(nombreRecibo, 15, 4)) + "/" + std::string(texto::Medio(nombreRecibo, 13, 2)),
            TipoDeclaracion(DesdeElFinal(nombreRecibo, 6)),
            TipoLiquidacion(DesdeElFinal(nombreRecibo, 5)),
            recepcion.NombreArchivo,
            FechaYHora(recepcion.fechaCreacionArchivo),
            std::to_string(recepcion.AnchoArchivoEnv),
            recepcion.NombreArchivo,
            FechaYHora(recepcion.FechaRecArchivo),
            std::to_string(recepcion.AnchoArchivoRec),
            "BINARIO"};
}

std::optional<std::filesystem::path> Recibo::GrabarRecibo(const CarpetaPrograma& programa, const Recepcion& recepcion,
                                                          std::string_view nombreEmpleador, Dialogos& dialogos) {
    const std::string nombre = Nombre(recepcion.NombreArchivo);
    // The path lies in the program's RECIBOS folder; an existing receipt of that name is replaced.
    const auto ruta = programa.Recibos() / nombre;
    ArchivoAtomico archivo(ruta);
    // The receipt's name, not the archive's, feeds Lineas, so code, period and types are read from
    // it; the two differ only in their last three characters.
    for (const auto& linea : Lineas(recepcion, nombreEmpleador, nombre))
        archivo.Escribir(CodificarLinea(linea) + "\r\n");
    // Nothing reaches the final path unless Confirmar succeeds; Causa supplies the reason shown to
    // the user.
    if (!archivo.Confirmar()) {
        dialogos.mensaje("NO SE PUDO GRABAR LA CONSTANCIA DE RECEPCION " + nombre + ":\r" + archivo.Causa(), " ERROR",
                         Icono::Critico);
        return std::nullopt;
    }
    dialogos.mensaje("SE HA GENERADO LA CONSTANCIA DE RECEPCION\rCON EL NOMBRE " + nombre + " EN 'RECIBOS'", " OK",
                     Icono::Ninguno);
    return ruta;
}

std::optional<Recibo::Valores> Recibo::Leer(const std::filesystem::path& ruta, Dialogos& dialogos) {
    const std::string nombre = ruta.filename().string();
    // Each damage message is worded through EstadoReporte of type Danado; returning nullopt lets
    // every check below end Leer in one statement.
    auto danado = [&](const std::string& detalle) {
        dialogos.mensaje(
            "ERROR AL GENERAR EL REPORTE\r\r" + EstadoReporte{EstadoReporte::Tipo::Danado, detalle}.Mensaje(nombre),
            " ERROR", Icono::Critico);
        return std::nullopt;
    };
    LectorLineasCodificadas lector(ruta);
    if (!lector.Abierto()) {
        dialogos.mensaje("ERROR AL GENERAR EL REPORTE\r\rNO SE HA ENCONTRADO " + nombre, " ERROR", Icono::Critico);
        return std::nullopt;
    }
    // Lines 1 to 13 must all be there, whole; lines after the 13th are not read.
    std::array<std::string, kLineas> lineas;
    for (std::size_t k = 0; k < kLineas; ++k) {
        const auto leida = lector.Siguiente(lineas[k]);
        // Fin before the 13th line: no line read means an empty file, otherwise k is the count
        // found, e.g. Fin at k 12 reports 12 lines.
        if (leida == LectorLineasCodificadas::Resultado::Fin) {
            if (k == 0) return danado(T("EL ARCHIVO ESTÁ VACÍO"));
            return danado(T("TIENE ") + std::to_string(k) + T(" LÍNEAS Y UN ACUSE DE RECIBO TIENE 13"));
        }
        // Checked before the Danada result, so a last line without its line end is reported as cut
        // rather than by its decoding damage.
        if (lector.SinFinDeLinea())
            return danado(T("EL ARCHIVO ESTÁ CORTADO EN MEDIO DE LA LÍNEA ") + std::to_string(k + 1));
        if (leida == LectorLineasCodificadas::Resultado::Danada) return danado(lector.DescribirDano());
        if (k == 0 && lineas[0] != LineaVersion()) {
            dialogos.mensaje("ESTE ACUSE RECIBO NO CORRESPONDE A LA VERSION ACTUAL", "ERROR", Icono::Critico);
            return std::nullopt;
        }
        // k + 1 turns the index into the 1-based line number DanoValor expects.
        if (const auto dano = DanoValor(k + 1, lineas[k])) return danado(*dano);
    }
    Valores valores;
    for (std::size_t k = 0; k < kValores; ++k) valores[k] = std::move(lineas[k + 1]);
    return valores;
}

const Recibo::Valores& Recibo::Titulos() {
    static const Valores titulos{"Entidad",
                                 T("Código de la entidad"),
                                 T("Período Liquidado"),
                                 T("Tipo de declaración Jurada"),
                                 T("Tipo de Liquidación"),
                                 "Archivo Enviado por la Entidad",
                                 T("Fecha y Hora de Creación"),
                                 T("Tamaño en Bytes"),
                                 "Archivo Recibido por O.V.T.",
                                 T("Fecha y Hora de Recepción"),
                                 T("Tamaño en Bytes"),
                                 "Modo de Transferencia"};
    return titulos;
}

}  // namespace teso

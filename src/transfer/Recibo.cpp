#include "transfer/Recibo.h"

#include "common/ArchivoAtomico.h"
#include "common/Formato.h"
#include "common/LineaCodificada.h"
#include "common/Texto.h"
#include "common/Version.h"

#include <fstream>

namespace teso {
namespace {

/// A stored line longer than this is not a receipt line (the longest value, the
/// employer's name, has 40 characters, 120 digits encoded).
constexpr std::size_t kLargoMaximoLinea = 3 * 1024;

/// The character at 1-based position `desde` counted from the end (0 when too short).
char DesdeElFinal(std::string_view texto, std::size_t desde) {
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

/// Reads one line (up to LF, without CR) of at most kLargoMaximoLinea characters; false at
/// the end of the file or for a longer line (`largo` true then).
bool LeerLinea(std::istream& entrada, std::string& linea, bool& largo) {
    linea.clear();
    largo = false;
    char c = 0;
    bool algo = false;
    while (entrada.get(c)) {
        algo = true;
        if (c == '\n') break;
        if (linea.size() == kLargoMaximoLinea) {
            largo = true;
            return false;
        }
        linea += c;
    }
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    return algo;
}

}  // namespace

std::string Recibo::Nombre(std::string_view archivo) {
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
    const auto ruta = programa.Recibos() / nombre;
    ArchivoAtomico archivo(ruta);
    for (const auto& linea : Lineas(recepcion, nombreEmpleador, nombre))
        archivo.Escribir(CodificarLinea(linea) + "\r\n");
    if (!archivo.Confirmar()) {
        dialogos.mensaje("NO SE PUDO GRABAR LA CONSTANCIA DE RECEPCION " + nombre, " ERROR", Icono::Critico);
        return std::nullopt;
    }
    dialogos.mensaje("SE HA GENERADO LA CONSTANCIA DE RECEPCION\rCON EL NOMBRE " + nombre + " EN 'RECIBOS'", " OK",
                     Icono::Ninguno);
    return ruta;
}

std::optional<Recibo::Valores> Recibo::Leer(const std::filesystem::path& ruta, Dialogos& dialogos) {
    std::ifstream entrada(ruta, std::ios::binary);
    std::string linea;
    bool largo = false;
    std::optional<std::string> primera;
    if (entrada && LeerLinea(entrada, linea, largo)) primera = DecodificarLinea(linea);
    if (!primera) {
        dialogos.mensaje("ERROR AL GENERAR EL REPORTE", " ERROR", Icono::Critico);
        return std::nullopt;
    }
    if (*primera != LineaVersion()) {
        dialogos.mensaje("ESTE ACUSE RECIBO NO CORRESPONDE A LA VERSION ACTUAL", "ERROR", Icono::Critico);
        return std::nullopt;
    }
    Valores valores;
    for (std::size_t k = 0; k < kValores; ++k) {
        if (!LeerLinea(entrada, linea, largo) && !largo) break;
        const auto plana = largo ? std::nullopt : DecodificarLinea(linea);
        if (!plana) {
            dialogos.mensaje(T("ERROR AL GENERAR EL REPORTE\r\rLA LÍNEA ") + std::to_string(k + 2) +
                                 T(" DEL ACUSE DE RECIBO ESTÁ DAÑADA"),
                             " ERROR", Icono::Critico);
            return std::nullopt;
        }
        valores[k] = *plana;
    }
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

#pragma once

#include "common/LineaCodificada.h"
#include "common/Texto.h"
#include "support/BytesPrueba.h"
#include "transfer/Recepcion.h"
#include "transfer/Recibo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace teso::prueba {

/// One acknowledgement of receipt of the sample archive: created 2 December 2002 09:05:07,
/// received 15 June 2003 14:32:00, 48213 bytes sent and `recibidos` bytes on the server.
inline Recepcion RecepcionDePrueba(std::int64_t recibidos = 48213) {
    Recepcion r;
    r.NombreArchivo = "P60004_3895_122002_OA.ZIP";
    r.fechaCreacionArchivo = {{2002, 12, 2}, 9, 5, 7};
    r.FechaRecArchivo = {{2003, 6, 15}, 14, 32, 0};
    r.AnchoArchivoEnv = 48213;
    r.AnchoArchivoRec = recibidos;
    return r;
}

/// The bytes of the sound receipt of `RecepcionDePrueba()` (employer "EMPLEADOR"), as the
/// program writes it.
inline std::string ReciboSano() {
    std::string bytes;
    for (const auto& linea : Recibo::Lineas(RecepcionDePrueba(), "EMPLEADOR", "P60004_3895_122002_OA.REC"))
        bytes += CodificarLinea(linea) + "\r\n";
    return bytes;
}

/// A damaged receipt and the damage its reader names (after "ESTÁ DAÑADO O INCOMPLETO:", CR).
struct ReciboDanado {
    const char* nombre;
    std::string bytes;
    std::string detalle;
};

/// One receipt of each kind of damage: cut, a flipped byte, empty, random bytes, an over-long
/// line, another encoding.
inline std::vector<ReciboDanado> RecibosDanados() {
    const std::string sano = ReciboSano();
    auto inicio = [&sano](int n) {
        std::size_t pos = 0;
        for (int i = 1; i < n; ++i) pos = sano.find("\r\n", pos) + 2;
        return pos;
    };
    std::string tamano = sano;
    tamano[inicio(9) + 1] = '6';  // "4" (stored 153) becomes ">" (stored 163)
    std::string letra = sano;
    letra[inicio(7) + 1] = 'Z';
    const std::string aleatorio = BytesAleatorios(2000, 11);
    std::string plano;
    for (const auto& linea : Recibo::Lineas(RecepcionDePrueba(), "PEÑA", "P60004_3895_122002_OA.REC"))
        plano += texto::AUtf8(linea) + "\r\n";
    return {
        {"Vacio", "", T("EL ARCHIVO ESTÁ VACÍO")},
        {"CuatroLineas", sano.substr(0, inicio(5)), T("TIENE 4 LÍNEAS Y UN ACUSE DE RECIBO TIENE 13")},
        {"SinLaUltima", sano.substr(0, inicio(13)), T("TIENE 12 LÍNEAS Y UN ACUSE DE RECIBO TIENE 13")},
        {"CortadoEnLaUltima", sano.substr(0, sano.size() - 5), T("EL ARCHIVO ESTÁ CORTADO EN MEDIO DE LA LÍNEA 13")},
        {"ByteCambiadoEnElTamano", tamano, T("LA LÍNEA 9 NO ES UN TAMAÑO EN BYTES")},
        {"ByteCambiadoPorUnaLetra", letra,
         T("LA LÍNEA 7 (BYTE ") + std::to_string(inicio(7) + 1) + ") NO SE PUEDE DECODIFICAR"},
        {"Aleatorio", aleatorio, T("LA LÍNEA 1 (BYTE 1) NO SE PUEDE DECODIFICAR")},
        {"LineaLarga", sano.substr(0, inicio(3)) + std::string(100000, '2') + "\r\n",
         T("LA LÍNEA 3 (BYTE ") + std::to_string(inicio(3) + 1) + T(") ES MÁS LARGA QUE CUALQUIER LÍNEA DEL SISTEMA")},
        {"SinCodificar", plano, T("LA LÍNEA 1 (BYTE 1) NO SE PUEDE DECODIFICAR")},
    };
}

}  // namespace teso::prueba

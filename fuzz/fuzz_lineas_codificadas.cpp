// libFuzzer target for the readers of encoded-line files: any bytes handed to them as a
// declaration report, a companion file or a receipt must be read or refused with a
// description, never a fault:
//   1. LectorLineasCodificadas to the end (or its first damaged line), with its description;
//   2. the whole check of a report, and of a companion of each kind;
//   3. the receipt reader.
// Seeds: the sound report, receipt and companions of the tests and every damaged one of
// their tables.
#include "ArchivoEnMemoria.h"
#include "Semillas.h"
#include "common/LectorLineasCodificadas.h"
#include "common/LineaCodificada.h"
#include "declaration/ChequeoReporte.h"
#include "preview/ReportePrueba.h"
#include "support/RecepcionPrueba.h"
#include "transfer/Recibo.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::pair<std::string, std::string>> Semillas() {
    std::vector<std::pair<std::string, std::string>> semillas;
    teso::prueba::ReportePrueba completo;
    for (auto& rubro : completo.rubros) rubro = teso::prueba::ReportePrueba::Conceptos(3);
    semillas.emplace_back("reporte_sano.DJ", teso::prueba::ReportePrueba().Bytes());
    semillas.emplace_back("reporte_con_conceptos.DJ", completo.Bytes());
    for (const auto& danado : teso::prueba::ReportesDanados())
        semillas.emplace_back(std::string("reporte_") + danado.nombre + ".DJ", danado.bytes);
    semillas.emplace_back("recibo_sano.REC", teso::prueba::ReciboSano());
    for (const auto& danado : teso::prueba::RecibosDanados())
        semillas.emplace_back(std::string("recibo_") + danado.nombre + ".REC", danado.bytes);
    semillas.emplace_back("companero_cero.DJ1", teso::CodificarLinea("0") + "\r\n");
    semillas.emplace_back("companero_ajuste.DJ1", teso::CodificarLinea("-12,5") + "\r\n");
    return semillas;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    teso::fuzz::SemillasSiSePiden(Semillas, "fuzz_lineas_codificadas");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    teso::fuzz::ArchivoEnMemoria archivo(datos, largo);
    if (!archivo.Ok()) return 0;
    std::size_t control = 0;
    teso::LectorLineasCodificadas lector(archivo.Ruta());
    std::string plana;
    while (lector.Siguiente(plana) == teso::LectorLineasCodificadas::Resultado::Linea) control += plana.size();
    control += lector.DescribirDano().size();
    control += teso::ChequeoReporte::Revisar(archivo.Ruta()).Mensaje("X.DJ").size();
    for (const int digito : {1, 2})
        control += teso::ChequeoReporte::RevisarCompanero(archivo.Ruta(), digito).Mensaje("X.DJ1").size();
    teso::fuzz::DialogosMudos dialogos;
    if (const auto valores = teso::Recibo::Leer(archivo.Ruta(), dialogos))
        for (const auto& valor : *valores) control += valor.size();
    // Keeps the reads from being dropped by the optimizer.
    if (control == 0x5eed) std::fputs("", stderr);
    return 0;
}

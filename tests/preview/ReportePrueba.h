#pragma once

// Declaration reports built line by line for the sheet tests, written encoded as the
// declaration writer does.

#include "common/LineaCodificada.h"
#include "declaration/CodigoBarras.h"
#include "support/CarpetaTemporal.h"

#include <filesystem>
#include <string>
#include <vector>

namespace teso::prueba {

/// The digits of the bar code of the test title.
inline const std::string kDigitosBarras = "1038951600042112200201";

/// A report's plain lines by section; `Grabar` writes them encoded with CR LF.
struct ReportePrueba {
    std::vector<std::string> titulo{
        "P60004;MUNICIPALIDAD DE EJEMPLO;1;2;12/2002;ORIGINAL;ADICIONAL;15/06/2003;3895;1;" +
        CodigoBarras(kDigitosBarras) + ";30-50060004-3"};
    std::string version = "TESO DDJJ v 141";
    std::vector<std::string> totales{"1;3;1000;140;120", "13;1;500;70;60", "7;2;2000,5;280;320,07"};
    std::string finTotales = "FIN DECTOTAL;6;5";
    std::vector<std::string> detalle;
    std::vector<std::string> personas;

    /// `cantidad` concept lines "Cnnn;CONCEPTO nnn;1;10,5;0".
    static std::vector<std::string> Conceptos(int cantidad) {
        std::vector<std::string> lineas;
        for (int i = 1; i <= cantidad; ++i)
            lineas.push_back("C" + std::to_string(i) + ";CONCEPTO " + std::to_string(i) + ";1;10,5;0");
        return lineas;
    }

    /// Person line i, with the CUIL 20000000000 + i.
    static std::string Persona(long i) {
        return std::to_string(20000000000L + i) + ";PERSONA " + std::to_string(i) +
               ";01/02/1990;31/12/2002;1234/98;0567/02;GENERAL";
    }

    /// Person lines 1 to `cantidad`.
    static std::vector<std::string> Personas(long cantidad) {
        std::vector<std::string> lineas;
        for (long i = 1; i <= cantidad; ++i) lineas.push_back(Persona(i));
        return lineas;
    }

    [[nodiscard]] std::string Bytes() const {
        std::string bytes;
        auto linea = [&bytes](const std::string& plana) { bytes += CodificarLinea(plana) + "\r\n"; };
        for (const auto& l : titulo) linea(l);
        linea("FIN TITULO" + version);
        for (const auto& l : totales) linea(l);
        linea(finTotales);
        for (const auto& l : detalle) linea(l);
        linea("FIN DEC_ANALITICA");
        for (const auto& l : personas) linea(l);
        return bytes;
    }

    void Grabar(const std::filesystem::path& ruta) const { EscribirArchivo(ruta, Bytes()); }
};

}  // namespace teso::prueba

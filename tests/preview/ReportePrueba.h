#pragma once

// Declaration reports built line by line for the sheet tests, written encoded as the
// declaration writer does.

#include "common/Formato.h"
#include "common/LineaCodificada.h"
#include "common/Numeros.h"
#include "common/Texto.h"
#include "common/Tokenizen.h"
#include "declaration/CodigoBarras.h"
#include "declaration/DecJur.h"
#include "declaration/NumeroEnLetras.h"
#include "support/BytesPrueba.h"
#include "support/CarpetaTemporal.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace teso::prueba {

/// The digits of the bar code of the test title.
inline const std::string kDigitosBarras = "1038951600042112200201";

/// A report's plain lines by section; `Grabar` writes them encoded with CR LF. By default it
/// is a sound report (the writer's layout, totals that add up, as many persons as agents):
/// every reader accepts it whole.
struct ReportePrueba {
    std::vector<std::string> titulo{
        "P60004;MUNICIPALIDAD DE EJEMPLO;1;2;12/2002;ORIGINAL;ADICIONAL;15/06/2003;3895;1;" +
        CodigoBarras(kDigitosBarras) + ";30-50060004-3"};
    std::string version = "TESO DDJJ v 141";
    std::vector<std::string> totales{"1;3;1000;140;120", "13;1;500;70;60", "7;2;2000,5;280;320,07"};
    long agentes = 6;
    long agentesConDescuentos = 5;
    /// The concept lines of headings I to V.
    std::array<std::vector<std::string>, 5> rubros;
    std::vector<std::string> personas = Personas(6);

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

    /// The line "FIN DECTOTAL;agents;agents with discounts".
    [[nodiscard]] std::string FinTotales() const {
        return "FIN DECTOTAL;" + std::to_string(agentes) + ";" + std::to_string(agentesConDescuentos);
    }

    /// The plain lines of the analytic section, from heading I to the last summary line, as
    /// the report writer lays them out.
    [[nodiscard]] std::vector<std::string> Analitica() const {
        std::vector<std::string> lineas;
        std::array<std::string, 5> totalesRubro;
        double general = 0;
        for (std::size_t r = 0; r < rubros.size(); ++r) {
            const auto textos = DecJur::Rubro(r);
            lineas.emplace_back(textos.encabezado);
            lineas.push_back(T("Código;Descripción de Concepto Del Empleador;Nº Agentes;Importe;1"));
            lineas.push_back(std::string(29, '-') + ";" + std::string(77, '-') + ";" + std::string(15, '-') + ";" +
                             std::string(17, '-') + ";0");
            double total = 0;
            for (const auto& concepto : rubros[r]) {
                lineas.push_back(concepto);
                Tokenizen campos;
                campos.GenerarCortes(concepto, ";");
                total += numeros::ComoNumero(campos.Corte(campos.TotalCortes() - 1));
            }
            totalesRubro[r] = formato::NumeroTexto(total);
            lineas.push_back(" ;" + std::string(27, ' ') + std::string(textos.total) + "; ;" + totalesRubro[r] + ";1");
            lineas.emplace_back(" ; ; ; ;0");
            general += r < 3 ? total : -total;
        }
        lineas.push_back(" ;TOTAL GENERAL DE RUBROS (I+II+III-IV-V); ;" + formato::NumeroTexto(general) + ";1");
        lineas.emplace_back(" ; ; ; ;0");
        lineas.push_back("Son Pesos : " + NumeroEnLetras(general, 2) + "; ; ; ;0");
        lineas.emplace_back(" ; ; ; ;0");
        lineas.push_back(" ;RESUMEN POR TOTALES  (Agentes : " + std::to_string(agentes) + "); ; ;1");
        lineas.emplace_back(" ; ; ; ;0");
        for (std::size_t r = 0; r < rubros.size(); ++r)
            lineas.push_back(std::string(DecJur::Rubro(r).resumen) + totalesRubro[r] + ";1");
        return lineas;
    }

    [[nodiscard]] std::string Bytes() const {
        std::string bytes;
        auto linea = [&bytes](const std::string& plana) { bytes += CodificarLinea(plana) + "\r\n"; };
        for (const auto& l : titulo) linea(l);
        linea("FIN TITULO" + version);
        for (const auto& l : totales) linea(l);
        linea(FinTotales());
        for (const auto& l : Analitica()) linea(l);
        linea("FIN DEC_ANALITICA");
        for (const auto& l : personas) linea(l);
        return bytes;
    }

    void Grabar(const std::filesystem::path& ruta) const { EscribirArchivo(ruta, Bytes()); }
};

/// A damaged declaration report and what the whole check says of it.
struct ReporteDanado {
    const char* nombre;
    std::string bytes;
    std::string detalle;  ///< the problem, as ChequeoReporte words it (Windows-1252)
};

/// One damaged report of each kind a user meets (cut, a flipped byte, empty, random bytes,
/// an over-long line, another encoding), all made from the sound `ReportePrueba()`: 49 lines,
/// the totals end at line 6, "FIN DEC_ANALITICA" is line 43, six persons follow.
inline std::vector<ReporteDanado> ReportesDanados() {
    const std::string sano = ReportePrueba().Bytes();
    // Offset of the start of line `n` (from 1) of the sound report.
    auto inicio = [&sano](int n) {
        std::size_t pos = 0;
        for (int i = 1; i < n; ++i) pos = sano.find("\r\n", pos) + 2;
        return pos;
    };
    auto reemplazar = [&sano](const std::string& plana, const std::string& otra) {
        std::string bytes = sano;
        const std::string codificada = CodificarLinea(plana);
        bytes.replace(bytes.find(codificada), codificada.size(), CodificarLinea(otra));
        return bytes;
    };
    std::string noDigito = sano;
    noDigito[inicio(4) + 4] = 'x';
    const std::string aleatorio = BytesAleatorios(3000, 7);
    std::string plano;
    for (const auto& linea : ReportePrueba().titulo) plano += texto::AUtf8(linea) + "\r\n";
    plano += "FIN TITULOTESO DDJJ v 141\r\n";
    ReportePrueba conPersonas;
    conPersonas.rubros[0] = ReportePrueba::Conceptos(3);
    const std::string conConceptos = conPersonas.Bytes();
    std::string importeCambiado = conConceptos;
    const std::string concepto = CodificarLinea("C2;CONCEPTO 2;1;10,5;0");
    // One byte: the "1" of "10,5" (stored 150) becomes "9" (stored 158).
    const std::size_t digito = importeCambiado.find(concepto) + 3 * std::string("C2;CONCEPTO 2;1;").size() + 2;
    importeCambiado[digito] = '8';
    return {
        {"Vacio", "", T("EL ARCHIVO ESTÁ VACÍO")},
        {"TresLineas", sano.substr(0, inicio(4)),
         T("EL ARCHIVO TERMINA DESPUÉS DE LA LÍNEA 3 Y LE FALTA EL FIN DE LA SECCIÓN DE TOTALES (FIN DECTOTAL)")},
        {"CortadoEnUnDigito", sano.substr(0, inicio(4) + 7), T("EL ARCHIVO ESTÁ CORTADO EN MEDIO DE LA LÍNEA 4")},
        {"CortadoEntreCaracteres", sano.substr(0, inicio(4) + 6), T("EL ARCHIVO ESTÁ CORTADO EN MEDIO DE LA LÍNEA 4")},
        {"SinLaUltimaPersona", sano.substr(0, inicio(49)),
         T("LA SECCIÓN DE PERSONAS TIENE 5 AGENTES Y LA DECLARACION CUENTA 6: EL ARCHIVO ESTÁ INCOMPLETO")},
        {"SinFinDeLaDeclaracion", sano.substr(0, inicio(43)) + sano.substr(inicio(44)),
         T("LA LÍNEA 43 NO ES EL FIN DE LA DECLARACIÓN (FIN DEC_ANALITICA)")},
        {"SinElRubroIII", reemplazar("RUBRO III);ASIGNACIONES FAMILIARES; ; ;1", "RUBRO III);ASIGNACIONES; ; ;1"),
         T("LA LÍNEA 17 NO ES EL ENCABEZADO DEL RUBRO III)")},
        {"ByteCambiadoEnUnImporte", importeCambiado,
         T("EL TOTAL DEL RUBRO I) (LA LÍNEA 13) NO ES LA SUMA DE SUS CONCEPTOS")},
        {"ByteCambiadoPorUnaLetra", noDigito,
         T("LA LÍNEA 4 (BYTE ") + std::to_string(inicio(4) + 1) + ") NO SE PUEDE DECODIFICAR"},
        {"Aleatorio", aleatorio, T("LA LÍNEA 1 (BYTE 1) NO SE PUEDE DECODIFICAR")},
        {"LineaLarga", sano.substr(0, inicio(3)) + std::string(100000, '1'),
         T("LA LÍNEA 3 (BYTE ") + std::to_string(inicio(3) + 1) + T(") ES MÁS LARGA QUE CUALQUIER LÍNEA DEL SISTEMA")},
        {"SinCodificar", plano, T("LA LÍNEA 1 (BYTE 1) NO SE PUEDE DECODIFICAR")},
    };
}

}  // namespace teso::prueba

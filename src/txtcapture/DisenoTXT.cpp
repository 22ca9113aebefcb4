/*
 * Holds the five fixed-width layouts as constant data and builds `DisenoTXT` objects from them.
 * `Tabla` pairs each class name with its text file, its line width, its model and target table
 * names and its field array. `DeClase` copies one entry into a new layout and joins the model name
 * to the program folder's root. `Para` maps a file name to a class name and picks the SALARIO
 * variant from the employer code. The field spans point into static arrays, so a layout's `Campos`
 * stay valid for the program's whole run; `CantidadLineas` and `RutaTXT` keep their defaults here.
 */
#include "txtcapture/DisenoTXT.h"

#include "data/DisenoTablas.h"

#include <array>
#include <span>

namespace teso {

namespace {

// The fields of each text file: name, type letter, first column, width, decimals.
constexpr std::array<CampoTXT, 6> kDatosEmp{{
    {"CODEMP", 'C', 1, 6, 0},
    {"NOMEMP", 'C', 7, 40, 0},
    {"DOMICILIO", 'C', 47, 30, 0},
    {"LOCALIDAD", 'C', 77, 20, 0},
    {"CODPOSTAL", 'C', 97, 6, 0},
    {"NCUIT", 'C', 103, 11, 0},
}};

// Fields follow one another with no gap, and the last field of each array ends at the width its
// `Tabla` entry gives. Here CANTHIJOS starts at 157 and is 2 wide, so it ends at 157 + 2 - 1 =
// 158, the width of AFILIADO.TXT.
constexpr std::array<CampoTXT, 15> kAfiliado{{
    {"CODEMP", 'C', 1, 6, 0},
    {"TIPODOC", 'N', 7, 1, 0},
    {"NRODOC", 'N', 8, 8, 0},
    {"CUIL", 'C', 16, 11, 0},
    {"APENOM", 'C', 27, 35, 0},
    {"DOMICILIO", 'C', 62, 30, 0},
    {"LOCALIDAD", 'C', 92, 20, 0},
    {"CODPOSTAL", 'C', 112, 6, 0},
    {"FECNAC", 'D', 118, 10, 0},
    {"NACIONA", 'C', 128, 1, 0},
    {"SEXO", 'C', 129, 1, 0},
    {"ESTCIVIL", 'C', 130, 1, 0},
    {"ESTUAFI", 'N', 131, 1, 0},
    {"PROFE", 'C', 132, 25, 0},
    {"CANTHIJOS", 'N', 157, 2, 0},
}};

// Every 'D' field is 10 columns wide, which holds a full date such as "15/06/2003".
constexpr std::array<CampoTXT, 25> kRevista{{
    {"CODEMP", 'C', 1, 6, 0},     {"TIPODOC", 'N', 7, 1, 0},   {"NRODOC", 'N', 8, 8, 0},    {"NROLEG", 'C', 16, 8, 0},
    {"FINGEMP", 'D', 24, 10, 0},  {"FECBAJA", 'D', 34, 10, 0}, {"REGEST", 'C', 44, 2, 0},   {"ENCPREV", 'C', 46, 2, 0},
    {"MODREV", 'C', 48, 1, 0},    {"AGRUP", 'C', 49, 6, 0},    {"CATRE", 'C', 55, 5, 0},    {"CATFU", 'C', 60, 5, 0},
    {"CARGO", 'C', 65, 25, 0},    {"FECPOS", 'D', 90, 10, 0},  {"REGH", 'N', 100, 2, 0},    {"FORPAGO", 'C', 102, 1, 0},
    {"LICENCIA", 'C', 103, 1, 0}, {"FECLIC", 'D', 104, 10, 0}, {"FEFLIC", 'D', 114, 10, 0}, {"AROVT", 'N', 124, 2, 0},
    {"AROTS", 'N', 126, 2, 0},    {"BENPRE", 'C', 128, 1, 0},  {"CAJAOT", 'C', 129, 2, 0},  {"FECBEN", 'D', 131, 10, 0},
    {"NCARGO", 'N', 141, 4, 0},
}};

// Columns 1 to 88 are shared by both SALARIO variants.
constexpr std::array<CampoTXT, 20> kSalarioP{{
    {"CODEMP", 'C', 1, 6, 0},   {"TIPODOC", 'N', 7, 1, 0},  {"NRODOC", 'N', 8, 8, 0},    {"NROLEG", 'C', 16, 8, 0},
    {"MODREV", 'C', 24, 1, 0},  {"ENCPREV", 'C', 25, 2, 0}, {"PERLIQ", 'C', 27, 7, 0},   {"NUMLIQ", 'N', 34, 2, 0},
    {"TIPOLIQ", 'C', 36, 1, 0}, {"TIPDJUR", 'C', 37, 1, 0}, {"CODCOVT", 'C', 38, 6, 0},  {"CODCEMP", 'C', 44, 8, 0},
    {"TIPCONC", 'C', 52, 3, 0}, {"DESCRI", 'C', 55, 25, 0}, {"IMPORTE", 'N', 80, 9, 2},  {"JURIS", 'N', 89, 5, 0},
    {"JURAUX", 'N', 94, 2, 0},  {"ENTIDAD", 'N', 96, 3, 0}, {"CATPROG", 'C', 99, 20, 0}, {"NCARGO", 'N', 119, 4, 0},
}};

// Shares columns 1 to 88 with the P variant but puts NCARGO at 89, right after IMPORTE (80 + 9 =
// 89), and has no JURIS to CATPROG fields. Its line is therefore 92 wide against 122.
constexpr std::array<CampoTXT, 16> kSalarioM{{
    {"CODEMP", 'C', 1, 6, 0},
    {"TIPODOC", 'N', 7, 1, 0},
    {"NRODOC", 'N', 8, 8, 0},
    {"NROLEG", 'C', 16, 8, 0},
    {"MODREV", 'C', 24, 1, 0},
    {"ENCPREV", 'C', 25, 2, 0},
    {"PERLIQ", 'C', 27, 7, 0},
    {"NUMLIQ", 'N', 34, 2, 0},
    {"TIPOLIQ", 'C', 36, 1, 0},
    {"TIPDJUR", 'C', 37, 1, 0},
    {"CODCOVT", 'C', 38, 6, 0},
    {"CODCEMP", 'C', 44, 8, 0},
    {"TIPCONC", 'C', 52, 3, 0},
    {"DESCRI", 'C', 55, 25, 0},
    {"IMPORTE", 'N', 80, 9, 2},
    {"NCARGO", 'N', 89, 4, 0},
}};

// One row of `Tabla`. `campos` is a span over one of the constexpr arrays above, which have static
// storage, so copying the span into a layout never leaves it dangling.
struct ClaseTXT {
    std::string_view clase;
    std::string_view archivoTXT;
    std::size_t longitud;
    std::string_view modelo;
    std::string_view destino;
    std::span<const CampoTXT> campos;
};

// The function-local static is built on the first call, and its order is the order `Clases`
// reports. Two entries share SALARIO.TXT and SALARIO.DBF and differ only in width, model and
// fields, so the file name alone cannot choose between them.
const std::array<ClaseTXT, 5>& Tabla() {
    static const std::array<ClaseTXT, 5> kClases{{
        {"ValidarDatosEmpTXT", "DATOSEMP.TXT", 113, "MODELODA.DBF", "DATOSEMP.DBF", kDatosEmp},
        {"ValidarAfiliadoTXT", "AFILIADO.TXT", 158, "MODELOAF.DBF", "AFILIADO.DBF", kAfiliado},
        {"ValidarRevistaTXT", "REVISTA.TXT", 144, "MODELORE.DBF", "REVISTA.DBF", kRevista},
        {"ValidarSalarioPTXT", "SALARIO.TXT", 122, "MODELOSP.DBF", "SALARIO.DBF", kSalarioP},
        {"ValidarSalarioMTXT", "SALARIO.TXT", 92, "MODELOSM.DBF", "SALARIO.DBF", kSalarioM},
    }};
    return kClases;
}

}  // namespace

std::vector<std::string> DisenoTXT::Clases() {
    std::vector<std::string> clases;
    for (const auto& c : Tabla()) clases.emplace_back(c.clase);
    return clases;
}

// Linear search by exact, case-sensitive name; the first match wins. `origenDBF_` becomes a full
// path under `programa.Raiz()`, while `destinoDBF_` stays a bare file name for the caller to
// place.
std::optional<DisenoTXT> DisenoTXT::DeClase(std::string_view clase, const CarpetaPrograma& programa) {
    for (const auto& c : Tabla()) {
        if (c.clase != clase) continue;
        DisenoTXT diseno;
        diseno.clase_ = c.clase;
        diseno.archivoTXT_ = c.archivoTXT;
        diseno.longitud_ = c.longitud;
        diseno.origenDBF_ = programa.Raiz() / c.modelo;
        diseno.destinoDBF_ = c.destino;
        diseno.campos_ = c.campos;
        return diseno;
    }
    return std::nullopt;
}

std::optional<DisenoTXT> DisenoTXT::Para(std::string_view archivo, std::string_view codigoEmpleador,
                                         const CarpetaPrograma& programa) {
    if (archivo == "DATOSEMP.TXT") return DeClase("ValidarDatosEmpTXT", programa);
    if (archivo == "AFILIADO.TXT") return DeClase("ValidarAfiliadoTXT", programa);
    if (archivo == "REVISTA.TXT") return DeClase("ValidarRevistaTXT", programa);
    // Only the yes/no of `DisenoTablas::EsVarianteM` is used here; a match on an unknown name
    // falls through to nullopt below.
    if (archivo == "SALARIO.TXT")
        return DeClase(DisenoTablas::EsVarianteM(codigoEmpleador) ? "ValidarSalarioMTXT" : "ValidarSalarioPTXT",
                       programa);
    return std::nullopt;
}

}  // namespace teso

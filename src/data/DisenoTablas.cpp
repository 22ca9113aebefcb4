/*
 * Defines the field layouts of the four input tables as compile-time arrays and turns them into
 * dBase fields and model tables. SALARIO is assembled from a common part, the fields only the P
 * variant has, and NCARGO, which always comes last. `ADbf` maps each layout entry to a dBase
 * field: type 7 becomes N, type 8 becomes D, and anything else becomes C. `Modelos` builds the ten
 * model tables from whole layouts, or from fields picked out of them by `Elegir` and joined with a
 * few extra fields that exist only in the final tables.
 */
#include "data/DisenoTablas.h"

#include "common/Texto.h"

#include <array>

namespace teso {

namespace {

// Numbers carry the digits of the fixed-width text files of the system, plus a sign and,
// with decimals, the point.
constexpr std::array<CampoDiseno, 6> kDatosemp{{
    {"CODEMP", 10, 6, Utf8("Código de Empleador")},
    {"NOMEMP", 10, 40, "Nombre de la Entidad"},
    {"DOMICILIO", 10, 30, "Domicilio de la Entidad"},
    {"LOCALIDAD", 10, 20, "Localidad de la entidad"},
    {"CODPOSTAL", 10, 6, Utf8("Código Postal")},
    {"NCUIT", 10, 11, Utf8("Nº de C.U.I.T.")},
}};

constexpr std::array<CampoDiseno, 15> kAfiliado{{
    {"CODEMP", 10, 6, Utf8("Código de Empleador")},
    {"TIPODOC", 7, 8, "Tipo de Documento", 1},
    {"NRODOC", 7, 8, Utf8("Nº de Documento"), 8},
    {"CUIL", 10, 11, "Cuil"},
    {"APENOM", 10, 35, "Nombre del Agente"},
    {"DOMICILIO", 10, 30, "Domicilio del Agente"},
    {"LOCALIDAD", 10, 20, "Localidad"},
    {"CODPOSTAL", 10, 6, Utf8("Código Postal")},
    {"FECNAC", 8, 8, "Fecha de Nacimiento"},
    {"NACIONA", 10, 1, "Nacionalidad"},
    {"SEXO", 10, 1, "Sexo"},
    {"ESTCIVIL", 10, 1, "Estado Civil"},
    {"ESTUAFI", 7, 8, "Estudios", 1},
    {"PROFE", 10, 25, Utf8("Profesión")},
    {"CANTHIJOS", 7, 8, "Cantidad de Hijos", 2},
}};

constexpr std::array<CampoDiseno, 25> kRevista{{
    {"CODEMP", 10, 6, Utf8("Código de Empleador")},
    {"TIPODOC", 7, 8, "Tipo de Documento", 1},
    {"NRODOC", 7, 8, Utf8("Nº de Documento"), 8},
    {"NROLEG", 10, 8, Utf8("Nº de Legajo")},
    {"FINGEMP", 8, 8, "Fecha de Ingreso a la Entidad"},
    {"FECBAJA", 8, 8, "Fecha de Baja de la Entidad"},
    {"REGEST", 10, 2, Utf8("Régimen Estatutario")},
    {"ENCPREV", 10, 2, "Encuadre Previsional"},
    {"MODREV", 10, 1, "Modalidad de Revista"},
    {"AGRUP", 10, 6, "Agrupamiento"},
    {"CATRE", 10, 5, "Categoria de Revista"},
    {"CATFU", 10, 5, Utf8("Categoría Funcional")},
    {"CARGO", 10, 25, Utf8("Decr. Designación/Decr. Cese")},
    {"FECPOS", 8, 8, Utf8("Fecha Posesión del Cargo")},
    {"REGH", 7, 8, Utf8("Régimen Horario"), 2},
    {"FORPAGO", 10, 1, "Forma de Pago"},
    {"LICENCIA", 10, 1, "Licencias"},
    {"FECLIC", 8, 8, "Fecha Comienzo de la Licencia"},
    {"FEFLIC", 8, 8, Utf8("Fecha Finalización de Licencia")},
    {"AROVT", 7, 8, "Antiguedad Reconocida s/OVT", 2},
    {"AROTS", 7, 8, "Otras Antiguedades Reconocidas", 2},
    {"BENPRE", 10, 1, "Beneficio Previsional"},
    {"CAJAOT", 10, 2, "Caja Otorgante"},
    {"FECBEN", 8, 8, "Fecha del Beneficio"},
    {"NCARGO", 7, 8, Utf8("Número de Cargo"), 4},
}};

// SALARIO: the first fifteen fields of both variants, the four of the P variant, the last.
constexpr std::array<CampoDiseno, 15> kSalarioComun{{
    {"CODEMP", 10, 6, Utf8("Código de Empleador")},
    {"TIPODOC", 7, 8, "Tipo de Documento", 1},
    {"NRODOC", 7, 8, Utf8("Nº de Documento"), 8},
    {"NROLEG", 10, 8, Utf8("Nº de Legajo")},
    {"MODREV", 10, 1, "Modalidad de Revista"},
    {"ENCPREV", 10, 2, "Encuadre Previsional"},
    {"PERLIQ", 10, 7, Utf8("Período Liquidado")},
    {"NUMLIQ", 7, 8, Utf8("Nº de Liquidación"), 2},
    {"TIPOLIQ", 10, 1, Utf8("Tipo de Liquidación")},
    {"TIPDJUR", 10, 1, "Tipo de Decl. Jurada"},
    {"CODCOVT", 10, 6, Utf8("Código s/OVT")},
    {"CODCEMP", 10, 8, Utf8("Código s/Empleador")},
    {"TIPCONC", 10, 3, "Tipo de Concepto"},
    {"DESCRI", 10, 25, Utf8("Descripción del Concepto")},
    {"IMPORTE", 7, 8, "Importe", 9, 2},
}};

constexpr std::array<CampoDiseno, 4> kSalarioP{{
    {"JURIS", 7, 8, Utf8("Jurisdicción"), 5},
    {"JURAUX", 7, 8, Utf8("Jurisdicción Auxiliar"), 2},
    {"ENTIDAD", 7, 8, "Entidad", 3},
    {"CATPROG", 10, 20, Utf8("Categoría de Programa")},
}};

constexpr CampoDiseno kNcargoSalario{"NCARGO", 7, 8, Utf8("Número de Cargo"), 4};

// N must equal a.size() + b.size() + 1, because `ultimo` goes in the slot after both spans. Any
// larger N leaves value-initialized fields at the end.
template <std::size_t N>
constexpr std::array<CampoDiseno, N> Unir(std::span<const CampoDiseno> a, std::span<const CampoDiseno> b,
                                          const CampoDiseno& ultimo) {
    std::array<CampoDiseno, N> campos{};
    std::size_t i = 0;
    for (const auto& c : a) campos[i++] = c;
    for (const auto& c : b) campos[i++] = c;
    campos[i] = ultimo;
    return campos;
}

// 15 common fields + 0 + NCARGO gives 16 for the M variant, and 15 + 4 + NCARGO gives 20 for the P
// variant.
constexpr auto kSalarioM = Unir<16>(kSalarioComun, {}, kNcargoSalario);
constexpr auto kSalarioPCompleto = Unir<20>(kSalarioComun, kSalarioP, kNcargoSalario);

// The dBase width comes from `digitos`, not from `tamano`. `tamano` is the size reported for the
// input table, for example 8 for every number.
CampoDbf ADbf(const CampoDiseno& campo) {
    const std::string nombre(campo.nombre);
    switch (campo.tipo) {
        // One position goes to the sign and, when there are decimals, one more to the point.
        // IMPORTE (9 digits, 2 decimals) gives N 11.2, and NRODOC (8 digits) gives N 9.0.
        case 7: return {nombre, 'N', campo.digitos + 1 + (campo.decimales > 0 ? 1 : 0), campo.decimales, 0};
        case 8: return {nombre, 'D', 8, 0, 0};
        default: return {nombre, 'C', campo.tamano, 0, 0};
    }
}

/// The fields of `campos` named in `nombres`, in that order.
std::vector<CampoDbf> Elegir(std::span<const CampoDiseno> campos, std::initializer_list<std::string_view> nombres) {
    // Results follow the order of `nombres`, not the layout's order. A name absent from `campos`
    // adds nothing, and a name matching several entries adds each of them.
    std::vector<CampoDbf> elegidos;
    for (const auto nombre : nombres)
        for (const auto& campo : campos)
            if (campo.nombre == nombre) elegidos.push_back(ADbf(campo));
    return elegidos;
}

}  // namespace

std::span<const CampoDiseno> DisenoTablas::Datosemp() { return kDatosemp; }
std::span<const CampoDiseno> DisenoTablas::Afiliado() { return kAfiliado; }
std::span<const CampoDiseno> DisenoTablas::Revista() { return kRevista; }
std::span<const CampoDiseno> DisenoTablas::Salario(bool varianteM) {
    if (varianteM) return kSalarioM;
    return kSalarioPCompleto;
}

// An empty code, or one starting with a lowercase "m", selects the P variant.
bool DisenoTablas::EsVarianteM(std::string_view codigoEmpleador) {
    return !codigoEmpleador.empty() && codigoEmpleador.front() == 'M';
}

// Type and size appear as the layout's reported codes, for example "NRODOC;7;8;..." rather than
// the dBase width. The description passes through `T`.
std::vector<std::string> DisenoTablas::Especificaciones(std::span<const CampoDiseno> campos) {
    std::vector<std::string> especificaciones;
    especificaciones.reserve(campos.size());
    for (const auto& campo : campos)
        especificaciones.push_back(std::string(campo.nombre) + ";" + std::to_string(campo.tipo) + ";" +
                                   std::to_string(campo.tamano) + ";" + T(campo.descripcion));
    return especificaciones;
}

std::vector<CampoDbf> DisenoTablas::CamposDbf(std::span<const CampoDiseno> campos) {
    std::vector<CampoDbf> dbf;
    dbf.reserve(campos.size());
    for (const auto& campo : campos) dbf.push_back(ADbf(campo));
    return dbf;
}

// CUIL is C 11 and the two X fields are N 3 with no decimals. These fields appear only in the
// final and previous tables, not in any input layout.
std::vector<DisenoTablas::Modelo> DisenoTablas::Modelos() {
    const CampoDbf cuil{"CUIL", 'C', 11, 0, 0};
    const CampoDbf xarovt{"XAROVT", 'N', 3, 0, 0};
    const CampoDbf xarots{"XAROTS", 'N', 3, 0, 0};

    auto afiliadoFinal = CamposDbf(kAfiliado);
    afiliadoFinal.push_back(xarovt);
    afiliadoFinal.push_back(xarots);

    // REVFINAL drops TIPODOC and NRODOC and puts CUIL right after CODEMP. NCARGO moves from last
    // to third.
    auto revistaFinal = Elegir(kRevista, {"CODEMP"});
    revistaFinal.push_back(cuil);
    for (auto& campo : Elegir(kRevista, {"NCARGO", "NROLEG", "FINGEMP", "FECBAJA", "REGEST", "ENCPREV", "MODREV",
                                         "AGRUP", "CATRE", "CATFU", "CARGO", "FECPOS", "REGH", "FORPAGO"}))
        revistaFinal.push_back(std::move(campo));

    // SALFINAL keeps CODEMP, then CUIL and NCARGO, then the nine liquidation fields. The
    // M/P-specific fields and the document and employee fields are left out.
    auto salarioFinal = Elegir(kSalarioComun, {"CODEMP"});
    salarioFinal.push_back(cuil);
    salarioFinal.push_back(ADbf(kNcargoSalario));
    for (auto& campo : Elegir(kSalarioComun, {"PERLIQ", "NUMLIQ", "TIPOLIQ", "TIPDJUR", "CODCOVT", "CODCEMP", "TIPCONC",
                                              "DESCRI", "IMPORTE"}))
        salarioFinal.push_back(std::move(campo));

    // REVMODEL holds only the two document fields and the two X fields, four in all.
    auto previo = Elegir(kRevista, {"TIPODOC", "NRODOC"});
    previo.push_back(xarovt);
    previo.push_back(xarots);

    // DEMFINAL has exactly the same fields as MODELODA. AFIFINAL is MODELOAF plus the two X
    // fields.
    return {
        {"MODELODA.DBF", CamposDbf(kDatosemp)},
        {"MODELOAF.DBF", CamposDbf(kAfiliado)},
        {"MODELORE.DBF", CamposDbf(kRevista)},
        {"MODELOSM.DBF", CamposDbf(kSalarioM)},
        {"MODELOSP.DBF", CamposDbf(kSalarioPCompleto)},
        {"DEMFINAL.DBF", CamposDbf(kDatosemp)},
        {"AFIFINAL.DBF", afiliadoFinal},
        {"REVFINAL.DBF", revistaFinal},
        {"SALFINAL.DBF", salarioFinal},
        {"REVMODEL.DBF", previo},
    };
}

}  // namespace teso

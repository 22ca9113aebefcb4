#pragma once

#include "common/Texto.h"
#include "data/CampoDbf.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace teso {

/// One field of an input table: its name, the type code and size the table layer reports
/// (10 text, 7 number, 8 date), its description in the error report, and, for numbers, the
/// digits and decimals the files of the system carry (the width of the model tables).
struct CampoDiseno {
    std::string_view nombre;
    int tipo;
    int tamano;
    TextoUtf8 descripcion;
    int digitos = 0;
    int decimales = 0;
};

/// The one place where the fields of the four input tables are defined, and the model tables
/// the program folder holds (built from these definitions).
class DisenoTablas {
public:
    static std::span<const CampoDiseno> Datosemp();
    static std::span<const CampoDiseno> Afiliado();
    static std::span<const CampoDiseno> Revista();
    /// The SALARIO fields of the M variant (16) or the P variant (20).
    static std::span<const CampoDiseno> Salario(bool varianteM);

    /// Whether an employer code selects the M variant of SALARIO: its first character is "M"
    /// (upper case, exact).
    static bool EsVarianteM(std::string_view codigoEmpleador);

    /// The field definition texts "NAME;type;size;description" (Windows-1252), in order.
    static std::vector<std::string> Especificaciones(std::span<const CampoDiseno> campos);

    /// The dBase fields of a table built from a layout.
    static std::vector<CampoDbf> CamposDbf(std::span<const CampoDiseno> campos);

    /// A model table of the program folder: its file name and its fields.
    struct Modelo {
        std::string archivo;
        std::vector<CampoDbf> campos;
    };
    /// The ten model tables that stand in the program folder.
    static std::vector<Modelo> Modelos();
};

}  // namespace teso

#pragma once

#include "common/CarpetaPrograma.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace teso {

/// One field of a TXT layout: name, type, first column, width and decimals.
struct CampoTXT {
    std::string_view nombre;
    char tipo = 'C';          ///< 'C' text, 'N' number with implied decimals, 'D' date
    std::size_t primera = 1;  ///< first column, counted from 1
    std::size_t ancho = 0;
    int decimales = 0;
};

/// The layout of one fixed-width text file and what its check found: the file name, the line
/// width, the model table it is copied from, the table it fills, and its field entries
/// (`Diseño`, a table of typed fields). The five layouts of the system (`ValidarDatosEmpTXT`, `ValidarAfiliadoTXT`,
/// `ValidarRevistaTXT`, `ValidarSalarioPTXT`, `ValidarSalarioMTXT`) are data of this class.
class DisenoTXT {
public:
    /// The layout for a selected file name (upper case, as the main screen passes it):
    /// DATOSEMP.TXT, AFILIADO.TXT, REVISTA.TXT, or SALARIO.TXT in the M variant when the
    /// employer code begins with "M", otherwise in the P variant. nullopt for any other name.
    static std::optional<DisenoTXT> Para(std::string_view archivo, std::string_view codigoEmpleador,
                                         const CarpetaPrograma& programa);

    /// The names of the five layout classes, in the order above.
    static std::vector<std::string> Clases();
    /// The layout of a class by its name ("ValidarSalarioMTXT"); nullopt for an unknown name.
    static std::optional<DisenoTXT> DeClase(std::string_view clase, const CarpetaPrograma& programa);

    /// The layout class this object stands for ("ValidarRevistaTXT").
    [[nodiscard]] const std::string& Clase() const { return clase_; }
    /// `ArchivoTXT`: the text file name ("SALARIO.TXT").
    [[nodiscard]] const std::string& ArchivoTXT() const { return archivoTXT_; }
    /// `Longitud`: the width every line must have, line end excluded.
    [[nodiscard]] std::size_t Longitud() const { return longitud_; }
    /// `OrigenDBF`: the model table in the program folder.
    [[nodiscard]] const std::filesystem::path& OrigenDBF() const { return origenDBF_; }
    /// `DestinoDBF`: the file name of the table to fill ("SALARIO.DBF").
    [[nodiscard]] const std::string& DestinoDBF() const { return destinoDBF_; }
    /// `Diseño`: the fields of the file, in column order.
    [[nodiscard]] std::span<const CampoTXT> Campos() const { return campos_; }

    /// `CantidadLineas`: the lines the check found; set only when the file passed.
    [[nodiscard]] std::uint64_t CantidadLineas() const { return cantidadLineas_; }
    void CantidadLineas(std::uint64_t n) { cantidadLineas_ = n; }

    /// The file the check read (found in the data folder without regard to letter case).
    [[nodiscard]] const std::filesystem::path& RutaTXT() const { return rutaTXT_; }
    void RutaTXT(std::filesystem::path ruta) { rutaTXT_ = std::move(ruta); }

private:
    DisenoTXT() = default;

    std::string clase_;
    std::string archivoTXT_;
    std::size_t longitud_ = 0;
    std::filesystem::path origenDBF_;
    std::string destinoDBF_;
    std::span<const CampoTXT> campos_;
    std::uint64_t cantidadLineas_ = 0;
    std::filesystem::path rutaTXT_;
};

}  // namespace teso

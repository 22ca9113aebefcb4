#pragma once

#include "common/CarpetaPrograma.h"
#include "txtcapture/DisenoTXT.h"

#include <filesystem>
#include <string>
#include <vector>

namespace teso {

class Dialogos;
class Pantalla;

/// What `PegarArchivosTXT` did.
enum class ResultadoPegado {
    Pegado,     ///< every selected file became its table in TABLAS_TRANSFER
    Cancelado,  ///< the user did not confirm, or no check passed before: nothing changed
    Fallido,    ///< a table could not be built; its message was shown and no table changed
};

/// Where the text files come from: the data folder (ending in the separator) and the employer
/// code whose layouts apply.
struct OrigenTXT {
    std::string carpeta;
    std::string codigoEmpleador;
};

/// The check and the conversion of the selected fixed-width text files of the data folder.
/// `ComprobarArchivosTXT` measures every line of every selected file against its layout;
/// `ComprobacionOk` writes and shows the check report when a file failed; `PegarArchivosTXT`
/// turns the checked files into the tables of TABLAS_TRANSFER. Files are read as a stream,
/// never whole. When the object goes it clears the screen's caption and empties its bar.
class Colec_VTXT {
public:
    /// The files are those of `origen`; `formulario` is the main screen whose caption and bar
    /// show the progress.
    Colec_VTXT(const CarpetaPrograma& programa, OrigenTXT origen, Pantalla& formulario, Dialogos& dialogos);
    ~Colec_VTXT();
    Colec_VTXT(const Colec_VTXT&) = delete;
    Colec_VTXT& operator=(const Colec_VTXT&) = delete;

    /// `Seleccionados`: the selected file names, upper case, separated by CR.
    void Seleccionados(std::string seleccion) { seleccionados_ = std::move(seleccion); }

    /// Builds one layout per recognised selected name (others are skipped) and checks every
    /// line width of every file, accumulating the check report. A file that cannot be opened
    /// or read counts as a file without lines. Cannot fail.
    void ComprobarArchivosTXT();

    /// Whether every file passed. When one did not, first writes the check report
    /// "TXTERR_YYMMDDHHMM.ERR" in REPORTES_ERR, says so and shows it in the report viewer;
    /// when the report cannot be written, says that instead. False before any check.
    bool ComprobacionOk();

    /// After a passing check: asks for confirmation, builds the tables of the selected files
    /// in TABLAS_TRANSFER (all of them or none: each is built under a temporary name and all
    /// are renamed when every one is complete) and shows the summary. Tables of files not
    /// selected keep what they held.
    ResultadoPegado PegarArchivosTXT();

    /// The layouts built by the check, in the order of the selection.
    [[nodiscard]] const std::vector<DisenoTXT>& Disenos() const { return disenos_; }
    /// The name of the check report written by `ComprobacionOk`, "" when none was written.
    [[nodiscard]] const std::string& NombreReporte() const { return nombreReporte_; }
    /// The tables written by the last successful `PegarArchivosTXT`, in selection order.
    [[nodiscard]] const std::vector<std::filesystem::path>& TablasPegadas() const { return tablasPegadas_; }

private:
    void ArmarColeccion();
    void ComprobarArchivo(DisenoTXT& diseno);
    bool GrabarReporte(const std::filesystem::path& ruta) const;

    const CarpetaPrograma& programa_;
    OrigenTXT origen_;
    Pantalla& formulario_;
    Dialogos& dialogos_;
    std::string seleccionados_;
    std::vector<DisenoTXT> disenos_;
    bool comprobado_ = false;
    bool todosOk_ = true;
    std::vector<std::string> reporte_;  ///< the lines of the check report, text only
    std::string nombreReporte_;
    std::vector<std::filesystem::path> tablasPegadas_;
};

}  // namespace teso

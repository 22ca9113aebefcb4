#pragma once

#include <filesystem>
#include <string>

namespace teso {

/// The program folder and the fixed sub-paths beneath it. The core never asks the operating
/// system where it lives: the front end gives the folder.
class CarpetaPrograma {
public:
    explicit CarpetaPrograma(std::filesystem::path raiz) : raiz_(std::move(raiz)) {}

    [[nodiscard]] const std::filesystem::path& Raiz() const { return raiz_; }
    [[nodiscard]] std::filesystem::path ReportesOk() const { return raiz_ / "REPORTES_OK"; }
    [[nodiscard]] std::filesystem::path Envios() const { return raiz_ / "ENVIOS"; }
    [[nodiscard]] std::filesystem::path ReportesErr() const { return raiz_ / "REPORTES_ERR"; }
    [[nodiscard]] std::filesystem::path TablasTransfer() const { return raiz_ / "TABLAS_TRANSFER"; }
    [[nodiscard]] std::filesystem::path Recibos() const { return raiz_ / "RECIBOS"; }
    [[nodiscard]] std::filesystem::path Empleador() const { return raiz_ / "EMPLEADOR.TXT"; }
    /// Where a run keeps its working tables and indexes (`RVPREVIO`, the stage-2 tables, the
    /// `.MDX` files) and builds its outputs before they are put in place: the data folder is
    /// the user's and is only read.
    [[nodiscard]] std::filesystem::path Trabajo() const { return raiz_ / "TRABAJO"; }

    /// Creates, in their order, the five working folders and the run's working folder that
    /// are missing; a failure does not stop the later ones. False with `error` naming every
    /// folder that could not be created and why, one per line (CR between them).
    bool CrearCarpetasTrabajo(std::string& error) const;

private:
    std::filesystem::path raiz_;
};

}  // namespace teso

#pragma once

#include "common/CarpetaPrograma.h"
#include "data/Apertura.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace teso {

class Dialogos;
class Pantalla;
class ReporteErrores;

/// How a run ended.
enum class ResultadoCorrida {
    Limpia,      ///< no error: declaration, final tables and archive written
    ConErrores,  ///< errors found: the error report stays
    Fallida,     ///< the run could not be completed (a table or a file failed); nothing kept
};

/// One press of "&Verificar": the employer test, stage 1, stage 2, the declaration, and
/// either the error report or the final tables and the sending archive.
class GeneraDecJurada {
public:
    GeneraDecJurada(CarpetaPrograma programa, Dialogos& dialogos);
    ~GeneraDecJurada();
    GeneraDecJurada(const GeneraDecJurada&) = delete;
    GeneraDecJurada& operator=(const GeneraDecJurada&) = delete;

    /// Takes the main screen, deletes the previous run's work files, opens the data folder and
    /// notes the start time.
    void FormularioControles(Pantalla& pantalla);
    /// `DATOSEMP` must hold one record whose `CODEMP` is the screen's employer code; otherwise
    /// shows why (title " ERROR") and returns false.
    bool CodigoEmpOK();
    /// Runs the stages and ends the run.
    void Verif_y_GenDDJJ();

    [[nodiscard]] ResultadoCorrida Resultado() const { return resultado_; }
    [[nodiscard]] const std::string& NombreReporteErr() const { return nombreReporteErr_; }
    [[nodiscard]] const std::string& NombreReporteDJ() const { return nombreReporteDJ_; }
    [[nodiscard]] const std::string& NumeroVerificacion() const { return numeroVerificacion_; }
    [[nodiscard]] const std::string& NombreArchivoZip() const { return nombreArchivoZip_; }
    /// The files the run left, full paths.
    [[nodiscard]] std::vector<std::filesystem::path> ArchivosGenerados() const;

private:
    void BorrarTemporales();
    void EtapaControlCalidad(std::vector<CantidadRegTablas>& tablas);
    void EtapaInconsistencias();
    void ArmarDeclaraciones();
    void FinalizarProceso(const std::vector<CantidadRegTablas>& tablas);
    bool FinalizarSinErrores(const std::vector<CantidadRegTablas>& tablas);
    bool Compactar(const std::string& archivo, const std::string& numeroVerificacion);
    void MensajeCompletado() const;
    void AbandonarCorrida();

    CarpetaPrograma programa_;
    Dialogos& dialogos_;
    Pantalla* pantalla_ = nullptr;
    std::unique_ptr<Apertura> baseDatos_;
    std::unique_ptr<ReporteErrores> reporte_;
    std::string nombreReporteErr_;
    std::string nombreReporteDJ_;
    std::string nombreArchivoZip_;
    std::string numeroVerificacion_;
    std::string horaInicio_;
    bool procesoOk_ = true;
    bool estructurasOk_ = true;
    bool fallaMotor_ = false;  ///< a table, statement or file failed: the run proves nothing
    ResultadoCorrida resultado_ = ResultadoCorrida::Fallida;
};

}  // namespace teso

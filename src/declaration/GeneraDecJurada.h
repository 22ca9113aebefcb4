#pragma once

#include "common/CarpetaPrograma.h"
#include "common/DatosCorrida.h"
#include "data/Apertura.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace teso {

class Dialogos;
class Pantalla;
class Colec_VDBF;
class ChequeosEnFondo;
class ControlEnFondo;
class MarcasBorrado;
class PasoEnFondo;
class ReporteErrores;
class TablasTransEnFondo;
class Validador;

/// How a run ended.
enum class ResultadoCorrida {
    Pendiente,   ///< `Verif_y_GenDDJJ` has not run
    Rechazada,   ///< the employer test refused the tables: nothing was written
    Limpia,      ///< no error: declaration, final tables and archive written
    ConErrores,  ///< errors found: the error report stays
    Fallida,     ///< the run could not be completed (a table or a file failed); nothing kept
    Detenida,    ///< the user stopped the run; nothing kept
};

/// One press of "&Verificar": the employer test, stage 1, stage 2, the declaration, and
/// either the error report or the final tables and the sending archive. The declaration, the
/// final tables and the archive are built in the working folder and put in place together as
/// the run's last step, so a run that does not end cleanly leaves none of them. The final
/// tables, which do not depend on the declaration, are built on a second thread while the
/// declaration is, and stage 2's work tables, which do not depend on stage 1's record checks,
/// while those checks run; their messages reach the user at the point of the run where each
/// step belongs: the work tables' at the start of stage 2, the final tables' after the
/// declaration.
class GeneraDecJurada {
public:
    /// Sets the run up for `datos`: deletes the previous run's work files, opens the data
    /// folder and notes the start time. `pantalla` shows the progress.
    GeneraDecJurada(const CarpetaPrograma& programa, DatosCorrida datos, Pantalla& pantalla, Dialogos& dialogos,
                    std::shared_ptr<MarcasBorrado> marcas);
    ~GeneraDecJurada();
    GeneraDecJurada(const GeneraDecJurada&) = delete;
    GeneraDecJurada& operator=(const GeneraDecJurada&) = delete;

    /// `DATOSEMP` must hold one record whose `CODEMP` is the run's employer code; otherwise
    /// shows why (title " ERROR"), sets the outcome to `Rechazada` and returns false.
    bool CodigoEmpOK();
    /// Runs the stages and ends the run; the outcome is `Resultado`.
    void Verif_y_GenDDJJ();

    [[nodiscard]] ResultadoCorrida Resultado() const { return resultado_; }
    [[nodiscard]] const std::string& NombreReporteErr() const { return nombreReporteErr_; }
    [[nodiscard]] const std::string& NombreReporteDJ() const { return nombreReporteDJ_; }
    [[nodiscard]] const std::string& NumeroVerificacion() const { return numeroVerificacion_; }
    [[nodiscard]] const std::string& NombreArchivoZip() const { return nombreArchivoZip_; }
    /// Whether the run failed because an input table could not be read (damaged, not a dBase
    /// table): the data's fault, not the system's.
    [[nodiscard]] bool TablaIlegible() const { return tablaIlegible_; }
    /// The files the run left, full paths.
    [[nodiscard]] std::vector<std::filesystem::path> ArchivosGenerados() const;

private:
    void BorrarTemporales();
    void EtapaControlCalidad(std::vector<CantidadRegTablas>& tablas);
    void EtapaInconsistencias();
    /// Whether every input table opens with a sound structure (counting and writing nothing).
    bool EstructurasSanas(const Colec_VDBF& colec);
    /// The record lines and summary of `validador`'s table from the checks made on the second
    /// thread, copied into the report and counted; false when there are none to use.
    bool TomarControlEnFondo(const Validador& validador, long registros, Colec_VDBF& colec);
    /// The section of the `indice`-th stage-2 check from the second thread, copied into the
    /// report and counted; false when there is none to use.
    bool TomarChequeoEnFondo(std::size_t indice);
    bool EsperarTablasTrans();
    void ArmarDeclaraciones(const std::vector<CantidadRegTablas>& tablas);
    void EmpezarTablasFinales(const std::vector<CantidadRegTablas>& tablas);
    void DescartarPasosEnFondo();
    void FinalizarProceso(const std::vector<CantidadRegTablas>& tablas);
    bool FinalizarSinErrores(const std::vector<CantidadRegTablas>& tablas);
    /// The run's archive of the final tables in the working folder; false with the reason in
    /// `error` (empty when a final table is missing).
    static bool Compactar(const CarpetaPrograma& programa, const std::string& archivo,
                          const std::string& numeroVerificacion, std::string& error);
    bool PublicarSalidas();
    void MensajeCompletado() const;
    void AbandonarCorrida(bool avisar);
    [[nodiscard]] bool Detenida();

    const CarpetaPrograma& programa_;
    DatosCorrida datos_;
    Pantalla& pantalla_;
    Dialogos& dialogos_;
    std::shared_ptr<MarcasBorrado> marcas_;  ///< the run's memory of deletion marks, for every thread
    Apertura baseDatos_;
    std::unique_ptr<ReporteErrores> reporte_;
    /// What the final tables' step gave; read only after the step has been waited for.
    struct TablasFinalesHechas {
        bool ok = false;
        bool fallaPreparacion = false;
        bool compactado = false;  ///< the archive was made (only after the tables were)
        std::string errorZip;     ///< why it was not, when libzip said
    };
    TablasFinalesHechas finalesHechas_;
    std::unique_ptr<PasoEnFondo> finales_;  ///< the final tables' step, while it may run
    /// The removal of the previous run's final tables, while it may run.
    std::unique_ptr<PasoEnFondo> borradoFinales_;
    /// Stage 2's work tables, made on other threads while stage 1 checks the input tables.
    std::unique_ptr<TablasTransEnFondo> trans_;
    /// The record checks of the last (and largest) input table, made on the second thread
    /// while the others are checked.
    std::unique_ptr<ControlEnFondo> control_;
    /// The last checks of stage 2 (from `kPrimerChequeoEnFondo` on: "APORTES PERSONALES" and
    /// "LEGAJOS Y ANTIG.", about as long as the four before them), made on the second thread.
    static constexpr std::size_t kPrimerChequeoEnFondo = 4;
    std::unique_ptr<ChequeosEnFondo> chequeos_;
    std::string nombreReporteErr_;
    std::string nombreReporteDJ_;
    std::string nombreArchivoZip_;
    std::string numeroVerificacion_;
    std::string horaInicio_;
    bool procesoOk_ = true;
    bool estructurasOk_ = true;
    bool tablaIlegible_ = false;
    bool fallaMotor_ = false;  ///< a table, statement or file failed: the run proves nothing
    bool detenida_ = false;    ///< the user asked to stop
    ResultadoCorrida resultado_ = ResultadoCorrida::Pendiente;
};

}  // namespace teso
